/*
 * Holds what the result windows for seats within a block have in common, and turns the filled
 * boxes into a ResultEntry for storeResult(). The district text leads to the block list and the
 * block text to the gram panchayat list, with the codes found on the way kept in the object that
 * codes() returns. A derived constructor calls layOutWith() and storeIn() once this constructor
 * has made the boxes; kind() and fillEntry() supply the variant's part when a save runs.
 */
#include "results/blockresultform.h"

#include "geography/lookups.h"
#include "platform/db/dberror.h"
#include "platform/forms/storedcolumns.h"

namespace results {

BlockResultForm::BlockResultForm(const QString &name, const QString &frameCaption)
    : ResultForm(name, frameCaption, true)
{
    Label16 = label(QStringLiteral("Label16"), QStringLiteral("fodkl[k.M+"));
    Combo6 = choiceBox(QStringLiteral("Combo6"));
    Label10 = label(QStringLiteral("Label10"), QStringLiteral("xzke iapk;r"));
    Combo2 = choiceBox(QStringLiteral("Combo2"));
    // The winner's symbol and votes, the runner-up's name, symbol and votes: Label5 to Label9
    // with Text2 to Text6.
    const char *const captions[] = {"pquko fpUg", "dqy izkIr oS/k er",
                                    "gkjs gq, izzFke mEehnokj dk uke", "pquko fpUg",
                                    "dqy izkIr oS/k er"};
    // These arrays hold the addresses of the member pointers, so the loop can set the members
    // themselves. Index 0 makes Label5 with Text2, and index 4 makes Label9 with Text6.
    forms::Label **labels[] = {&Label5, &Label6, &Label7, &Label8, &Label9};
    forms::TextBox **boxes[] = {&Text2, &Text3, &Text4, &Text5, &Text6};
    for (int i = 0; i < int(std::size(boxes)); ++i) {
        *labels[i] = label(QStringLiteral("Label%1").arg(i + 5), QString::fromUtf8(captions[i]));
        *boxes[i] = textBox(QStringLiteral("Text%1").arg(i + 2));
    }
    // Label6 and Label9 show the same caption, so each votes box gets a name of its own for
    // messages.
    forms::nameInMessages(Text3, kWinnerVotesBox);
    forms::nameInMessages(Text6, kRunnerUpVotesBox);
}

void BlockResultForm::storeIn(const QStringList &tables)
{
    // Each pass ties the same six boxes to one more table. Result_member gives two tables, so its
    // Text1 is tied to the win_can column of both.
    for (const QString &t : tables)
        forms::storedIn({{Text1, t + QStringLiteral(".win_can")},
                         {Text2, t + QStringLiteral(".sign")},
                         {Text3, t + QStringLiteral(".tot_val_vot")},
                         {Text4, t + QStringLiteral(".run_can")},
                         {Text5, t + QStringLiteral(".sign1")},
                         {Text6, t + QStringLiteral(".tot_val_vot1")}});
}

void BlockResultForm::layOutWith(const QList<Field> &variantFields)
{
    layOut(QList<Field>{{Label17, Combo4}, {Label2, Combo3}, {Label14, Combo1}, {Label16, Combo6}} +
           variantFields +
           QList<Field>{{Label3, Text1},
                        {Label4, Combo5},
                        {Label5, Text2},
                        {Label6, Text3},
                        {Label7, Text4},
                        {Label8, Text5},
                        {Label9, Text6}});
}

QList<forms::TextBox *> BlockResultForm::textBoxes() const
{
    return {Text1, Text2, Text3, Text4, Text5, Text6};
}

void BlockResultForm::Combo6_GotFocus()
{
    Combo6->clear();
    // This is a reference, so a district code found here is still there when Combo2_GotFocus()
    // needs it.
    LookupCodes &c = codes();
    if (!forms::readOrTell(QStringLiteral("The blocks of the district"), [&] {
            if (const std::optional<int> dcd = geography::districtCode(Combo1->text()))
                c.dcd = dcd;
            if (c.dcd)
                forms::fillCombo(Combo6, geography::blockNames(*c.dcd));
        }))
        Combo6->clear();
}

// The block is looked up within the window's district: a block name that other districts
// use too must not bring their codes.
void BlockResultForm::Combo2_GotFocus()
{
    Combo2->clear();
    LookupCodes &c = codes();
    // A block is looked up by district code and name together, so without a district code the list
    // stays empty and nothing is read.
    if (!c.dcd)
        return;
    if (!forms::readOrTell(QStringLiteral("The gram panchayats of the block"), [&] {
            // Until a block has been found tcd keeps its initial 0, and the list below is then
            // asked for with 0.
            if (const std::optional<int> tcd = geography::blockCode(*c.dcd, Combo6->text()))
                c.tcd = *tcd;
            forms::fillCombo(Combo2, geography::grampanNames(*c.dcd, c.tcd));
        }))
        Combo2->clear();
}

void BlockResultForm::store()
{
    ResultEntry e;
    e.yr = Combo4->text();
    e.dist = Combo1->text();
    e.tah = Combo6->text();
    e.win_can = Text1->text();
    e.res = Combo5->text();
    e.sign = Text2->text();
    e.votes = Text3->text();
    e.run_can = Text4->text();
    e.sign1 = Text5->text();
    e.votes1 = Text6->text();
    // The entry carries the names shown in the lists, not the looked-up codes. The shared fields
    // are set first and the variant then adds its own, such as grampan in Result; the post is not
    // copied, since kind() tells storeResult() which result this is.
    fillEntry(e);
    storeResult(kind(), e);
}

} // namespace results
