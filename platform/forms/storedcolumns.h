// Which column a text box's text is saved in. The box then takes no more characters than the
// column holds (its width in the schema), so a save never meets a text too long for it.
#pragma once

#include "platform/forms/controls.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

namespace forms {

// Each box with the column ("table.column") its text is saved in: the box takes at most the
// column's width (a smaller limit of its own stays). A box saved into several columns is given
// once for each. "" marks a box whose text is saved nowhere (a look-up, a search).
void storedIn(std::initializer_list<std::pair<TextBox *, QString>> boxes);
// The columns given for the box (empty for none), or nothing when storedIn() never named it.
std::optional<QStringList> storedColumns(const TextBox *box);

} // namespace forms
