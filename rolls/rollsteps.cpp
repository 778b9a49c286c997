#include "rolls/rollsteps.h"

#include "platform/forms/scaffold.h"
#include "rolls/voterrules.h"
#include "shell/filters.h"

#include <QHeaderView>

#include <algorithm>

namespace rural_roll {

forms::TextBox *captionedBox(QWidget *parent, const QString &labelName, const QString &caption,
                             const QString &boxName, int x, int y, int labelWidth, int boxWidth,
                             int maxLength)
{
    forms::krutiLabel(parent, labelName, caption, {x, y + 2, labelWidth, 28});
    auto *t = new forms::TextBox(parent, boxName);
    t->setKrutiFont(true);
    t->setMaxLength(maxLength);
    t->setGeometry(x + labelWidth, y, boxWidth, 30);
    return t;
}

forms::ComboBox *captionedList(QWidget *parent, const QString &labelName, const QString &caption,
                               const QString &boxName, int x, int y, int labelWidth, int boxWidth)
{
    forms::krutiLabel(parent, labelName, caption, {x, y + 2, labelWidth, 28});
    auto *c = new forms::ComboBox(parent, boxName, forms::ComboBox::DropdownList);
    c->setKrutiFont(true);
    c->setGeometry(x + labelWidth, y, boxWidth, 30);
    return c;
}

forms::Label *rollTitle(QWidget *parent, const QString &name, const QString &text, int x, int y)
{
    auto *l = new forms::Label(parent, name, text);
    l->setKrutiFont(true, 18);
    l->setGeometry(x, y, 960, 34);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void fillSexes(forms::ComboBox *box)
{
    box->clear();
    box->addItem(kMale);
    box->addItem(kFemale);
}

bool atMostOneTicked(forms::ListView *list)
{
    int ticked = 0;
    for (int r = 0; r < list->rowCount(); ++r)
        ticked += list->isChecked(r) ? 1 : 0;
    if (ticked <= 1)
        return true;
    forms::MsgBox(QStringLiteral("Please Clear the all check box"));
    return false;
}

QString serialRangeMessage(int next)
{
    return QStringLiteral("No must be a whole number from 1 to %1").arg(next);
}

QString nextSerialMessage(int next)
{
    return QStringLiteral("Serial No. must be %1, the next serial number of this place").arg(next);
}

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
