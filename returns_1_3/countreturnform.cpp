#include "returns_1_3/countreturnform.h"

#include "platform/db/columnwidths.h"
#include "platform/db/dberror.h"
#include "platform/db/numbers.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace returns_1_3 {

namespace {

// Label captions of Text1 to Text12 and the names of the labels.
const char *const kCountLabelNames[12] = {"Label3",  "Label4",  "Label5",  "Label6",
                                          "Label7",  "Label8",  "Label9",  "Label10",
                                          "Label11", "Label12", "Label13", "Label15"};
const char *const kCountCaptions[12] = {
    "dqy in@LFkku        \u00bc3\u00bd",
    "vuq0 tutkfr efgyk   \u00bc4\u00bd",
    "vuq0 tutkfr         \u00bc5\u00bd",
    "vuq0 tkfr efgyk      \u00bc6\u00bd",
    "vuq0 tkfr            \u00bc7\u00bd",
    "fiNM+k oxZ efgyk      \u00bc8\u00bd",
    "fiNM+k oxZ            \u00bc9\u00bd",
    "efgyk               \u00bc10\u00bd",
    "dqy efgyk\u00bc11\u00bd\u00be\u00bc4$6$8$10\u00bd",
    "dqy vkjf{kr inksa dh la[;k\u00bc12\u00bd\u00be\u00bc5$7$9$11\u00bd",
    "dqy vukjf{kr inksa dh la[;k \u00bc13\u00bd",
    "dqy ;ksx\u00bc14\u00bd\u00be\u00bc12$13\u00bd",
};

constexpr int kGridTop = 120;
constexpr int kRowHeight = 44;

} // namespace

void CountReturnForm::place(QWidget *label, QWidget *box, int row, bool right)
{
    const int y = kGridTop + row * kRowHeight;
    const int x = right ? 500 : 10;
    label->setGeometry(x, y, right ? 330 : 300, 34);
    box->setGeometry(right ? 840 : 320, y, right ? 130 : 170, 34);
}

CountReturnForm::CountReturnForm(const QString &name, const ReturnTable &table,
                                 QString (*purposeItem)(const QString &pcode))
    : ReturnForm(name), m_table(table), m_purposeItem(purposeItem)
{
    setWindowTitle(QStringLiteral("Nomination Paper Details "));
    fmMain->setGeometry(0, 0, 1000, 520);
    Frame1 = forms::krutiFrame(fmMain, QStringLiteral("Frame1"),
                               QStringLiteral(" in o lhV dk fooj.k "), {10, 10, 980, 440});
    placeButtons(620, 464);

    addChoices(Frame1,
               {
                   {&Label17, 17, "o\"kZ", {10, 30, 180, 34}, &Combo4, 4, {200, 30, 170, 34}},
                   {&Label2, 2, "fooj.k", {10, 75, 180, 34}, &Combo3, 3, {200, 75, 280, 34}},
                   {&Label14, 14, "ftyk", {500, 75, 150, 34}, &Combo1, 1, {660, 75, 260, 34}},
               });
    Label1 = label(Frame1, QStringLiteral("Label1"),
                   QStringLiteral("in dk uke           \u00bc2\u00bd"));
    Combo6 = choiceBox(Frame1, QStringLiteral("Combo6"));
    place(Label1, Combo6, 0, false);

    for (int i = 0; i < 12; ++i) {
        CountLabel[i] = label(Frame1, QString::fromLatin1(kCountLabelNames[i]),
                              QString::fromUtf8(kCountCaptions[i]));
        Text[i] = new forms::TextBox(Frame1, QStringLiteral("Text%1").arg(i + 1));
        // Text1 sits beside the post box, the others two to a row.
        const int slot = i + 1; // slot 0 is the post box
        place(CountLabel[i], Text[i], slot / 2, slot % 2 == 1);
    }
    for (int i : {8, 9, 11}) // the computed totals show their value and take no typing
        Text[i]->setEnabled(false);
    // The counts fill the table's columns after its number, district, second name and post.
    const QStringList countColumns = db::columnsOf(m_table.name).mid(4);
    for (int i = 0; i < 12; ++i)
        forms::storedIn({{Text[i], m_table.name + u'.' + countColumns.value(i)}});
    nameFigureBoxes(Text);

    forms::setTabChain({Combo4, Combo3, Combo1, Combo6, Text[0], Text[1], Text[2], Text[3], Text[4],
                        Text[5], Text[6], Text[7], Text[10], Command6, Command2, Command1});

    for (int i : {1, 3, 5, 7})
        on(Text[i], &forms::TextBox::Change, &CountReturnForm::recomputeText9);
    for (int i : {2, 4, 6, 8})
        on(Text[i], &forms::TextBox::Change, &CountReturnForm::recomputeText10);
    for (int i : {9, 10})
        on(Text[i], &forms::TextBox::Change, &CountReturnForm::recomputeText12);
}

void CountReturnForm::Form_Load()
{
    fixVariant();
    if (Combo2)
        Combo2->clear();
    Combo3->clear();
    if (const QString purpose = m_purposeItem(variant()); !purpose.isEmpty())
        Combo3->addItem(purpose);
    fillYears(Combo4);
    forms::guard([] { shell::connect(); });
    fillDistricts(Combo1);
    fillPosts(Combo6);
    for (forms::TextBox *box : Text)
        box->setText(QString());
    m_read.forget();
    if (isVisible())
        Combo3->setFocus();
}

QVariantList CountReturnForm::keyValues() const
{
    return {Combo4->text(), thirdBox()->text(), Combo6->text(), Combo1->text()};
}

void CountReturnForm::showCounts(const QVariantList &row)
{
    for (int i = 0; i < 12; ++i)
        Text[i]->setText(db::numText(row.value(4 + i).toDouble()));
}

void CountReturnForm::recomputeText9()
{
    Text[8]->setText(
        totalText({Text[1]->text(), Text[3]->text(), Text[5]->text(), Text[7]->text()}));
}

void CountReturnForm::recomputeText10()
{
    Text[9]->setText(
        totalText({Text[2]->text(), Text[4]->text(), Text[6]->text(), Text[8]->text()}));
}

void CountReturnForm::recomputeText12()
{
    Text[11]->setText(totalText({Text[9]->text(), Text[10]->text()}));
}

// The stored counts are set in box order, each total after its terms, so the boxes end with
// the stored values. With no stored row the boxes keep what they hold, and so do they when they
// show the row of the key already (what was typed since stays). A row not read replaces nothing
// in the boxes, and they count as read for no choice.
void CountReturnForm::Combo6_LostFocus()
{
    if (!updateMode())
        return;
    const QVariantList key = keyValues();
    m_read.load(
        key, [&] { return storedReturns(m_table, key); },
        [this](const QVariantList &row) { showCounts(row); });
}

// An update stores under the choice on screen by the rule of every update window: the row the
// boxes show, or a choice with no stored row whose boxes were read for it.
void CountReturnForm::Command6_Click()
{
    const auto show = [this](const QVariantList &row) { showCounts(row); };
    UpdateCheck check;
    if (updateMode()) {
        const QVariantList key = keyValues();
        if (m_read.updateSave({key, namingBoxes(), Combo6,
                               [&] { return storedReturns(m_table, key); }, show, key, Text[0]}) ==
            UpdateSave::Refused)
            return;
        check.asRead = {m_read.asRead(key)};
    }
    const bool stored = shell::saveRecord(
        this,
        [&] {
            QVariantList values{Combo1->text(), thirdBox()->text(), Combo6->text()};
            for (std::size_t i = 0; i < Text.size(); ++i)
                values << countValue(Text[i]->text(), figureBoxName(qsizetype(i)));
            values << Combo4->text();
            storeReturn(m_table, keyValues(), values, updateMode(),
                        updateMode() ? &check : nullptr);
        },
        QStringLiteral("Record Saved"),
        [&](const db::ChangedSinceRead &e) { m_read.changedSinceRead(e, show, Combo6); });
    // A refused save keeps what was typed, so that it can be saved again.
    if (stored)
        Form_Load();
}

} // namespace returns_1_3
