// Rows of the roll tables as the lists show them: text cells, a null reading "".
#pragma once

#include "platform/db/db.h"
#include "rolls/denseserials.h"

#include <QList>
#include <QStringList>

namespace rolls {

// Runs the statement and gives its rows, the first `columns` cells of each.
QList<QStringList> textRows(db::Statement &s, int columns);

// The place's voters as list rows of the roll's first `columns` columns (voterColumns), by
// serial number ascending or descending (the index on (cd, sno) serves both).
QList<QStringList> placeVoterRows(Roll roll, const QString &cd, bool descending, int columns);

} // namespace rolls
