/*
 * Lays out the last page from its captions: one helper builds the two frames of two-column rows, a
 * grid of five columns follows, and each part is placed under the one before. Form_Load binds the
 * page to a declaration number, and Command6_Click gathers the boxes row by row into a
 * DeclarationLiabilities and saves it under that number. The save handler does not close the page,
 * so the same number can be saved again.
 */
#include "seats_members/nomination2.h"

#include "platform/forms/scaffold.h"
#include "seats_members/declaration.h"
#include "seats_members/declarationpages.h"
#include "shell/globals.h"

namespace seats_members {

namespace {

const QString kSerial = QStringLiteral("Ø0 la0");
const QString kDescription = QStringLiteral("fooj.k");
const QString kAmountDue = QStringLiteral("fnukad            rd yfEcr /kujkf'k");
// The number of captions sets how many rows, and so how many boxes, the frame gets; it must agree
// with kLoanRows, which the save counts by.
const QStringList kLoanCaptions = {
    QStringLiteral("cSad ls _.k"), QStringLiteral("foRrh; laLFkkvksa ls _.k"),
    QStringLiteral("ljdkjh cdk;k ¼vk;dj rFkk lEifRr dj ls fHkUu½ ¼fdlh lkoZtfud dk;kZy; esa in "
                   "/kkj.k vFkok in /kkj.k dj pqds gks rks vns;rk izek.k i«k layXu djsa½")};
const QStringList kTaxCaptions = {
    QStringLiteral("vk;dj@vf/kHkkj lfgr ¼vkdayu o\"kZ bafxr djsa tc rd dk vk;dj fjVuZ nkf[ky "
                   "fd;k gks rFkk LFkk;h ys[kk la[;k ¼ih , ,u½ Hkh nsa½"),
    QStringLiteral("lEifRr dj ¼tc rd lEifRr dj fjVuZ nkf[ky fd;k gks rd rc rd dk vakdyu o\"kZ "
                   "bafxr djsa½"),
    QStringLiteral("foØ; dj ¼dsoy LokfeRo ds izdj.k esa½"), QStringLiteral("lEifRr dj")};
const QStringList kEducationCaptions = {
    QStringLiteral(" 'kSf{kd ;ksX;rk "), QStringLiteral("fo|ky;@fo'ofo|ky; dk uke"),
    QStringLiteral("o\"kZ"), QStringLiteral("ikB;Øe dk fooj.k"), QStringLiteral("vH;qfDr")};

constexpr int kRow = 30;
constexpr int kTallRow = 44; // rows whose caption takes two or three lines

} // namespace

Nomination2::Nomination2() : WorkForm(QStringLiteral("Nomination2"))
{
    setWindowTitle(QStringLiteral("Nomination Details..."));

    fmMain = forms::krutiFrame(this, QStringLiteral("fmMain"),
                               QStringLiteral("5 nkf;Roksa dk fooj.k "), {0, 0, 1000, 800});

    PageLabels label;
    const auto box = [](QWidget *parent, const QString &array, int index, const QRect &r) {
        return declarationBox(parent, QStringLiteral("%1(%2)").arg(array).arg(index), r);
    };

    // (A) and (B): serial, description, then the two boxes of each row.
    const auto twoColumnFrame = [&](const QString &name, const QString &caption, int y,
                                    const QString &detailCaption, const QString &extraCaption,
                                    const QStringList &rowCaptions, const QString &left,
                                    const QString &right, QList<forms::TextBox *> &leftBoxes,
                                    QList<forms::TextBox *> &rightBoxes) {
        auto *frame = new forms::Frame(fmMain, name, caption);
        // The height is 0 until the rows have been placed, because it depends on how many of the
        // captions are long.
        frame->setGeometry(10, y, 980, 0);
        label(frame, kSerial, {10, 20, 50, kRow});
        label(frame, kDescription, {60, 20, 380, kRow});
        label(frame, detailCaption, {450, 18, 250, kTallRow});
        label(frame, kAmountDue, {710, 18, 180, kTallRow});
        label(frame, extraCaption, {900, 20, 70, kRow});
        int top = 20 + kTallRow;
        for (int i = 0; i < rowCaptions.size(); ++i) {
            // A caption of more than 60 characters gets 44 + 14 = 58 instead of 30. The three loan
            // rows thus start at 64, 94 and 124 and end at 182, which makes the frame 188 high.
            const int height = rowCaptions.at(i).size() > 60 ? kTallRow + 14 : kRow;
            label(frame, QStringLiteral("%1.").arg(i + 1), {10, top, 40, kRow}, false);
            label(frame, rowCaptions.at(i), {60, top, 380, height});
            // The lists come in by reference, so the boxes land in the form's own members; a box
            // keeps its height of 26 even in a tall row.
            leftBoxes << box(frame, left, i, {450, top, 250, kRow - 4});
            rightBoxes << box(frame, right, i, {710, top, 260, kRow - 4});
            top += height;
        }
        frame->resize(980, top + 6);
        return frame;
    };
    // Frame2 must exist before Frame1, and Frame1 before Frame3, for each takes its top from the
    // one above: 24 + 188 + 6 = 218 for Frame1.
    Frame2 = twoColumnFrame(QStringLiteral("Frame2"), QStringLiteral("(A) "), 24,
                            QStringLiteral("cSad@foRrh; laLFkkuksa @laLFkkvksa@foHkkxksa dk irk"),
                            QStringLiteral("fnukad"), kLoanCaptions, QStringLiteral("T1"),
                            QStringLiteral("T2"), T1, T2);
    Frame1 = twoColumnFrame(QStringLiteral("Frame1"), QStringLiteral("(B)"),
                            Frame2->y() + Frame2->height() + 6, QStringLiteral("vkadyu dk fooj.k"),
                            QStringLiteral("fgf"), kTaxCaptions, QStringLiteral("T11"),
                            QStringLiteral("T12"), T11, T12);

    Frame3 = forms::krutiFrame(
        fmMain, QStringLiteral("Frame3"), QStringLiteral("6  'kSf{kd ;ksX;rk "),
        {10, Frame1->y() + Frame1->height() + 6, 980, 26 + (kEducationRows + 1) * kRow});
    label(Frame3, kSerial, {10, 20, 50, kRow});
    const QList<QList<forms::TextBox *> *> education = {&T21, &T22, &T23, &T24, &T25};
    for (int c = 0; c < 5; ++c)
        label(Frame3, kEducationCaptions.at(c), {60 + c * 182, 20, 176, kRow});
    for (int i = 0; i < kEducationRows; ++i) {
        // The captions take the first row of the grid, so the boxes of row 0 begin one row lower,
        // at 50.
        const int top = 20 + (i + 1) * kRow;
        label(Frame3, QStringLiteral("%1.").arg(i + 1), {10, top, 40, kRow}, false);
        for (int c = 0; c < 5; ++c)
            *education[c] << box(Frame3, QStringLiteral("T%1").arg(21 + c), i,
                                 {60 + c * 182, top, 176, kRow - 4});
    }

    // Runs after the boxes exist and joins those of equal index; the order inside the braces has
    // to match the order of the columns.
    for (qsizetype i = 0; i < T1.size(); ++i)
        storedIn({T1[i], T2[i]}, QStringLiteral("NOM5A"), kLoanColumns);
    for (qsizetype i = 0; i < T11.size(); ++i)
        storedIn({T11[i], T12[i]}, QStringLiteral("NOM5B"), kTaxColumns);
    for (int i = 0; i < kEducationRows; ++i)
        storedIn({T21[i], T22[i], T23[i], T24[i], T25[i]}, QStringLiteral("NOM6"),
                 kEducationColumns);

    const int buttons = Frame3->y() + Frame3->height() + 8;
    Command6 = forms::krutiButton(fmMain, QStringLiteral("Command6"), QStringLiteral("lso"),
                                  {740, buttons, 110, 36});
    Command1 = forms::krutiButton(fmMain, QStringLiteral("Command1"), QStringLiteral("Dykst"),
                                  {860, buttons, 110, 36});
    fmMain->resize(1000, buttons + 46);
    heading = declarationHeadingLabel(fmMain, QString());
}

void Nomination2::Form_Load()
{
    // The number is taken once, and both the heading and the later save use it, so the heading
    // names the declaration that is written.
    m_nomId = shell::nom_id;
    heading->setCaption(declarationHeading(m_nomId));
    shell::connect();
}

// Stores the page in one transaction under the number page 1 gave, in place of what an earlier
// save of it stored; "RECORD SAVED" only when it is stored. A failure keeps the entries and the
// earlier rows and says why.
void Nomination2::Command6_Click()
{
    shell::connect();
    DeclarationLiabilities page;
    // No row is left out when its boxes are blank, so entry i of page.loans is row i of the frame.
    for (int i = 0; i < kLoanRows; ++i)
        page.loans << texts({T1[i], T2[i]});
    for (int i = 0; i < kTaxRows; ++i)
        page.taxes << texts({T11[i], T12[i]});
    for (int i = 0; i < kEducationRows; ++i)
        page.education << texts({T21[i], T22[i], T23[i], T24[i], T25[i]});
    saveDeclarationLiabilities(m_nomId, page);
    // Reached only once the save has returned; a failure that throws skips both this and the
    // message.
    entriesStored();
    forms::MsgBox(QStringLiteral("RECORD SAVED"));
}

} // namespace seats_members
