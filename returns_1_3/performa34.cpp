#include "returns_1_3/performa34.h"

#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "shell/filters.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/registry.h"

namespace returns_1_3 {

namespace {
const QString kTable = QStringLiteral("Performa34");
const QString kConstituency = QStringLiteral("izk0fu0{ks0 dh la[;k");
} // namespace

ReturnTable performa34Table()
{
    return {kTable,
            {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("tnm"),
             QStringLiteral("can_nm")},
            12};
}

Performa34::Performa34() : ReturnForm(QStringLiteral("Performa34"))
{
    setWindowTitle(QStringLiteral("Performa-3(4)"));
    fmMain->setGeometry(0, 0, 1000, 560);
    placeButtons(620, 504);

    auto frame = [&](const char *name, const QString &caption, int y, int height) {
        return forms::krutiFrame(fmMain, QString::fromLatin1(name), caption, {10, y, 980, height});
    };

    Frame3 = frame("Frame3", QStringLiteral(" in o lhV dk fooj.k "), 10, 120);
    addChoices(Frame3,
               {
                   {&Label17, 17, "o\"kZ", {10, 30, 150, 34}, &Combo1, 1, {170, 30, 290, 34}},
                   {&Label14, 14, "ftyk", {500, 30, 170, 34}, &Combo2, 2, {680, 30, 290, 34}},
                   {&Label16, 16, "fodkl[k.M+", {10, 75, 150, 34}, &Combo3, 3, {170, 75, 290, 34}},
               });
    Label1 = forms::krutiLabel(Frame3, QStringLiteral("Label1"), QStringLiteral("mEehnokj dk uke"),
                               {500, 75, 170, 34});
    Text1 = forms::krutiTextBox(Frame3, QStringLiteral("Text1"), {680, 75, 290, 34});
    Combo4 = forms::krutiChoiceBox(Frame3, QStringLiteral("Combo4"), {680, 75, 290, 34});

    // The three post frames: a post name and its constituency number each.
    auto postFrame = [&](const char *name, const QString &caption, int y, const char *postLabel,
                         const char *postBox, const char *noLabel, const char *noBox) {
        forms::Frame *f = frame(name, caption, y, 80);
        forms::Label *l1 = forms::krutiLabel(f, QString::fromLatin1(postLabel),
                                             QStringLiteral("inuke"), {10, 30, 150, 34});
        forms::TextBox *t1 =
            forms::krutiTextBox(f, QString::fromLatin1(postBox), {170, 30, 290, 34});
        forms::Label *l2 =
            forms::krutiLabel(f, QString::fromLatin1(noLabel), kConstituency, {500, 30, 230, 34});
        forms::TextBox *t2 = forms::krutiTextBox(f, QString::fromLatin1(noBox), {740, 30, 230, 34});
        return std::tuple{f, l1, t1, l2, t2};
    };
    std::tie(Frame4, Label3, Text2, Label4, Text3) =
        postFrame("Frame4", QStringLiteral(" ,d ls vf/kd in@LFkku ds fuokZpuds laca/k esa "), 140,
                  "Label3", "Text2", "Label4", "Text3");
    std::tie(Frame2, Label5, Text4, Label2, Text5) =
        postFrame("Frame2", QStringLiteral(" fot;h ?kksf\"kr in@LFkku dk uke o izk0fu0{ks0 la[;k "),
                  230, "Label5", "Text4", "Label2", "Text5");
    std::tie(Frame5, Label7, Text6, Label6, Text7) = postFrame(
        "Frame5", QStringLiteral(" R;kxi\u00ABk nsus okys in@LFkku dk uke o izk0fu0{ks0 la[;k "),
        320, "Label7", "Text6", "Label6", "Text7");
    Frame6 = frame("Frame6", QStringLiteral(" vH;qfDr "), 410, 80);
    Text8 = forms::krutiTextBox(Frame6, QStringLiteral("Text8"), {10, 30, 960, 34});
    forms::storedIn({{Text1, "Performa34.can_nm"},
                     {Text2, "Performa34.to_snm"},
                     {Text3, "Performa34.seatno"},
                     {Text4, "Performa34.win_snm"},
                     {Text5, "Performa34.seatno1"},
                     {Text6, "Performa34.reg_snm"},
                     {Text7, "Performa34.seatno2"},
                     {Text8, "Performa34.rem"}});

    forms::setTabChain({Combo1, Combo2, Combo3, Text1, Combo4, Text2, Text3, Text4, Text5, Text6,
                        Text7, Text8, Command6, Command2, Command1});
}

void Performa34::Form_Load()
{
    fixVariant();
    forms::guard([] { shell::connect(); });
    Combo1->clear();
    if (updateMode()) {
        fillStoredColumnValues(Combo1, kTable, QStringLiteral("yr"));
    } else {
        fillYears(Combo1);
        fillDistricts(Combo2);
    }
    Text1->setVisible(!updateMode());
    Combo4->setVisible(updateMode());
}

void Performa34::Form_Activate()
{
    if (updateMode())
        Combo1->setFocus();
}

void Performa34::Combo2_GotFocus()
{
    if (updateMode())
        fillStoredColumnValues(Combo2, kTable, QStringLiteral("dnm"), {QStringLiteral("yr")},
                               {Combo1->text()});
}

void Performa34::Combo3_GotFocus()
{
    if (updateMode())
        fillStoredColumnValues(Combo3, kTable, QStringLiteral("tnm"),
                               {QStringLiteral("yr"), QStringLiteral("dnm")},
                               {Combo1->text(), Combo2->text()});
    else
        refillBlocks(Combo3, Combo2);
}

void Performa34::Combo4_GotFocus()
{
    if (updateMode())
        fillStoredColumnValues(Combo4, kTable, QStringLiteral("can_nm"),
                               {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("tnm")},
                               {Combo1->text(), Combo2->text(), Combo3->text()});
}

QVariantList Performa34::placeKey() const
{
    return {Combo1->text(), Combo2->text(), Combo3->text(), Combo4->text()};
}

void Performa34::showRow(const QVariantList &row)
{
    Text1->setText(Combo4->text());
    loaded_sno = row.value(0).toInt();
    forms::TextBox *boxes[] = {Text2, Text3, Text4, Text5, Text6, Text7, Text8};
    for (int i = 0; i < 7; ++i)
        boxes[i]->setText(row.value(5 + i).toString());
}

// Each time the first post box gets the focus: the candidate's first row (lowest sno), unless
// the boxes show it already (what was typed since stays). A row not read, or none found,
// replaces nothing in the boxes and leaves the row loaded before as the one they show.
void Performa34::Text2_GotFocus()
{
    if (!updateMode())
        return;
    Text1->setText(Combo4->text());
    const QVariantList key = placeKey();
    m_read.load(
        key, [&] { return storedReturns(performa34Table(), key); },
        [this](const QVariantList &row) { showRow(row); });
}

void Performa34::Text8_LostFocus()
{
    Text8->setText(shell::openingQuotes(Text8->text()));
}

// The window is not reset: the boxes and the loaded number stay for the next save.
void Performa34::Command6_Click()
{
    // An update stores the candidate chosen in Combo4 by the rule of every update window: it
    // replaces every row of the candidate at the place (the boxes show the first), leaving one,
    // or adds a row for a candidate with none whose boxes were read for it.
    const auto show = [this](const QVariantList &row) { showRow(row); };
    UpdateCheck check;
    if (updateMode()) {
        const QVariantList key = placeKey();
        const UpdateSave rule =
            m_read.updateSave({key,
                               {Combo1, Combo2, Combo3, Combo4},
                               Text2,
                               [&] { return storedReturns(performa34Table(), key); },
                               show,
                               key,
                               Text2});
        if (rule == UpdateSave::Refused)
            return;
        Text1->setText(Combo4->text());
        check.asRead = {m_read.asRead(key)};
    }
    const QVariantList key = placeKey();
    const QVariantList values{Combo1->text(), Combo2->text(), Combo3->text(), Text1->text(),
                              Text2->text(),  Text3->text(),  Text4->text(),  Text5->text(),
                              Text6->text(),  Text7->text(),  Text8->text()};
    int sno = 0;
    const bool stored = shell::saveRecord(
        this,
        [&] {
            sno = storeReturn(performa34Table(), key, values, updateMode(),
                              updateMode() ? &check : nullptr);
        },
        updateMode() ? QStringLiteral("Record Update") : QStringLiteral("Record Saved"),
        [&](const db::ChangedSinceRead &e) { m_read.changedSinceRead(e, show, Text2); });
    if (!stored)
        return;
    // The boxes now show the row just stored: saved again, it is replaced, not added twice. The
    // clerk goes on in the box that names the next row (the year list would take a stray key as
    // a choice).
    if (updateMode()) {
        loaded_sno = sno;
        m_read.storedAs(placeKey(), check.stored);
        Combo4->setFocus();
    } else {
        Text1->setFocus();
    }
}

// The print window of the return; this window stays open as it is.
void Performa34::Command2_Click()
{
    shell::showWindow(QStringLiteral("Per34_rep"));
}

} // namespace returns_1_3
