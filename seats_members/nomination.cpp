/*
 * Takes the first page of a nomination declaration and, on Next, stores it and opens the page
 * after it. The constructor builds the candidate's boxes and three case frames from the caption
 * lists, one row per caption, and ties each group of boxes to its table. Command6_Click gathers
 * the same groups in the same order into a DeclarationFirstPage, and the number the save returns
 * is shared through shell::nom_id and begunDeclaration(). Captions, boxes and column lists are
 * matched by position only, so a change to one group must be made in all of them.
 */
#include "seats_members/nomination.h"

#include "platform/forms/scaffold.h"
#include "seats_members/declaration.h"
#include "seats_members/declarationpages.h"
#include "seats_members/nomination1.h"
#include "shell/globals.h"

namespace seats_members {

namespace {

// The captions of the boxes of the three cases, in the glyph encoding.
const QStringList kConvictionCaptions = {
    QStringLiteral("vijk/k la[;k"),
    QStringLiteral("vf/kfu;e dh /kkjk vkSj ml vijk/k dk fooj.k ftlds fy;s nks\"k fl} Fkk"),
    QStringLiteral("nks\"k flf} dk fnukad"),
    QStringLiteral("U;k;y; ftlds }kjk nks\"k fl} gS"),
    QStringLiteral("n.M¼dkjkokl dh vof/k vkSj@vFkok vFkZn.M dh ek«kk½"),
    QStringLiteral("vihy@fjohtu dk fooj.k tks mifjdfFkr nks\"kflf}@flf};ksa ds fo#} fd;s x;s "
                   "gSa")};
// Five captions give the five boxes T12 to T16, in the order of kAcquittalColumns.
const QStringList kAcquittalCaptions = {
    QStringLiteral("vf/kfu;e dh /kkjk rFkk vfHk;ksx dk fooj.k ftlesa vkjksfir gSa"),
    QStringLiteral("vijk/k la[;k"),
    QStringLiteral("U;k;y; dk uke ftlds }kjk vkjksieqDr@mUeksfpr fd;k x;k gSa"),
    QStringLiteral("vkjksieqDr@mUeksfpr dk fnukad"),
    QStringLiteral("mi;qZDr vkjksieqDr@mUekspu ds fo#} vihy@iqufoZyksdu izkFkZuk i«k¼i«kksa½ dk "
                   "fooj.k")};
// These become T17 to T21. A caption added to an earlier list would shift the numbers of the boxes
// here.
const QStringList kPendingCaptions = {
    QStringLiteral("vf/kfu;e dh /kkjk rFkk vfHk;ksx dk fooj.k ftlds fy;s vkjksfir gSa@laKku fy;k "
                   "x;k gS"),
    QStringLiteral("U;k;y; dk uke ftlds }kjk vkjksieqDr@mUeksfpr fd;k x;k gSa"),
    QStringLiteral("vijk/k la[;k"),
    QStringLiteral("vkjksi rS;kj djus@laKku ysus dk U;k;y; ds vkns'k dk fnukad"),
    QStringLiteral("mi;qZDr vkjksi djus@laKku ysus ds fo#} vihy¼vihyksa½@iqufoZyksdu izkFkZuk "
                   "i«k¼i«kksa½ ;fn dksbZ gks rks mldk fooj.k")};
// Six numbers are enough for the longest caption list; a seventh caption would need one more,
// since the rows take theirs by index.
const QStringList kRomanNumbers = {QStringLiteral("(i)"),   QStringLiteral("(ii)"),
                                   QStringLiteral("(iii)"), QStringLiteral("(iv)"),
                                   QStringLiteral("(v)"),   QStringLiteral("(vi)")};

constexpr int kRow = 34; // height of a row of a case frame

} // namespace

Nomination::Nomination() : WorkForm(QStringLiteral("Nomination"))
{
    setWindowTitle(QStringLiteral("Nomination Form Details..."));

    // The height of 800 is provisional: the frame is resized once the case frames are made and
    // their heights known.
    fmMain = forms::krutiFrame(this, QStringLiteral("fmMain"),
                               QStringLiteral(" ukekadu i«k dk izk#i "), {0, 0, 960, 800});

    PageLabels label;
    const auto box = [](QWidget *parent, int n, const QRect &r) {
        return declarationBox(parent, QStringLiteral("T%1").arg(n), r);
    };

    Frame6 = forms::frameAt(fmMain, QStringLiteral("Frame6"), {10, 24, 940, 50});
    label(Frame6, QStringLiteral("fuokZpd {ks«k dk uke"), {10, 12, 170, 30});
    T1 = box(Frame6, 1, {180, 12, 280, 28});
    label(Frame6, QStringLiteral("lnu dk uke"), {480, 12, 170, 30});
    T2 = box(Frame6, 2, {650, 12, 280, 28});

    Frame2 = forms::frameAt(fmMain, QStringLiteral("Frame2"), {10, 78, 940, 84});
    label(Frame2, QStringLiteral("uke"), {10, 12, 170, 30});
    T3 = box(Frame2, 3, {180, 12, 280, 28});
    label(Frame2, QStringLiteral("iq«k@iq«kh@iRuh"), {480, 12, 170, 30});
    T4 = box(Frame2, 4, {650, 12, 280, 28});
    label(Frame2, QStringLiteral("fuoklh"), {10, 46, 170, 30});
    T5 = box(Frame2, 5, {180, 46, 280, 28});

    // A case frame: one row per box, its number, its caption, the box.
    int next = 6;
    // Builds the frame and returns it with its boxes in caption order. The box numbers come from
    // next, which runs on from call to call, so the three calls must stay in this order for the
    // boxes to be T6 to T11, T12 to T16 and T17 to T21.
    const auto caseFrame = [&](const QString &name, const QString &caption, int y,
                               const QStringList &captions, int extra) {
        auto *frame = new forms::Frame(fmMain, name, caption);
        // Six captions give 28 + 6 * 34 = 232, so the first frame reaches from 166 to 398 and the
        // second starts 4 below it, at 402. The extra height leaves room under the rows.
        frame->setGeometry(10, y, 940, 28 + int(captions.size()) * kRow + extra);
        QList<forms::TextBox *> made;
        for (int i = 0; i < captions.size(); ++i) {
            const int top = 24 + i * kRow;
            // The numbers are plain text, so the glyph font is turned off for them.
            label(frame, kRomanNumbers.at(i), {10, top, 40, 30}, false);
            label(frame, captions.at(i), {50, top - 2, 480, kRow});
            made << box(frame, next++, {540, top, 390, 28});
        }
        return std::pair(frame, made);
    };
    auto [f3, conviction] =
        caseFrame(QStringLiteral("Frame3"), QStringLiteral("1."), 166, kConvictionCaptions, 0);
    auto [f4, acquittal] = caseFrame(QStringLiteral("Frame4"), QStringLiteral("2."),
                                     166 + f3->height() + 4, kAcquittalCaptions, 0);
    // The 44 added here is the strip for the Next button, which is placed 44 above the bottom of
    // this frame.
    auto [f5, pending] = caseFrame(QStringLiteral("Frame5"), QStringLiteral("3."),
                                   f4->y() + f4->height() + 4, kPendingCaptions, 44);
    Frame3 = f3;
    Frame4 = f4;
    Frame5 = f5;
    T6 = conviction[0], T7 = conviction[1], T8 = conviction[2], T9 = conviction[3];
    T10 = conviction[4], T11 = conviction[5];
    T12 = acquittal[0], T13 = acquittal[1], T14 = acquittal[2], T15 = acquittal[3];
    T16 = acquittal[4];
    T17 = pending[0], T18 = pending[1], T19 = pending[2], T20 = pending[3], T21 = pending[4];
    // Each list of boxes must have the order of its column list, because a box takes its length
    // from the column in the same place.
    storedIn({T1, T2, T3, T4, T5}, QStringLiteral("NOMINATION"), kCandidateColumns);
    storedIn(conviction, QStringLiteral("NOM1"), kConvictionColumns);
    storedIn(acquittal, QStringLiteral("NOM2"), kAcquittalColumns);
    storedIn(pending, QStringLiteral("NOM3"), kPendingColumns);

    Command6 = forms::krutiButton(Frame5, QStringLiteral("Command6"), QStringLiteral("vkxs]]]]]]]"),
                                  {800, Frame5->height() - 44, 130, 36});
    // The last frame starts at 604 and is 242 high, so the page becomes 856 high with its margin
    // of 10.
    fmMain->resize(960, Frame5->y() + Frame5->height() + 10);
    // The empty number gives the heading of a new declaration, as this page has no number until it
    // is stored.
    heading = declarationHeadingLabel(fmMain, QString());
}

QList<forms::TextBox *> Nomination::boxes() const
{
    return {T1,  T2,  T3,  T4,  T5,  T6,  T7,  T8,  T9,  T10, T11,
            T12, T13, T14, T15, T16, T17, T18, T19, T20, T21};
}

void Nomination::Form_Load()
{
    shell::connect();
}

// Numbers the declaration and stores the page in one transaction: a failure stores nothing,
// keeps the entries and the former number, and says why.
void Nomination::Command6_Click()
{
    // One of the two boxes filled is enough to go on; the page is turned back only when both are
    // empty.
    if (T1->text().isEmpty() && T2->text().isEmpty()) {
        forms::MsgBox(QStringLiteral("Please Enter Details"));
        return;
    }
    // The page begins a new declaration: an assets page open is another one's.
    if (!mayTurnTo<Nomination1>(QString()))
        return;
    // The groups are the ones given to storedIn in the constructor, in the same order, so each
    // text reaches the column its box was measured for.
    DeclarationFirstPage page;
    page.candidate = texts({T1, T2, T3, T4, T5});
    page.conviction = texts({T6, T7, T8, T9, T10, T11});
    page.acquittal = texts({T12, T13, T14, T15, T16});
    page.pending = texts({T17, T18, T19, T20, T21});
    shell::nom_id = saveDeclarationFirstPage(page);
    // Set before the page is turned, so that the next page can show whose declaration it belongs
    // to. The name is kept as typed, in glyph codes.
    begunDeclaration() = {shell::nom_id, T3->text()};
    // Comes last because turnPage unloads this page.
    turnPage<Nomination1>(this, shell::nom_id);
}

} // namespace seats_members
