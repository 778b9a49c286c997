/*
 * Builds and runs the window that the result entry variants derive from. The constructor only
 * creates the shared controls; layOut() gives them their positions and focus order from the field
 * list it is passed. Form_Load() fills the lists and empties the text boxes, and Command6_Click()
 * runs it again after a successful save, so each step of the load must bear repeating.
 */
#include "results/resultform.h"

#include "geography/lookups.h"
#include "platform/forms/scaffold.h"
#include "results/resultrules.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace results {

namespace {
constexpr int kTop = 30;
constexpr int kRowHeight = 46;
} // namespace

ResultForm::ResultForm(const QString &name, const QString &frameCaption, bool withPost)
    : WorkForm(name)
{
    setWindowTitle(QStringLiteral("Result"));
    fmMain = new forms::Frame(this, QStringLiteral("fmMain"));
    fmMain->setFlat(true);
    Frame1 = new forms::Frame(fmMain, QStringLiteral("Frame1"), frameCaption);
    Frame1->setKrutiFont(true);
    const EntryButtons buttons = entryButtons(fmMain);
    Command6 = buttons.save;
    Command2 = buttons.report;
    Command1 = buttons.close;

    // Captions are keyed for the Kruti Dev font, so they look garbled here and must not be retyped
    // as ordinary text.
    Label17 = label(QStringLiteral("Label17"), QStringLiteral("o\"kZ"));
    Combo4 = choiceBox(QStringLiteral("Combo4"));
    // Without a post these pointers stay null, which is why the load tests Combo3 and Combo5
    // before using them.
    if (withPost) {
        Label2 = label(QStringLiteral("Label2"), QStringLiteral("in"));
        Combo3 = choiceBox(QStringLiteral("Combo3"));
    }
    Label14 = label(QStringLiteral("Label14"), QStringLiteral("ftyk"));
    Combo1 = choiceBox(QStringLiteral("Combo1"));
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("fot;h mEehnokj dk uke"));
    Text1 = textBox(QStringLiteral("Text1"));
    if (withPost) {
        Label4 = label(QStringLiteral("Label4"), QStringLiteral("vkj{k.k"));
        Combo5 = choiceBox(QStringLiteral("Combo5"));
    }
}

void ResultForm::layOut(const QList<Field> &fields)
{
    int place = -1;
    QList<QWidget *> order;
    for (const Field &f : fields) {
        // The first field must leave samePlace false, because place starts at -1.
        if (!f.samePlace)
            ++place;
        // Place 3, the fourth field, lands in row 1 on the right: y = 30 + 46 = 76, x = 500.
        const int y = kTop + place / 2 * kRowHeight;
        const int x = place % 2 ? 500 : 10;
        f.label->setGeometry(x, y, 220, 34);
        f.box->setGeometry(x + 225, y, 250, 34);
        order << f.box;
    }
    // Rounds up to whole rows: five places end with place = 4, giving 3 rows and a frame height of
    // 178.
    const int rows = (place + 2) / 2;
    const int frameHeight = kTop + rows * kRowHeight + 10;
    Frame1->setGeometry(10, 10, 990, frameHeight);
    const int y = 10 + frameHeight + 14;
    Command6->setGeometry(640, y, 110, 40);
    Command2->setGeometry(760, y, 110, 40);
    Command1->setGeometry(880, y, 110, 40);
    fmMain->setGeometry(0, 0, 1010, y + 54);

    order << Command6 << Command2 << Command1;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ResultForm::Form_Load()
{
    forms::fillComboFirst(Combo4, resultYears());
    loadVariant();
    forms::guard([] { shell::connect(); });
    // A failed read leaves its list empty and says why.
    forms::refillCombo(Combo1, geography::districtNames);
    if (Combo5) {
        forms::refillCombo(Combo5, reservationNames);
    }
    // A variant with more boxes than Text1 must override textBoxes(), or their text survives the
    // reset.
    for (forms::TextBox *box : textBoxes())
        box->setText(QString());
    // Visibility tells the first load from a reset.
    if (!isVisible())
        Combo4->setFocus();
    else if (Combo3)
        Combo3->setFocus();
}

forms::Label *ResultForm::label(const QString &name, const QString &caption)
{
    return forms::krutiLabel(Frame1, name, caption);
}

forms::ComboBox *ResultForm::choiceBox(const QString &name)
{
    return forms::krutiChoiceBox(Frame1, name);
}

forms::TextBox *ResultForm::textBox(const QString &name)
{
    return forms::krutiTextBox(Frame1, name); // its width comes with its column
}

void ResultForm::setPost(forms::ComboBox *box, const QString &post)
{
    // Clearing first stops repeated loads from adding the item twice.
    box->clear();
    box->addItem(post);
}

void ResultForm::filterOnLeave(const QList<forms::TextBox *> &boxes)
{
    // Call this once per box, since each call adds another connection.
    for (forms::TextBox *box : boxes)
        connect(box, &forms::TextBox::LostFocus, this,
                [box] { forms::guard([box] { shell::openingQuotesIn(box); }); });
}

void ResultForm::Command6_Click()
{
    if (shell::saveRecord(
            this, [this] { store(); }, QStringLiteral("Record Saved")))
        Form_Load();
}

} // namespace results
