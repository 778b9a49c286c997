/*
 * Holds the assets page as groups of five parallel lists, one list for each value column, so that
 * a row is one index read across the five. The constructor fills the lists and names the store of
 * each row, Form_Load fixes the declaration number, and Command6_Click reads the rows back into a
 * DeclarationAssets, saves it and turns to Nomination2. Building and saving share the row counts
 * and the column order, so a change of layout has to be made in both.
 */
#include "seats_members/nomination1.h"

#include "platform/forms/scaffold.h"
#include "seats_members/declaration.h"
#include "seats_members/declarationpages.h"
#include "seats_members/nomination2.h"
#include "shell/globals.h"

namespace seats_members {

namespace {

// The captions are glyph codes for the Kruti font, not readable text, so they are to be kept
// character for character.
const QStringList kColumnCaptions = {
    QStringLiteral("Lo;a"), QStringLiteral("ifr@iRuh dk uke"), QStringLiteral("vkfJr 1 dk uke"),
    QStringLiteral("vkfJr 2 dk uke"), QStringLiteral("vkfJr 3 vkfn dk uke")};
// Indexed by movable row, so there must be at least kMovableRows entries, and their order is the
// order of the rows in page.movable.
const QStringList kMovableCaptions = {
    QStringLiteral("uxn"),
    QStringLiteral("cSad]foRrh; laLFkkuksa vkSj uku cSafdx foRrh; dEifu;ksa esa tek"),
    QStringLiteral("dEifu;ksa esa ck.Ml+]fMosUpjl vkSj 'ks;lZ"),
    QStringLiteral("vU; foRrh; bULVªwesUVl] ,u0 ,l0 ,l0 cpr],y0 vkbZ0 lh0 ikfyfl;ksa vkfn"),
    QStringLiteral("eksVj csfgfdYl¼esd bR;kfn dk fooj.k"),
    QStringLiteral("tsojkr¼Hkkj vkSj ewY; dk fooj.k lfgr½"),
    QStringLiteral("vU; ifjlEifRr;k¡ tSls Dyse dk ewY;@C;kt")};
// Entry k belongs with entry k of kParticularCaptions and with the boxes of kinds.at(k); all three
// have to be reordered together.
const QStringList kKindCaptions = {QStringLiteral("Ñf\"k"), QStringLiteral("vÑf\"k"),
                                   QStringLiteral("Hkou¼okf.kfT;d vkSj vkoklh;½"),
                                   QStringLiteral("?kj@cgqeaftyk edku bR;kfn")};
// The particulars of each kind: location, survey number, extent, market value.
const QList<QStringList> kParticularCaptions = {
    {QStringLiteral("fLFkfr¼fLFkfr;k¡½"), QStringLiteral("losZ la[;k@la[;k;sa"),
     QStringLiteral("foLrkj¼iw.kZ eki½"), QStringLiteral("orZeku cktkj ewY;")},
    {QStringLiteral("fLFkfr"), QStringLiteral("losZ uEcj"), QStringLiteral("foLrkj¼iw.kZ eki½"),
     QStringLiteral("orZeku cktkj ewY;")},
    {QStringLiteral("fLFkfr"), QStringLiteral("losZ@edku la0"), QStringLiteral("foLrkj¼iw.kZ eki½"),
     QStringLiteral("orZeku cktkj ewY;")},
    {QStringLiteral("fLFkfr"), QStringLiteral("losZ@edku la0"), QStringLiteral("foLrkj¼iw.kZ eki½"),
     QStringLiteral("orZeku cktkj ewY;")}};

constexpr int kRow = 26;        // a row of immovable property
constexpr int kMovableRow = 30; // a row of movable property (captions of two lines)
// The last column starts at 420 + 4 * 142 = 988 and ends at 1124, which just fits the 1130 of the
// inner frames; a wider box or step needs a larger kWidth.
constexpr int kBoxLeft = 420;   // the five value columns start here
constexpr int kBoxWidth = 136;
constexpr int kBoxStep = 142;
constexpr int kWidth = 1150; // of the content frame

} // namespace

Nomination1::Nomination1() : WorkForm(QStringLiteral("Nomination1"))
{
    setWindowTitle(QStringLiteral("Nomination Details..."));

    fmMain = new forms::Frame(this, QStringLiteral("fmMain"), QStringLiteral("4."));
    fmMain->setGeometry(0, 0, kWidth, 800);

    PageLabels label;
    // One row of five boxes of the arrays named first + 0 ... first + 4, at index.
    const auto row = [](QWidget *parent, int first, int index, int top,
                        const QList<QList<forms::TextBox *> *> &arrays) {
        // Each call appends one box to each list, so the calls must come with index 0, 1, 2 and so
        // on: only then does T1[3] hold the box named T1(3).
        for (int c = 0; c < 5; ++c)
            *arrays[c] << declarationBox(parent,
                                         QStringLiteral("T%1(%2)").arg(first + c).arg(index),
                                         {kBoxLeft + c * kBoxStep, top, kBoxWidth, kRow - 2});
    };

    Frame2 = forms::krutiFrame(fmMain, QStringLiteral("Frame2"),
                               QStringLiteral("  ¼v½ py lEifRr dk fooj.k "),
                               {10, 24, kWidth - 20, 34 + kRow + kMovableRows * kMovableRow});
    label(Frame2, QStringLiteral("Ø0 la0"), {10, 22, 50, kRow});
    label(Frame2, QStringLiteral("fooj.k"), {60, 22, 350, kRow});
    for (int c = 0; c < kColumnCaptions.size(); ++c)
        label(Frame2, kColumnCaptions.at(c), {kBoxLeft + c * kBoxStep, 22, kBoxWidth, kRow});
    for (int i = 0; i < kMovableRows; ++i) {
        const int top = 22 + kRow + i * kMovableRow;
        label(Frame2, QStringLiteral("%1.").arg(i + 1), {10, top, 40, kRow}, false);
        label(Frame2, kMovableCaptions.at(i), {60, top - 2, 350, kMovableRow});
        row(Frame2, 1, i, top, {&T1, &T2, &T3, &T4, &T5});
        // Works only after row() has run for this i, since T1[i] to T5[i] do not exist before it.
        storedIn({T1[i], T2[i], T3[i], T4[i], T5[i]}, QStringLiteral("NOM4A"), kValueColumns);
    }

    // Pointers to the member lists, because row() has to append to the members themselves; a list
    // of copies would leave T11 to T45 empty.
    const QList<QList<QList<forms::TextBox *> *>> kinds = {{&T11, &T12, &T13, &T14, &T15},
                                                           {&T21, &T22, &T23, &T24, &T25},
                                                           {&T31, &T32, &T33, &T34, &T35},
                                                           {&T41, &T42, &T43, &T44, &T45}};
    Frame1 = forms::krutiFrame(fmMain, QStringLiteral("Frame1"),
                               QStringLiteral("¼c½ vpy lEifRr dk fooj.k "),
                               {10, Frame2->y() + Frame2->height() + 6, kWidth - 20,
                                30 + (kImmovableKinds * kImmovableRows + 1) * kRow});
    for (int k = 0; k < kImmovableKinds; ++k) {
        for (int i = 0; i < kImmovableRows; ++i) {
            // The kinds follow one another without a gap: particular 1 of kind 2 lies at 22 + (2 *
            // 4 + 1) * 26 = 256.
            const int top = 22 + (k * kImmovableRows + i) * kRow;
            if (i == 0) {
                label(Frame1, QStringLiteral("%1.").arg(k + 1), {10, top, 40, kRow}, false);
                label(Frame1, kKindCaptions.at(k), {60, top, 160, 2 * kRow});
            }
            label(Frame1, kParticularCaptions.at(k).at(i), {230, top, 180, kRow});
            row(Frame1, 10 * (k + 1) + 1, i, top, kinds.at(k));
            const QList<QList<forms::TextBox *> *> &kind = kinds.at(k);
            storedIn(
                {kind[0]->at(i), kind[1]->at(i), kind[2]->at(i), kind[3]->at(i), kind[4]->at(i)},
                QStringLiteral("NOM4B%1").arg(k + 1), kValueColumns);
        }
    }
    const int otherTop = 22 + kImmovableKinds * kImmovableRows * kRow;
    label(Frame1, QStringLiteral("5."), {10, otherTop, 40, kRow}, false);
    label(Frame1, QStringLiteral("vU; ¼tSls lEifRr ij C;kt½"), {60, otherTop, 350, kRow});
    // Built without row(), which would name the boxes T51(0) to T55(0) and append them to lists;
    // this line of property has single boxes.
    QList<forms::TextBox *> other;
    for (int c = 0; c < 5; ++c)
        other << declarationBox(Frame1, QStringLiteral("T%1").arg(51 + c),
                                {kBoxLeft + c * kBoxStep, otherTop, kBoxWidth, kRow - 2});
    T51 = other[0], T52 = other[1], T53 = other[2], T54 = other[3], T55 = other[4];
    storedIn(other, QStringLiteral("NOM4B5"), kValueColumns);

    Command6 = forms::krutiButton(fmMain, QStringLiteral("Command6"), QStringLiteral("vkxs]]]]]]]"),
                                  {kWidth - 150, Frame1->y() + Frame1->height() + 6, 130, 36});
    // The height given at the start was provisional. The final one follows from the button, so
    // rows added above push down what lies below them and lengthen the page.
    fmMain->resize(kWidth, Command6->y() + Command6->height() + 10);
    heading = declarationHeadingLabel(fmMain, QString());
}

void Nomination1::Form_Load()
{
    m_nomId = shell::nom_id;
    heading->setCaption(declarationHeading(m_nomId));
}

// Stores the page in one transaction under the number page 1 gave: a failure stores nothing,
// keeps the entries and says why.
void Nomination1::Command6_Click()
{
    // Asked before anything is read or stored: on a refusal the handler ends and the entries stay
    // as they are.
    if (!mayTurnTo<Nomination2>(m_nomId))
        return;
    shell::connect();
    DeclarationAssets page;
    for (int i = 0; i < kMovableRows; ++i)
        page.movable << texts({T1[i], T2[i], T3[i], T4[i], T5[i]});
    // Copies of the lists are enough here: they hold the same box pointers and are only read.
    const QList<QList<QList<forms::TextBox *>>> kinds = {{T11, T12, T13, T14, T15},
                                                         {T21, T22, T23, T24, T25},
                                                         {T31, T32, T33, T34, T35},
                                                         {T41, T42, T43, T44, T45}};
    for (const auto &kind : kinds) {
        QList<QStringList> rows;
        for (int i = 0; i < kImmovableRows; ++i)
            rows << texts({kind[0][i], kind[1][i], kind[2][i], kind[3][i], kind[4][i]});
        page.immovable << rows;
    }
    page.otherImmovable = texts({T51, T52, T53, T54, T55});
    // No result is tested here, so a failed save keeps the page from turning only by throwing;
    // turnPage must stay after it.
    saveDeclarationAssets(m_nomId, page);
    turnPage<Nomination2>(this, m_nomId);
}

} // namespace seats_members
