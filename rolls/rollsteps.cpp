#include "rolls/rollsteps.h"

#include "rolls/voterrules.h"
#include "shell/filters.h"

#include <QHeaderView>

#include <algorithm>

namespace rural_roll {

QStringList voterListHeaders(bool withMark)
{
    QStringList headers{
        QStringLiteral("dksM- la[;k"),      QStringLiteral("vuqØekad"),
        QStringLiteral("okMZ dze la[;k"),   QStringLiteral("irk¼x`g dz0@ekS0½ ;fn dksbZ gks"),
        QStringLiteral("ernkrk dk uke"),    QStringLiteral("ekrk@firk@ifr dk uke"),
        QStringLiteral("fyax¼L=h@iq#\"k½"), QStringLiteral("vk;q 1 tuojh 2005 dks")};
    if (withMark)
        headers << QString();
    return headers;
}

void fitColumnsToHeaders(forms::ListView *list)
{
    QHeaderView *header = list->header();
    for (int c = 0; c < list->columnCount(); ++c)
        list->setColumnWidth(c, std::max(list->columnWidth(c), header->sectionSizeHint(c)));
}

void closingQuotesIn(forms::TextBox *box)
{
    const QString filtered = shell::closingQuotes(box->text());
    if (filtered != box->text())
        box->setText(filtered);
}

bool checkAge(forms::TextBox *box, const QString &message)
{
    if (acceptedAge(box->text()))
        return true;
    forms::MsgBox(message);
    box->setText(QString());
    box->setFocus();
    return false;
}

} // namespace rural_roll
