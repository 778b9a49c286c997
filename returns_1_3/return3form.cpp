/*
 * Builds the window shared by the return 3 forms and moves figures between its boxes and a
 * Performa3 row. The constructor lays out the frames, and the derived windows then add captions,
 * choose a layout and decide when to load or save. figureBoxes() ties everything together: its
 * order is the column order used to register, show, clear and collect the figures, and a box the
 * window lacks is a null entry there. Typing invalid votes recomputes valid votes and turnout on
 * the same side.
 */
#include "returns_1_3/return3form.h"

#include "geography/lookups.h"
#include "platform/db/columnwidths.h"
#include "platform/db/dberror.h"
#include "platform/db/numbers.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "shell/helpers.h"

namespace returns_1_3 {

namespace {

// Label and box columns of the figure frames.
constexpr int kLeftLabel = 10, kLeftBox = 280, kRightLabel = 480, kRightBox = 750;
constexpr int kLabelWidth = 260, kBoxWidth = 150, kRowHeight = 32;

} // namespace

// The women flag decides whether Text2, Text4, Text6 and their labels are made at all. Code that
// walks the boxes must therefore test for null, as the loops here do. The name and the list of
// pcodes come from the derived window, which also has to set the side captions, because they start
// empty.
Return3Form::Return3Form(const QString &name, bool women, const QStringList &returns)
    : ReturnForm(name), m_returns(returns)
{
    fmMain->setGeometry(0, 0, 1000, 690);
    Frame1 = new forms::Frame(fmMain, QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 5, 980, 625);
    placeButtons(620, 640);

    auto frame = [&](const QString &frameName, const QString &caption, int y, int height) {
        return forms::krutiFrame(Frame1, frameName, caption, {10, y, 960, height});
    };
    Frame3 = frame(QStringLiteral("Frame3"), QStringLiteral(" in o lhV dk fooj.k "), 10, 160);
    // Two columns; the boxes of the left one start where a label 150 wide at 0 would end.
    const int h = kRowHeight;
    addChoices(Frame3,
               {
                   {&Label17, 17, "o\"kZ", {10, 30, 150, h}, &Combo4, 4, {160, 30, 260, h}},
                   {&Label2, 2, "fooj.k", {480, 30, 150, h}, &Combo3, 3, {640, 30, 300, h}},
                   {&Label14, 14, "ftyk", {10, 72, 150, h}, &Combo1, 1, {160, 72, 260, h}},
                   {&Label16, 16, "fodkl[k.M+", {480, 72, 150, h}, &Combo2, 2, {640, 72, 300, h}},
                   {&Label1, 1, nullptr, {10, 114, 150, h}, &Combo6, 6, {160, 114, 260, h}},
               });

    auto box = [](forms::Frame *f, const QString &boxName, int x, int y, int width = kBoxWidth) {
        auto *t = new forms::TextBox(f, boxName);
        t->setGeometry(x, y, width, kRowHeight);
        return t;
    };
    auto sideLabel = [&](forms::Frame *f, const QString &labelName, int x, int y,
                         int width = kLabelWidth) {
        return forms::krutiLabel(f, labelName, QString(), {x, y, width, kRowHeight});
    };
    // A frame of one row: a label and a box on each side.
    // Each frame stands 67 below the one before.
    int y = 175;
    // Places a frame at the running y and then advances it, so the order of the calls is the order
    // on screen. Frame4 stands at 175, Frame5 at 242 and Frame6 at 309. With women, Frame6 takes
    // 105 and Frame7 to Frame9 follow at 414, 481 and 548, ending at 610 inside the 625 of Frame1;
    // without, they stand at 376, 443 and 510.
    auto pairFrame = [&](forms::Frame *&f, int frameNo, const QString &caption,
                         forms::Label *&leftLabel, int leftLabelNo, forms::TextBox *&leftBox,
                         int leftBoxNo, forms::Label *&rightLabel, int rightLabelNo,
                         forms::TextBox *&rightBox, int rightBoxNo) {
        f = frame(QStringLiteral("Frame%1").arg(frameNo), caption, y, 62);
        leftLabel = sideLabel(f, QStringLiteral("Label%1").arg(leftLabelNo), kLeftLabel, 22);
        leftBox = box(f, QStringLiteral("Text%1").arg(leftBoxNo), kLeftBox, 22);
        rightLabel = sideLabel(f, QStringLiteral("Label%1").arg(rightLabelNo), kRightLabel, 22);
        rightBox = box(f, QStringLiteral("Text%1").arg(rightBoxNo), kRightBox, 22);
        y += 67;
    };

    Frame4 = frame(QStringLiteral("Frame4"), QStringLiteral(" fuokZpdksa dh la[;k "), y, 62);
    Label3 = forms::krutiLabel(Frame4, QStringLiteral("Label3"), QStringLiteral("dqy"),
                               {kLeftLabel, 22, kLabelWidth, kRowHeight});
    Text1 = box(Frame4, QStringLiteral("Text1"), kLeftBox, 22);
    if (women) {
        Label4 = forms::krutiLabel(Frame4, QStringLiteral("Label4"), QStringLiteral("efgyk"),
                                   {kRightLabel, 22, kLabelWidth, kRowHeight});
        Text2 = box(Frame4, QStringLiteral("Text2"), kRightBox, 22);
    }
    y += 67;
    pairFrame(Frame5, 5, QStringLiteral(" dqy in@LFkkuksa dh la[;k "), Label19, 19, Text14, 14,
              Label18, 18, Text13, 13);
    if (women) {
        // Votes cast: the member side on the first row, the head side on the second, each
        // with its total and its women.
        Frame6 =
            frame(QStringLiteral("Frame6"), QStringLiteral(" Mkys x;s erksa dh la[;k "), y, 100);
        // The women's box takes the number after its total: totalNo 3 makes Text3 and Text4,
        // totalNo 5 makes Text5 and Text6. The second row starts at 60 and ends at 92, within the
        // frame's height of 100.
        auto votesRow = [&](int row, forms::Label *&side, int sideNo, forms::Label *&totalLabel,
                            int totalLabelNo, forms::TextBox *&total, int totalNo,
                            forms::Label *&womenLabel, int womenLabelNo,
                            forms::TextBox *&womenBox) {
            side = sideLabel(Frame6, QStringLiteral("Label%1").arg(sideNo), kLeftLabel, row, 250);
            totalLabel = forms::krutiLabel(Frame6, QStringLiteral("Label%1").arg(totalLabelNo),
                                           QStringLiteral("dqy"), {270, row, 60, kRowHeight});
            total = box(Frame6, QStringLiteral("Text%1").arg(totalNo), 340, row, 120);
            womenLabel = forms::krutiLabel(Frame6, QStringLiteral("Label%1").arg(womenLabelNo),
                                           QStringLiteral("efgyk"),
                                           {kRightLabel + 120, row, 120, kRowHeight});
            womenBox = box(Frame6, QStringLiteral("Text%1").arg(totalNo + 1), kRightBox, row);
        };
        votesRow(22, Label6, 6, Label8, 8, Text3, 3, Label9, 9, Text4);
        votesRow(60, Label5, 5, Label7, 7, Text5, 5, Label10, 10, Text6);
        y += 105;
    } else {
        pairFrame(Frame6, 6, QStringLiteral(" Mkys x;s erksa dh la[;k "), Label6, 6, Text3, 3,
                  Label5, 5, Text5, 5);
    }
    pairFrame(Frame7, 7, QStringLiteral(" voS/k erksa dh la[;k "), Label12, 12, Text7, 7, Label11,
              11, Text8, 8);
    pairFrame(Frame8, 8, QStringLiteral(" oS/k erksa dh la[;k "), Label13, 13, Text10, 10, Label15,
              15, Text9, 9);
    pairFrame(Frame9, 9, QStringLiteral(" erksa dk izfr'kr "), Label20, 20, Text12, 12, Label21, 21,
              Text11, 11);

    // The figures fill the return's columns after its key, in the order of figureBoxes().
    const QString table = QStringLiteral("Performa3");
    // Drops the six leading columns, so figure i belongs to column 6 + i. showStoredRow() reads
    // with the same offset, and the two must change together.
    const QStringList figureColumns = db::columnsOf(table).mid(6);
    const auto boxes = figureBoxes();
    for (int i = 0; i < kReturn3Figures; ++i)
        if (boxes[i])
            forms::storedIn({{boxes[i], table + u'.' + figureColumns.value(i)}});
    nameFigureBoxes(boxes);

    QList<QWidget *> order{Combo4, Combo3, Combo1, Combo2,   Combo6,   Text1,   Text2, Text14,
                           Text13, Text3,  Text4,  Text5,    Text6,    Text7,   Text8, Text10,
                           Text9,  Text12, Text11, Command6, Command2, Command1};
    // Without women, the boxes that were not made are null here and must leave the list before it
    // becomes a tab chain.
    order.removeAll(nullptr);
    forms::setTabChain(order);
    // The window opens where its tab order starts (the buttons, made first, would take it).
    Combo4->setFocus();
}

// Needs both a pcode this window was built for and a mode of "ad" or "up". The save handlers of
// the derived windows test this first and only reload the window when it fails.
bool Return3Form::servesReturn() const
{
    return m_returns.contains(variant()) &&
           (fixedMode() == QLatin1String("ad") || fixedMode() == QLatin1String("up"));
}

// The position is what counts, not the number in the name: Text14 comes before Text13, and Text10
// before Text9. The turnout boxes must stay at 12 and 13, since showStoredRow() treats those
// indexes differently.
std::array<forms::TextBox *, kReturn3Figures> Return3Form::figureBoxes() const
{
    return {Text1, Text2, Text14, Text13, Text3, Text4,  Text5,
            Text6, Text7, Text8,  Text10, Text9, Text12, Text11};
}

// Filled by position: year, district, block, body, group of posts. Combo3 comes last although it
// is second on screen.
Return3Key Return3Form::currentKey() const
{
    return {Combo4->text(), Combo1->text(), Combo2->text(), Combo6->text(), Combo3->text()};
}

void Return3Form::clearFigures()
{
    // Text7 and Text8 come before the boxes computed from them, so whatever their change handlers
    // write during this loop is emptied further on.
    for (forms::TextBox *b : figureBoxes()) {
        if (b)
            b->setText(QString());
    }
    // The emptied boxes no longer show the row read before. Were it still remembered, choosing the
    // same key again would count as already shown and leave them blank.
    m_read.forget();
}

// Setting the invalid votes computes valid votes and turnout, which the stored ones then
// replace, so the boxes end with the stored values.
void Return3Form::showStoredRow(const QVariantList &row)
{
    // A row too short to hold the figures, such as an empty one, leaves the boxes untouched.
    if (row.size() < 6 + kReturn3Figures)
        return;
    const auto boxes = figureBoxes();
    for (int i = 0; i < kReturn3Figures; ++i) {
        // Skips boxes the window lacks and figures this return does not store; the latter keep
        // what they hold.
        if (!boxes[i] || !storesFigure(variant(), i))
            continue;
        const QVariant &v = row.at(6 + i);
        // Figures 12 and 13, the turnout, are shown as the stored text. The others are formatted
        // as numbers, where a NULL is passed on as 0.
        boxes[i]->setText(i >= 12 ? v.toString() : db::numText(v.toDouble()));
    }
}

// keyValues names the rows to replace, while the new row takes its key from storedKey(). The two
// may differ: an update in Performa3 can replace the rows of the key loaded earlier and store them
// under the key on screen. Entry passes an empty key and replace false. The result tells the
// caller whether the row was stored, and so whether the window may be reset.
bool Return3Form::saveRow(const QVariantList &keyValues, bool replace, UpdateCheck *check,
                          const std::function<void(const db::ChangedSinceRead &)> &changed)
{
    Return3Figures figures;
    const auto boxes = figureBoxes();
    // A missing box still fills its place with an empty string, so the later figures keep their
    // index.
    for (int i = 0; i < kReturn3Figures; ++i)
        figures[i] = boxes[i] ? boxes[i]->text() : QString();
    return shell::saveRecord(
        this,
        [&] {
            // storedKey() is virtual: Performa3 puts in the return's group of posts even when none
            // was picked in the list.
            const QVariantList values = return3Values(variant(), storedKey(), figures);
            storeReturn(return3Table(variant()), keyValues, values, replace, check);
        },
        QStringLiteral("Record Saved"), changed);
}

void Return3Form::fillBodies(const QString &city)
{
    Combo6->clear();
    // Names are resolved to codes step by step, the block within its district. An unknown name
    // just ends the lookup with an empty list, without counting as a failed read. The clear after
    // a failure removes anything already filled in, so no partial list is offered.
    if (!forms::readOrTell(QStringLiteral("The gram panchayats of the block"), [&] {
            const std::optional<int> dcd = geography::districtCode(Combo1->text());
            if (!dcd)
                return;
            if (const std::optional<int> tcd = geography::blockCode(*dcd, Combo2->text()))
                forms::fillCombo(Combo6, geography::grampanNamesOfKind(*dcd, *tcd, city));
        }))
        Combo6->clear();
}

// Captions the five labels on each side in one go. Label3 and Label4 keep their own captions
// because the electors are not split by side.
void Return3Form::setSideCaptions(const QString &left, const QString &right)
{
    for (forms::Label *l : {Label6, Label12, Label13, Label19, Label20})
        l->setCaption(left);
    for (forms::Label *l : {Label5, Label11, Label15, Label18, Label21})
        l->setCaption(right);
}

void Return3Form::alignVotesCast()
{
    // With women, Text3 is made at x 340 and 120 wide to leave room for its total label. Once that
    // label is hidden, this moves it to 280 and widens it to 150, in line with the left boxes of
    // the other frames.
    Text3->setGeometry(kLeftBox, Text3->y(), kBoxWidth, kRowHeight);
}

void Return3Form::Text7_Change()
{
    // Valid votes are always rewritten, from votes cast and invalid votes. Turnout needs votes
    // cast and electors, and when turnoutText() yields nothing the box keeps its present text.
    Text10->setText(validVotesText(Text3->text(), Text7->text()));
    if (const std::optional<QString> p = turnoutText(Text3->text(), Text1->text()))
        Text12->setText(*p);
}

void Return3Form::Text8_Change()
{
    // The right side works from its own votes in Text5 and Text8 but shares the electors in Text1
    // with the left side.
    Text9->setText(validVotesText(Text5->text(), Text8->text()));
    if (const std::optional<QString> p = turnoutText(Text5->text(), Text1->text()))
        Text11->setText(*p);
}

} // namespace returns_1_3
