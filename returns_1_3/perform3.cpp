#include "returns_1_3/perform3.h"

#include "platform/db/dberror.h"
#include "shell/globals.h"

namespace returns_1_3 {

namespace {

const QString kUrban = QStringLiteral("3");
const QString kHead = QStringLiteral("uxj izeq[k@v/;{k");
const QString kCouncillors = QStringLiteral("lHkkln@lnL;");

} // namespace

Perform3::Perform3() : Return3Form(QStringLiteral("Perform3"), false, {kUrban})
{
    setWindowTitle(QStringLiteral("Performa-3"));
    Label1->setCaption(QStringLiteral("ukxj fudk; dk uke"));
    setSideCaptions(kHead, kCouncillors);
}

// Update mode lists the years of the urban rows and leaves the district box as it is (it
// lists the stored districts when it gets the focus); entry offers the fixed years and every
// district.
void Perform3::Form_Load()
{
    fixVariant();
    forms::guard([] { shell::connect(); });
    Combo2->clear();
    Combo3->clear();
    Combo4->clear();
    Combo6->clear();
    if (updateMode()) {
        fillStoredValues(Combo4, [] { return storedReturn3Years(QStringLiteral("Y")); });
    } else {
        fillYears(Combo4);
        fillDistricts(Combo1);
    }
    clearFigures();
    Combo3->addItem(groupOfPosts(kUrban));
    if (isVisible())
        Combo4->setFocus();
}

void Perform3::Combo1_GotFocus()
{
    if (updateMode())
        fillStoredValues(Combo1, [] { return storedReturn3Districts(QStringLiteral("Y")); });
}

void Perform3::Combo2_GotFocus()
{
    if (updateMode())
        fillStoredValues(Combo2, [this] {
            return storedReturn3Blocks(Combo4->text(), Combo1->text(), QStringLiteral("Y"));
        });
    else
        refillBlocks(Combo2, Combo1);
}

void Perform3::Combo6_GotFocus()
{
    if (updateMode())
        fillStoredValues(Combo6, [this] {
            return storedReturn3Bodies(Combo4->text(), Combo1->text(), Combo2->text(),
                                       QStringLiteral("Y"));
        });
    else
        fillBodies(QStringLiteral("Y"));
}

// Each time the electors box gets the focus: the stored row of the choice, unless the boxes
// show it already (what was typed since stays).
void Perform3::Text1_GotFocus()
{
    if (!updateMode())
        return;
    const QVariantList key = return3KeyValues(kUrban, currentKey());
    m_read.load(
        key, [&] { return storedReturns(return3Table(kUrban), key); },
        [this](const QVariantList &row) { showStoredRow(row); });
}

// Entry adds the row; update stores under the choice on screen by the rule of every update
// window. A refused save keeps what was typed; a stored one resets the window.
void Perform3::Command6_Click()
{
    if (!servesReturn()) {
        Form_Load();
        return;
    }
    const bool replace = updateMode();
    const QVariantList keyValues =
        replace ? return3KeyValues(kUrban, currentKey()) : QVariantList();
    const auto show = [this](const QVariantList &row) { showStoredRow(row); };
    if (replace &&
        m_read.updateSave({keyValues,
                           {Combo4, Combo3, Combo1, Combo2, Combo6},
                           Text1,
                           [&] { return storedReturns(return3Table(kUrban), keyValues); },
                           show,
                           keyValues,
                           Text1}) == UpdateSave::Refused)
        return;
    UpdateCheck check{{m_read.asRead(keyValues)}, {}};
    if (saveRow(keyValues, replace, replace ? &check : nullptr,
                [&](const db::ChangedSinceRead &e) { m_read.changedSinceRead(e, show, Text1); }))
        Form_Load();
}

} // namespace returns_1_3
