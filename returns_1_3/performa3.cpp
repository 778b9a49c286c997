#include "performa3.h"

#include "db.h"
#include "geolists.h"
#include "globals.h"
#include "lookups.h"

namespace returns_1_3 {

namespace {

const QString kGramMember = QStringLiteral("lnL; xzke iapk;r");
const QString kGramHead = QStringLiteral("iz/kku xzke iapk;r");
const QString kKshetraMember = QStringLiteral("lnL; {ks\u00abk iapk;r");
const QString kZilaHead = QStringLiteral("iz/kku ftyk iapk;r");

// Label and box columns of the figure frames: the member side on the left, the head side (or
// the women) on the right.
constexpr int kLeftLabel = 10, kLeftBox = 280, kRightLabel = 480, kRightBox = 750;
constexpr int kLabelWidth = 260, kBoxWidth = 150, kRowHeight = 32;

} // namespace

Performa3::Performa3() : ReturnForm(QStringLiteral("Performa3"))
{
    setWindowTitle(QStringLiteral("Performa Details for-3(1,2,3)"));
    fmMain->setGeometry(0, 0, 1000, 690);
    Frame1 = new forms::Frame(fmMain, QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 5, 980, 625);
    Command6->setGeometry(620, 640, 110, 40);
    Command2->setGeometry(740, 640, 110, 40);
    Command1->setGeometry(860, 640, 110, 40);

    auto frame = [&](const QString &name, const QString &caption, int y, int height) {
        auto *f = new forms::Frame(Frame1, name, caption);
        f->setKrutiFont(true);
        f->setGeometry(10, y, 960, height);
        return f;
    };
    Frame3 = frame(QStringLiteral("Frame3"), QStringLiteral(" in o lhV dk fooj.k "), 10, 160);
    Label17 = label(Frame3, QStringLiteral("Label17"), QStringLiteral("o\"kZ"));
    Label17->setGeometry(10, 30, 150, kRowHeight);
    Combo4 = choiceBox(Frame3, QStringLiteral("Combo4"));
    Combo4->setGeometry(170, 30, 260, kRowHeight);
    Label2 = label(Frame3, QStringLiteral("Label2"), QStringLiteral("fooj.k"));
    Label2->setGeometry(480, 30, 150, kRowHeight);
    Combo3 = choiceBox(Frame3, QStringLiteral("Combo3"));
    Combo3->setGeometry(640, 30, 300, kRowHeight);
    Label14 = label(Frame3, QStringLiteral("Label14"), QStringLiteral("ftyk"));
    Label14->setGeometry(10, 72, 150, kRowHeight);
    Combo1 = choiceBox(Frame3, QStringLiteral("Combo1"));
    Combo1->setGeometry(170, 72, 260, kRowHeight);
    Label16 = label(Frame3, QStringLiteral("Label16"), QStringLiteral("fodkl[k.M+"));
    Label16->setGeometry(480, 72, 150, kRowHeight);
    Combo2 = choiceBox(Frame3, QStringLiteral("Combo2"));
    Combo2->setGeometry(640, 72, 300, kRowHeight);
    Label1 = label(Frame3, QStringLiteral("Label1"), QStringLiteral("xzke iapk;r dk uke"));
    Label1->setGeometry(10, 114, 150, kRowHeight);
    Combo6 = choiceBox(Frame3, QStringLiteral("Combo6"));
    Combo6->setGeometry(170, 114, 260, kRowHeight);

    auto box = [](forms::Frame *f, const QString &name, int x, int y, int width = kBoxWidth) {
        auto *t = new forms::TextBox(f, name);
        t->setGeometry(x, y, width, kRowHeight);
        return t;
    };
    // A frame of one row: a label and a box on each side.
    auto pairRow = [&](forms::Frame *f, forms::Label *&leftLabel, const QString &leftName,
                       const QString &leftCaption, forms::TextBox *&leftBox,
                       const QString &leftBoxName, forms::Label *&rightLabel,
                       const QString &rightName, const QString &rightCaption,
                       forms::TextBox *&rightBox, const QString &rightBoxName) {
        leftLabel = label(f, leftName, leftCaption);
        leftLabel->setGeometry(kLeftLabel, 22, kLabelWidth, kRowHeight);
        leftBox = box(f, leftBoxName, kLeftBox, 22);
        rightLabel = label(f, rightName, rightCaption);
        rightLabel->setGeometry(kRightLabel, 22, kLabelWidth, kRowHeight);
        rightBox = box(f, rightBoxName, kRightBox, 22);
    };

    int y = 175;
    Frame4 = frame(QStringLiteral("Frame4"), QStringLiteral(" fuokZpdksa dh la[;k "), y, 62);
    pairRow(Frame4, Label3, QStringLiteral("Label3"), QStringLiteral("dqy"), Text1,
            QStringLiteral("Text1"), Label4, QStringLiteral("Label4"), QStringLiteral("efgyk"),
            Text2, QStringLiteral("Text2"));
    y += 67;
    Frame5 = frame(QStringLiteral("Frame5"), QStringLiteral(" dqy in@LFkkuksa dh la[;k "), y, 62);
    pairRow(Frame5, Label19, QStringLiteral("Label19"), kGramMember, Text14,
            QStringLiteral("Text14"), Label18, QStringLiteral("Label18"), kGramHead, Text13,
            QStringLiteral("Text13"));
    y += 67;
    // Votes cast: the member side on the first row, the head side on the second, each with
    // its total and its women.
    Frame6 = frame(QStringLiteral("Frame6"), QStringLiteral(" Mkys x;s erksa dh la[;k "), y, 100);
    Label6 = label(Frame6, QStringLiteral("Label6"), kGramMember);
    Label6->setGeometry(kLeftLabel, 22, 250, kRowHeight);
    Label8 = label(Frame6, QStringLiteral("Label8"), QStringLiteral("dqy"));
    Label8->setGeometry(270, 22, 60, kRowHeight);
    Text3 = box(Frame6, QStringLiteral("Text3"), 340, 22, 120);
    Label9 = label(Frame6, QStringLiteral("Label9"), QStringLiteral("efgyk"));
    Label9->setGeometry(kRightLabel + 120, 22, 120, kRowHeight);
    Text4 = box(Frame6, QStringLiteral("Text4"), kRightBox, 22);
    Label5 = label(Frame6, QStringLiteral("Label5"), kGramHead);
    Label5->setGeometry(kLeftLabel, 60, 250, kRowHeight);
    Label7 = label(Frame6, QStringLiteral("Label7"), QStringLiteral("dqy"));
    Label7->setGeometry(270, 60, 60, kRowHeight);
    Text5 = box(Frame6, QStringLiteral("Text5"), 340, 60, 120);
    Label10 = label(Frame6, QStringLiteral("Label10"), QStringLiteral("efgyk"));
    Label10->setGeometry(kRightLabel + 120, 60, 120, kRowHeight);
    Text6 = box(Frame6, QStringLiteral("Text6"), kRightBox, 60);
    y += 105;
    Frame7 = frame(QStringLiteral("Frame7"), QStringLiteral(" voS/k erksa dh la[;k "), y, 62);
    pairRow(Frame7, Label12, QStringLiteral("Label12"), kGramMember, Text7, QStringLiteral("Text7"),
            Label11, QStringLiteral("Label11"), kGramHead, Text8, QStringLiteral("Text8"));
    y += 67;
    Frame8 = frame(QStringLiteral("Frame8"), QStringLiteral(" oS/k erksa dh la[;k "), y, 62);
    pairRow(Frame8, Label13, QStringLiteral("Label13"), kGramMember, Text10,
            QStringLiteral("Text10"), Label15, QStringLiteral("Label15"), kGramHead, Text9,
            QStringLiteral("Text9"));
    y += 67;
    Frame9 = frame(QStringLiteral("Frame9"), QStringLiteral(" erksa dk izfr'kr "), y, 62);
    pairRow(Frame9, Label20, QStringLiteral("Label20"), kGramMember, Text12,
            QStringLiteral("Text12"), Label21, QStringLiteral("Label21"), kGramHead, Text11,
            QStringLiteral("Text11"));

    QWidget *order[] = {Combo4, Combo3, Combo1, Combo2,   Combo6,   Text1,   Text2, Text14,
                        Text13, Text3,  Text4,  Text5,    Text6,    Text7,   Text8, Text10,
                        Text9,  Text12, Text11, Command6, Command2, Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    on(Command6, &forms::CommandButton::Click, &Performa3::Command6_Click);
    on(Combo1, &forms::ComboBox::GotFocus, &Performa3::Combo1_GotFocus);
    on(Combo2, &forms::ComboBox::GotFocus, &Performa3::Combo2_GotFocus);
    on(Combo6, &forms::ComboBox::GotFocus, &Performa3::Combo6_GotFocus);
    on(Combo2, &forms::ComboBox::LostFocus, &Performa3::Combo2_LostFocus);
    on(Combo6, &forms::ComboBox::LostFocus, &Performa3::Combo6_LostFocus);
    on(Text7, &forms::TextBox::Change, &Performa3::Text7_Change);
    on(Text8, &forms::TextBox::Change, &Performa3::Text8_Change);
}

bool Performa3::servesReturn() const
{
    const QString v = variant();
    return (v == QLatin1String("31") || v == QLatin1String("32") || v == QLatin1String("33")) &&
           (fixedMode() == QLatin1String("ad") || fixedMode() == QLatin1String("up"));
}

std::array<forms::TextBox *, kReturn3Figures> Performa3::figureBoxes() const
{
    return {Text1, Text2, Text14, Text13, Text3, Text4,  Text5,
            Text6, Text7, Text8,  Text10, Text9, Text12, Text11};
}

Return3Key Performa3::currentKey() const
{
    return {Combo4->text(), Combo1->text(), Combo2->text(), Combo6->text(), Combo3->text()};
}

void Performa3::Form_Load()
{
    fixVariant();
    Combo2->clear();
    Combo3->clear();
    Combo6->clear();
    fillYears(Combo4);
    forms::guard([] { shell::connect(); });
    fillDistricts(Combo1);
    for (forms::TextBox *b : figureBoxes())
        b->setText(QString());
    if (servesReturn()) {
        Combo3->addItem(groupOfPosts(variant()));
        applyLayout();
    }
    if (isVisible())
        Combo3->setFocus();
}

// Shows the boxes the return stores and names the sides of the figure frames.
void Performa3::applyLayout()
{
    const QString v = variant();
    const bool gram = v == QLatin1String("31");
    const bool heads = v == QLatin1String("33");
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Combo6, Label4, Text2, Label9, Text4,
                                                       Label10, Text6})
        w->setVisible(gram);
    if (!heads) { // 3(3) hides these labels and keeps their captions
        for (forms::Label *l : {Label5, Label11, Label15, Label18, Label21})
            l->setCaption(gram ? kGramHead : kZilaHead);
        for (forms::Label *l : {Label6, Label12, Label13, Label19, Label20})
            l->setCaption(gram ? kGramMember : kKshetraMember);
    }
    // 3(3) has the member side only, without row labels.
    for (QWidget *w : std::initializer_list<QWidget *>{
             Label3, Label5, Label6, Label7, Label8, Label12, Label13, Label19, Label20, Text5,
             Label11, Label15, Label18, Label21, Text8, Text9, Text11, Text13})
        w->setVisible(!heads);
    if (heads)
        Text3->setGeometry(kLeftBox, 22, kBoxWidth, kRowHeight);
}

void Performa3::Combo1_GotFocus()
{
    if (updateMode())
        fillStoredValues(Combo1, QStringLiteral("SELECT DISTINCT dnm FROM Performa3 "
                                                "WHERE city = 'N' ORDER BY dnm"));
}

void Performa3::Combo2_GotFocus()
{
    refillBlocks(Combo2, Combo1);
}

void Performa3::Combo6_GotFocus()
{
    Combo6->clear();
    try {
        const std::optional<int> dcd = geography::districtCode(Combo1->text());
        if (!dcd)
            return;
        const std::optional<int> tcd = geography::blockCode(*dcd, Combo2->text());
        if (tcd)
            geography::fillCombo(Combo6,
                                 geography::grampanNamesOfKind(*dcd, *tcd, QStringLiteral("N")));
    } catch (const db::Error &) {
    }
}

void Performa3::Combo2_LostFocus()
{
    if (variant() != QLatin1String("31"))
        loadRow(currentKey());
}

void Performa3::Combo6_LostFocus()
{
    if (variant() == QLatin1String("31"))
        loadRow(currentKey());
}

// Update mode, with the return's group of posts chosen: keeps the key, then copies the stored
// figures of the return into its boxes in column order. The invalid votes set the computed
// boxes, which the stored valid votes and percentages then replace. With no stored row the
// boxes keep what they hold.
void Performa3::loadRow(const Return3Key &key)
{
    if (!updateMode() || !servesReturn() || key.seatnm != groupOfPosts(variant()))
        return;
    Return3Key kept = key;
    if (variant() != QLatin1String("31"))
        kept.gnm = m_oldKey ? m_oldKey->gnm : QString();
    m_oldKey = kept;
    QVariantList row;
    try {
        row = storedReturn(return3Table(variant()), return3KeyValues(variant(), kept));
    } catch (const db::Error &) {
        return;
    }
    if (row.isEmpty())
        return;
    const auto boxes = figureBoxes();
    for (int i = 0; i < kReturn3Figures; ++i) {
        if (!storesFigure(variant(), i))
            continue;
        const QVariant &v = row.at(6 + i);
        boxes[i]->setText(i >= 12 ? v.toString() : db::numText(v.toDouble()));
    }
}

void Performa3::Text7_Change()
{
    Text10->setText(validVotesText(Text3->text(), Text7->text()));
    if (const std::optional<QString> p = turnoutText(Text3->text(), Text1->text()))
        Text12->setText(*p);
}

void Performa3::Text8_Change()
{
    Text9->setText(validVotesText(Text5->text(), Text8->text()));
    if (const std::optional<QString> p = turnoutText(Text5->text(), Text1->text()))
        Text11->setText(*p);
}

// Entry adds the row. Update replaces the rows of the key last loaded (they may have had
// other keys than the boxes now show) by the row of the boxes; without a row load since the
// last save it only adds the row, so that a stale key never deletes the row saved last.
// A refused save keeps what was typed; a stored one resets the window.
void Performa3::Command6_Click()
{
    if (!servesReturn()) {
        Form_Load();
        return;
    }
    const QString v = variant();
    const ReturnTable table = return3Table(v);
    Return3Figures figures;
    const auto boxes = figureBoxes();
    for (int i = 0; i < kReturn3Figures; ++i)
        figures[i] = boxes[i]->text();
    const QVariantList values = return3Values(v, currentKey(), figures);
    const bool replace = updateMode() && m_oldKey.has_value();
    const QVariantList keyValues = replace ? return3KeyValues(v, *m_oldKey) : QVariantList();
    if (saveReturn([&] { storeReturn(table, keyValues, values, replace); })) {
        m_oldKey.reset();
        Form_Load();
    }
}

} // namespace returns_1_3
