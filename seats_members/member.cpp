/*
 * Collects one person's particulars in a single window and stores them as one row on Save. The
 * constructor lays out the boxes and option pairs, and Form_Load fills the lists that do not hang
 * on another choice. Leaving the district box finds its code and lists its blocks; leaving the
 * block box does the same for the panchayats, so the two run in that order and share m_dcd and
 * m_tcd. Save turns the pairs into m_answers, checks the age and the look-ups, finds the seat from
 * the codes and passes a MemberRecord to saveMember.
 */
#include "seats_members/member.h"

#include "geography/lookups.h"
#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "seats_members/mem_det.h"
#include "seats_members/seatrules.h"
#include "shell/backdrop.h"
#include "shell/filters.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace seats_members {

namespace {

// The captions of a pair that brings none of its own: kYes goes on the first option, which is
// stored as 1, and kNo on the second, stored as 0.
const QString kYes = QStringLiteral("gkW");
const QString kNo = QStringLiteral("ugha");

// The thirteen pairs in stored order: frame, label caption, captions of the two options.
struct PairSpec
{
    const char *frame;
    const char *label;
    // Null in both captions means the pair is a plain yes/no one and takes kYes and kNo.
    const char *first;
    const char *second;
};
// The index of a row is the index of its answer in MemberAnswers, and saveMember binds the answers
// to their columns by that index. A row moved here alone would put its answer into another column.
constexpr std::array<PairSpec, kAnswers> kPairs = {{
    {"Frame6", "cPpksa dh la[;k", "02 rd", "02 ls vf/kd"},
    {"Frame9", "cPpksa dh f'k{kk ij O;;", nullptr, nullptr},
    {"Frame10", "D;k iSu dkMZ gSa", nullptr, nullptr},
    {"Frame7", "vk;dj Hkqxrku yfEcr", nullptr, nullptr},
    {"Frame11", "py vpy lEifRr dk fooj.k fn;k gSa", nullptr, nullptr},
    {"Frame8", "D;k vk;dj ls fHkUu ljdkjh cdk;knkj gSa", nullptr, nullptr},
    {"Frame12", "lwpuk izLrqr dh gSa", nullptr, nullptr},
    {"Frame13", "vkijkf/kd xfrfo/k;ksa esa fyIr gSa", nullptr, nullptr},
    {"Frame14", "'kiFk i\xc2\xabk izLrqr fd;k gSa", nullptr, nullptr},
    {"Frame15", "nks\"k fl)@nf.Mr", nullptr, nullptr},
    {"Frame16", "nks\"k@vkjksi eqDr", nullptr, nullptr},
    {"Frame17", "U;k;y; esa yfEcr izdj.k", nullptr, nullptr},
    {"Frame18", "D;k dkjkokl@n.M+ izkIr gSa", nullptr, nullptr},
}};

// Keeps the choice of a list box that is filled afresh, when the item is still there.
void refill(forms::ComboBox *box, const QStringList &items)
{
    // Read before the fill, because the choice belongs to the list that is about to be replaced.
    const QString chosen = box->text();
    forms::fillCombo(box, items);
    if (!chosen.isEmpty())
        box->setText(chosen);
}

} // namespace

// The chosen text itself goes into member_details.edu, not a code, so a wording changed here makes
// new rows differ from those already stored.
QStringList educationItems()
{
    return {QStringLiteral("fuj{kj"),   QStringLiteral("lk{kj"),      QStringLiteral("d{kk 8"),
            QStringLiteral("gkbZLdwy"), QStringLiteral("b.VjehfM,V"), QStringLiteral("Lukrd vkfn")};
}

Member::Member() : WorkForm(QStringLiteral("Member"))
{
    setWindowTitle(QStringLiteral("Member Details"));

    fmMain = forms::contentFrame(this, 1000, 730);

    Frame1 = forms::krutiFrame(fmMain, QStringLiteral("Frame1"),
                               QStringLiteral(" in o lhV dk fooj.k "), {10, 4, 980, 150});
    Frame3 = forms::krutiFrame(fmMain, QStringLiteral("Frame3"),
                               QStringLiteral(" O;fDrxr o ikfjokfjd fooj.k "), {10, 158, 980, 300});
    Frame4 =
        forms::krutiFrame(fmMain, QStringLiteral("Frame4"),
                          QStringLiteral(" vkijkf/kd xfrfof/k;ksa dk fooj.k "), {10, 462, 980, 96});
    Frame5 =
        forms::krutiFrame(fmMain, QStringLiteral("Frame5"),
                          QStringLiteral(" vkijkf/kd xfrfof/k;ksa ds QyLo#i "), {10, 562, 980, 96});

    // Boxes in rows of three, in the order they are made; each box is followed by its label.
    int labelNo = 1;
    int cell = 0; // of the frame being filled
    // Places a box in the next free cell, counted from 0 and three to a row. Cell 4 is the second
    // of the second row: x is 325 and y is 68, so its label starts at 335 and its box at 460. The
    // frame is the parent of the box, so cell must be set back to 0 when the boxes of another
    // frame begin.
    const auto place = [&labelNo, &cell](auto *box, const QString &caption) {
        const int x = cell % 3 * 325;
        const int y = 28 + cell / 3 * 40;
        ++cell;
        forms::krutiLabel(box->parentWidget(), QStringLiteral("Label%1").arg(labelNo++), caption,
                          {10 + x, y, 125, 30});
        box->setGeometry(135 + x, y, 180, 32);
        return box;
    };
    const auto list = [&place](QWidget *parent, const QString &name, const QString &caption) {
        auto *c = new forms::ComboBox(parent, name, forms::ComboBox::DropdownList);
        c->setKrutiFont(true);
        return place(c, caption);
    };
    const auto text = [&place](QWidget *parent, const QString &name, const QString &caption,
                               int maxLength) {
        forms::TextBox *t = forms::krutiTextBox(parent, name);
        t->setMaxLength(maxLength);
        return place(t, caption);
    };

    Combo6 = list(Frame1, QStringLiteral("Combo6"), QStringLiteral("in dk uke"));
    Combo1 = list(Frame1, QStringLiteral("Combo1"), QStringLiteral("ftyk"));
    Combo2 = list(Frame1, QStringLiteral("Combo2"), QStringLiteral("fodkl[k.M+"));
    Combo3 = list(Frame1, QStringLiteral("Combo3"), QStringLiteral("xzke@{ks\u00abk iapk;r"));
    Combo8 = text(Frame1, QStringLiteral("Combo8"), QStringLiteral("lfEefyr xzke"), 100);
    // The width of seat_details.wno.
    Combo9 = text(Frame1, QStringLiteral("Combo9"), QStringLiteral("okMZ dze la[;k"), 10);
    Combo11 = list(Frame1, QStringLiteral("Combo11"), QStringLiteral("o\"kZ"));

    // Only the cell starts again for the new frame. labelNo runs on so that no two labels share a
    // name: Label1 to Label7 are in Frame1, Label8 to Label16 here, and the pairs take Label17 to
    // Label29.
    cell = 0;
    Text5 = text(Frame3, QStringLiteral("Text5"), QStringLiteral("uke"), 50);
    Text6 = text(Frame3, QStringLiteral("Text6"), QStringLiteral("firk@ifr dk uke"), 50);
    Combo4 = list(Frame3, QStringLiteral("Combo4"), QStringLiteral("fyax\u00bcL=h@iq#\"k\u00bd"));
    Text8 = text(Frame3, QStringLiteral("Text8"), QStringLiteral("vk;q"), 6);
    Combo5 = list(Frame3, QStringLiteral("Combo5"), QStringLiteral("vkjf{kr oxZ"));
    Combo7 = list(Frame3, QStringLiteral("Combo7"), QStringLiteral("tkfr"));
    Combo10 = list(Frame3, QStringLiteral("Combo10"), QStringLiteral("f'k{kk"));
    Text7 = text(Frame3, QStringLiteral("Text7"), QStringLiteral("vk; \u00bcokfZ\"kd #0 esa\u00bd"),
                 30);
    Text1 = text(Frame3, QStringLiteral("Text1"), QStringLiteral("vk; dk lzksr"), 100);
    // The village and ward boxes only find the ward seat whose number is stored.
    forms::storedIn({{Combo8, ""},
                     {Combo9, ""},
                     {Text5, "member_details.name"},
                     {Text6, "member_details.fh_name"},
                     {Text8, "member_details.age"},
                     {Text7, "member_details.income"},
                     {Text1, "member_details.inc_src"}});

    // The option pairs: six in the personal details (two rows of three), three in the details
    // and four in the consequences of criminal activities.
    for (int i = 0; i < kAnswers; ++i) {
        // The pairs in Frame3 start at 150, below the third row of boxes, which ends at 140. Pair
        // 4, for example, is the second of the second row and stands at x 335, y 222; it ends at
        // 290, just inside the frame's height of 300.
        const PairSpec &p = kPairs[i];
        QWidget *parent = i < 6 ? Frame3 : (i < 9 ? Frame4 : Frame5);
        QRect r;
        if (i < 6)
            r = QRect(10 + (i % 3) * 325, 150 + (i / 3) * 72, 315, 68);
        else if (i < 9)
            r = QRect(10 + (i - 6) * 325, 22, 315, 68);
        else
            r = QRect(10 + (i - 9) * 243, 22, 235, 68);
        forms::Frame *f = forms::frameAt(parent, QString::fromLatin1(p.frame), r);
        // The label is read as UTF-8 because the one of Frame14 holds a two-byte character; read
        // as Latin-1 it would turn into two glyphs. The other captions of the table are plain
        // ASCII.
        forms::krutiLabel(f, QStringLiteral("Label%1").arg(labelNo++), QString::fromUtf8(p.label),
                          {8, 4, r.width() - 16, 28});
        for (int k = 0; k < 2; ++k) {
            const char *own = k == 0 ? p.first : p.second;
            // The two options of a pair lie side by side in m_options, as option() expects. The
            // second option of answer 6 has index 13 and is named O14, since the names count from
            // 1.
            m_options[2 * i + k] =
                forms::krutiOption(f, QStringLiteral("O%1").arg(2 * i + k + 1),
                                   own ? QString::fromLatin1(own) : (k == 0 ? kYes : kNo),
                                   {8 + k * (r.width() / 2), 34, r.width() / 2 - 12, 28});
        }
    }

    const auto button = [this](const QString &name, const QString &caption, int x) {
        return forms::krutiButton(fmMain, name, caption, {x, 670, 120, 40});
    };
    Command6 = button(QStringLiteral("Command6"), QStringLiteral("lso"), 610);
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("MhVsy"), 740);
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("Dykst"), 870);
}

void Member::Form_Load()
{
    forms::guard([] { shell::connect(); });
    forms::fillCombo(Combo4, {QStringLiteral("iq0"), QStringLiteral("L=h")});
    Combo4->setText(QStringLiteral("iq0"));
    forms::fillCombo(Combo10, educationItems());
    forms::fillCombo(Combo11, seatYears());
    // Each list from the database stands alone: one that fails stays empty and says why.
    forms::refillCombo(Combo5, categoryRows);
    forms::refillCombo(Combo6, postNames);
    forms::refillCombo(Combo1, geography::districtNames);
    forms::refillCombo(Combo7, casteNames);
}

void Member::Combo1_LostFocus()
{
    Combo2->clear();
    // The flag is set anew on each run, so a failed read blocks the save only until the district
    // box is left again with a read that succeeds. A name that matches no district is not a
    // failure and does not set it.
    m_districtUnread = !forms::readOrTell(QStringLiteral("The blocks of the district"), [&] {
        if (const std::optional<int> dcd = geography::districtCode(Combo1->text()))
            m_dcd = dcd;
        // Until a first district has been found there is no code to ask with, and the block list
        // stays empty.
        if (m_dcd)
            forms::fillCombo(Combo2, geography::blockNames(*m_dcd));
    });
    if (m_districtUnread)
        Combo2->clear();
}

void Member::Combo2_LostFocus()
{
    Combo3->clear();
    // Works as for the district: true only when the reading itself failed. With no district code
    // yet nothing is asked, which counts as read.
    m_blockUnread = !forms::readOrTell(QStringLiteral("The gram panchayats of the block"), [&] {
        // The block of that name within the chosen district: block names repeat across
        // districts.
        if (m_dcd) {
            if (const std::optional<int> tcd = geography::blockCode(*m_dcd, Combo2->text()))
                m_tcd = tcd;
        }
        // Both codes are needed, because panchayatNames looks for the block within its district.
        if (m_dcd && m_tcd)
            forms::fillCombo(Combo3, panchayatNames(*m_dcd, *m_tcd));
    });
    if (m_blockUnread)
        Combo3->clear();
}

void Member::Combo5_GotFocus()
{
    // Form_Load fills this box from categoryRows, but each entry into it lists categoryNames
    // instead. refill puts the choice already made back; if the reading fails the list is emptied.
    if (!forms::readOrTell(QStringLiteral("The reserved categories"),
                           [&] { refill(Combo5, categoryNames()); }))
        Combo5->clear();
}

void Member::Text1_LostFocus()
{
    Text1->setText(shell::closingQuotes(Text1->text()));
}

void Member::Text5_LostFocus()
{
    Text5->setText(shell::closingQuotes(Text5->text()));
}

void Member::Text6_LostFocus()
{
    Text6->setText(shell::closingQuotes(Text6->text()));
}

void Member::RADIO()
{
    // A pair with neither option chosen keeps its former answer. At first that is none, stored as
    // null, except for the last pair, which starts at 0 and so is stored as 0 when left alone.
    for (int i = 0; i < kAnswers; ++i)
        m_answers[i] =
            pairAnswer(option(i, true)->value(), option(i, false)->value(), m_answers[i]);
}

void Member::Command6_Click()
{
    RADIO();
    QVariant age;
    try {
        // The age is checked before the seat is looked up, so a mistyped figure is reported first
        // and the cursor goes back to its box. A blank box passes and gives a null age.
        age = memberAge(Text8->text());
    } catch (const db::Error &e) {
        forms::MsgBox(QStringLiteral("Record not saved: ") + e.message());
        Text8->setFocus();
        return;
    }
    // When both reads failed the cursor goes to the district, since the blocks are listed from its
    // code. Leaving the box runs the look-up again and can lift the refusal.
    if (m_districtUnread || m_blockUnread) {
        forms::MsgBox(QStringLiteral("Record not saved: the district and block chosen could not "
                                     "be read, so the seat is not known. Choose them again."));
        (m_districtUnread ? Combo1 : Combo2)->setFocus();
        return;
    }
    MemberRecord r;
    // A seat or caste code that could not be read is not stored as none (or as the caste
    // before): the save is refused.
    try {
        // A seat that is simply not there is no error: seatNumber gives an empty text, and the
        // member is stored without a seat. Only a failed query stops the save.
        r.seatSno = seatNumber(m_dcd, m_tcd, Combo3->text(), Combo9->text());
        if (const std::optional<int> code = casteCode(Combo7->text()))
            m_casteCode = code;
    } catch (const db::Error &e) {
        forms::MsgBox(QStringLiteral("Record not saved: ") + e.message());
        return;
    }
    r.name = Text5->text();
    r.fhName = Text6->text();
    r.sex = Combo4->text();
    r.age = age;
    r.catNm = Combo5->text();
    r.caste = Combo7->text();
    r.edu = Combo10->text();
    r.income = Text7->text();
    r.answers = m_answers;
    r.incSrc = Text1->text();
    r.yr = Combo11->text();
    // A refused save keeps what was typed; a stored one empties the boxes, and the clerk goes on
    // in the first, where the next member starts.
    if (shell::saveRecord(
            this, [&] { saveMember(r); }, QStringLiteral("Record Saved"))) {
        clear();
        Combo1->setFocus();
    }
}

void Member::Command2_Click()
{
    forms::show<mem_det>();
    unload();
    // Closing this window brought the backdrop forward; the list goes back in front of it.
    forms::show<mem_det>();
}

void Member::Command1_Click()
{
    shell::first_show();
    unload();
}

void Member::clear()
{
    // Combo11 is not among the boxes emptied, so the year chosen stays for the next member.
    for (forms::ComboBox *box : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7})
        box->setListIndex(-1);
    Combo8->setText(QString());
    Combo9->setText(QString());
    Combo10->setListIndex(-1);
    for (forms::TextBox *box : {Text1, Text5, Text6, Text7, Text8})
        box->setText(QString());
}

} // namespace seats_members
