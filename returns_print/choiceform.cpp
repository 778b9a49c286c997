/*
 * Builds a choice window from a list of boxes and carries it from load to print. Form_Load() fixes
 * the variant, connects and then calls the derived load(); from there the derived handlers use
 * fill() for lists and print() or printReturn() for the report. print() runs the command first,
 * because the report shown next reads the result that run left open in Dn().
 */
#include "returns_print/choiceform.h"

#include "platform/db/db.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/scaffold.h"
#include "returns_print/dataenvironment.h"
#include "returns_print/datareport.h"
#include "shell/globals.h"

namespace returns_print {

ChoiceForm::ChoiceForm(const QString &name, const QString &caption, const QList<Box> &boxes)
    : Form(name)
{
    setWindowTitle(caption);
    const int rows = int(boxes.size());
    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    // The frame grows by 48 for each box: three boxes give a height of 224, with the button at 182
    // and its lower edge at 218.
    Frame1->setGeometry(10, 8, 470, 80 + 48 * rows);
    // Created in the focus order: the boxes top to bottom, then the button.
    for (int i = 0; i < rows; ++i)
        m_labels.append(forms::krutiLabel(Frame1, QStringLiteral("Label%1").arg(boxes[i].number),
                                          QString::fromUtf8(boxes[i].caption),
                                          QRect(20, 32 + 48 * i, 130, 30)));
    // Maps a box number to its member, so the numbers 1, 3, 4 set Combo1, Combo3 and Combo4 and
    // leave Combo2 null. Position on the window follows the list, not the number.
    forms::ComboBox **numbered[] = {&Combo1, &Combo2, &Combo3, &Combo4};
    for (int i = 0; i < rows; ++i) {
        auto *c = forms::krutiComboBox(Frame1, QStringLiteral("Combo%1").arg(boxes[i].number),
                                       QRect(160, 30 + 48 * i, 280, 32));
        m_boxes.append(c);
        if (boxes[i].number >= 1 && boxes[i].number <= int(std::size(numbered)))
            *numbered[boxes[i].number - 1] = c;
    }
    Command1 = forms::krutiButton(Frame1, QStringLiteral("Command1"), QStringLiteral("fjiksVZ"),
                                  QRect(160, 38 + 48 * rows, 130, 36));
    resize(490, Frame1->height() + 20);
}

bool ChoiceForm::servesFlags() const
{
    return m_variant == shell::pcode;
}

forms::ComboBox *ChoiceForm::box(const QString &name) const
{
    for (forms::ComboBox *c : m_boxes)
        if (c->objectName() == name)
            return c;
    return nullptr;
}

forms::Label *ChoiceForm::label(const QString &name) const
{
    for (forms::Label *l : m_labels)
        if (l->objectName() == name)
            return l;
    return nullptr;
}

void ChoiceForm::Form_Load()
{
    // Must come before load(), which looks its return up by variant(). Later handlers use this
    // copy too, so a change of pcode while the window is open does not switch its queries.
    m_variant = shell::pcode;
    // A connection that cannot be opened is said; the window stays, its lists empty until the
    // clerk comes to them with the server there.
    forms::guard([] { shell::connect(); });
    load();
}

bool ChoiceForm::fill(forms::ComboBox *box, const QString &sql, const QVariantList &values)
{
    forms::refillCombo(box, [sql, values] {
        QStringList names;
        db::Statement s(sql);
        for (const QVariant &v : values)
            s.bind(v);
        for (s.exec(); !s.eof(); s.moveNext())
            if (!s.isNull(0))
                names << s.text(0);
        return names;
    });
    return !forms::keepsRead(box);
}

bool ChoiceForm::print(const QString &command, const QStringList &texts, const QString &report)
{
    try {
        // Only the run is inside the try; an error thrown while the report is being shown goes on
        // to the caller.
        Dn().run(command, texts);
    } catch (const db::Error &e) {
        forms::MsgBox(report::printFailedMessage(report::Report(report).caption(), e.message()));
        return false;
    }
    // The shown choice is taken from this window, so this has to come before unload().
    showDataReport(report, forms::shownChoice(this));
    unload();
    return true;
}

bool ChoiceForm::printReturn(const PrintedReturn *r, const QStringList &texts)
{
    if (!r) {
        unload();
        return false;
    }
    return print(QLatin1String(r->command), texts, QLatin1String(r->report));
}

QString trimBlanks(const QString &text)
{
    // Strips the space character alone, so a tab stays. For "  20 " from stops at 2 and to at 4,
    // which leaves "20"; for a text of blanks from reaches the end and the result is empty.
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

} // namespace returns_print
