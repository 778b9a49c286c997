/*
 * Gives the return windows their common buttons, list filling and fixed variant. The constructor
 * builds the frame and buttons, and fixVariant then copies the menu's flags once. From there on
 * the window goes by its own copy, and servesFlags compares that copy with the live flags. The
 * list helpers pass their reads to the forms functions.
 */
#include "returns_1_3/returnform.h"

#include "geography/lookups.h"
#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "returns_1_3/returnrules.h"
#include "shell/globals.h"

namespace returns_1_3 {

ReturnForm::ReturnForm(const QString &name) : WorkForm(name)
{
    fmMain = new forms::Frame(this, QStringLiteral("fmMain"));
    fmMain->setFlat(true);
    const EntryButtons buttons = entryButtons(fmMain);
    Command6 = buttons.save;
    Command2 = buttons.report;
    Command1 = buttons.close;
}

// Compares update or not, rather than the mode text: a window loaded with "ad" still matches any
// later mode except "up", provided the pcode is the same.
bool ReturnForm::servesFlags() const
{
    return m_fixed && m_update == (shell::mode == QLatin1String("up")) && m_pcode == shell::pcode;
}

// The shell's flags are global and change with the menu, hence the copy. Any mode other than "up"
// counts as entry, while m_mode keeps the text as found.
void ReturnForm::fixVariant()
{
    if (m_fixed)
        return;
    m_fixed = true;
    m_update = shell::mode == QLatin1String("up");
    m_pcode = shell::pcode;
    m_mode = shell::mode;
}

forms::Label *ReturnForm::label(QWidget *parent, const QString &name, const QString &caption)
{
    return forms::krutiLabel(parent, name, caption);
}

forms::ComboBox *ReturnForm::choiceBox(QWidget *parent, const QString &name)
{
    return forms::krutiChoiceBox(parent, name);
}

void ReturnForm::placeButtons(int left, int top)
{
    forms::placeInRow({Command6, Command2, Command1}, {left, top, 110, 40}, 120);
}

// Writes each new control through the pointer given in the choice, so the window's members are
// unset until this has run. A labelNo of 14 makes "Label14".
void ReturnForm::addChoices(QWidget *frame, std::initializer_list<Choice> choices)
{
    for (const Choice &c : choices) {
        *c.label =
            forms::krutiLabel(frame, QStringLiteral("Label%1").arg(c.labelNo),
                              c.caption ? QString::fromUtf8(c.caption) : QString(), c.labelAt);
        *c.box = forms::krutiChoiceBox(frame, QStringLiteral("Combo%1").arg(c.boxNo), c.boxAt);
    }
}

void ReturnForm::fillYears(forms::ComboBox *box)
{
    forms::fillComboFirst(box, returnYears());
}

void ReturnForm::fillDistricts(forms::ComboBox *box)
{
    forms::refillCombo(box, geography::districtNames);
}

void ReturnForm::fillPosts(forms::ComboBox *box)
{
    forms::refillCombo(box, postNames);
}

void ReturnForm::refillBlocks(forms::ComboBox *block, const forms::ComboBox *district)
{
    // Cleared before the read, so that a district name without a code leaves an empty list, not
    // the blocks of the previous district.
    block->clear();
    if (!forms::readOrTell(QStringLiteral("The blocks of the district"), [&] {
            const std::optional<int> dcd = geography::districtCode(district->text());
            if (dcd)
                forms::fillCombo(block, geography::blockNames(*dcd));
        }))
        block->clear();
}

void ReturnForm::fillStoredValues(forms::ComboBox *box, const std::function<QStringList()> &read)
{
    forms::refillCombo(box, kStoredEntries, read);
}

} // namespace returns_1_3

namespace returns_1_3 {

// Reads the live flag, unlike updateMode(), which keeps the value of the first load.
bool menuAsksUpdate()
{
    return shell::mode == QLatin1String("up");
}

void fillStoredColumnValues(forms::ComboBox *box, const QString &table, const QString &column,
                            const QStringList &where, const QVariantList &values, bool distinct)
{
    // The lambda holds copies of the arguments, so it does not depend on the caller's variables.
    forms::refillCombo(box, kStoredEntries,
                       [=] { return storedColumnValues(table, column, where, values, distinct); });
}

} // namespace returns_1_3
