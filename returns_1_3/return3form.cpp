#include "returns_1_3/return3form.h"

#include "geography/lookups.h"
#include "platform/db/db.h"
#include "platform/forms/scaffold.h"

namespace returns_1_3 {

namespace {

// Label and box columns of the figure frames.
constexpr int kLeftLabel = 10, kLeftBox = 280, kRightLabel = 480, kRightBox = 750;
constexpr int kLabelWidth = 260, kBoxWidth = 150, kRowHeight = 32;

} // namespace

Return3Form::Return3Form(const QString &name, bool women) : ReturnForm(name)
{
    fmMain->setGeometry(0, 0, 1000, 690);
    Frame1 = new forms::Frame(fmMain, QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 5, 980, 625);
    placeButtons(620, 640);

    auto frame = [&](const QString &frameName, const QString &caption, int y, int height) {
        return forms::krutiFrame(Frame1, frameName, caption, {10, y, 960, height});
    };
    Frame3 = frame(QStringLiteral("Frame3"), QStringLiteral(" in o lhV dk fooj.k "), 10, 160);
    auto choice = [&](forms::Label *&l, const QString &labelName, const QString &caption,
                      forms::ComboBox *&box, const QString &boxName, int x, int y) {
        l = forms::krutiLabel(Frame3, labelName, caption, {x, y, 150, kRowHeight});
        box = forms::krutiChoiceBox(Frame3, boxName, {x + 160, y, x ? 300 : 260, kRowHeight});
    };
    choice(Label17, QStringLiteral("Label17"), QStringLiteral("o\"kZ"), Combo4,
           QStringLiteral("Combo4"), 0, 30);
    choice(Label2, QStringLiteral("Label2"), QStringLiteral("fooj.k"), Combo3,
           QStringLiteral("Combo3"), 480, 30);
    choice(Label14, QStringLiteral("Label14"), QStringLiteral("ftyk"), Combo1,
           QStringLiteral("Combo1"), 0, 72);
    choice(Label16, QStringLiteral("Label16"), QStringLiteral("fodkl[k.M+"), Combo2,
           QStringLiteral("Combo2"), 480, 72);
    choice(Label1, QStringLiteral("Label1"), QString(), Combo6, QStringLiteral("Combo6"), 0, 114);
    for (forms::Label *l : {Label17, Label14, Label1})
        l->move(10, l->y());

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
    auto pairRow = [&](forms::Frame *f, forms::Label *&leftLabel, const QString &leftName,
                       forms::TextBox *&leftBox, const QString &leftBoxName,
                       forms::Label *&rightLabel, const QString &rightName,
                       forms::TextBox *&rightBox, const QString &rightBoxName) {
        leftLabel = sideLabel(f, leftName, kLeftLabel, 22);
        leftBox = box(f, leftBoxName, kLeftBox, 22);
        rightLabel = sideLabel(f, rightName, kRightLabel, 22);
        rightBox = box(f, rightBoxName, kRightBox, 22);
    };

    int y = 175;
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
    Frame5 = frame(QStringLiteral("Frame5"), QStringLiteral(" dqy in@LFkkuksa dh la[;k "), y, 62);
    pairRow(Frame5, Label19, QStringLiteral("Label19"), Text14, QStringLiteral("Text14"), Label18,
            QStringLiteral("Label18"), Text13, QStringLiteral("Text13"));
    y += 67;
    if (women) {
        // Votes cast: the member side on the first row, the head side on the second, each
        // with its total and its women.
        Frame6 =
            frame(QStringLiteral("Frame6"), QStringLiteral(" Mkys x;s erksa dh la[;k "), y, 100);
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
        Frame6 =
            frame(QStringLiteral("Frame6"), QStringLiteral(" Mkys x;s erksa dh la[;k "), y, 62);
        pairRow(Frame6, Label6, QStringLiteral("Label6"), Text3, QStringLiteral("Text3"), Label5,
                QStringLiteral("Label5"), Text5, QStringLiteral("Text5"));
        y += 67;
    }
    Frame7 = frame(QStringLiteral("Frame7"), QStringLiteral(" voS/k erksa dh la[;k "), y, 62);
    pairRow(Frame7, Label12, QStringLiteral("Label12"), Text7, QStringLiteral("Text7"), Label11,
            QStringLiteral("Label11"), Text8, QStringLiteral("Text8"));
    y += 67;
    Frame8 = frame(QStringLiteral("Frame8"), QStringLiteral(" oS/k erksa dh la[;k "), y, 62);
    pairRow(Frame8, Label13, QStringLiteral("Label13"), Text10, QStringLiteral("Text10"), Label15,
            QStringLiteral("Label15"), Text9, QStringLiteral("Text9"));
    y += 67;
    Frame9 = frame(QStringLiteral("Frame9"), QStringLiteral(" erksa dk izfr'kr "), y, 62);
    pairRow(Frame9, Label20, QStringLiteral("Label20"), Text12, QStringLiteral("Text12"), Label21,
            QStringLiteral("Label21"), Text11, QStringLiteral("Text11"));

    QList<QWidget *> order{Combo4, Combo3, Combo1, Combo2,   Combo6,   Text1,   Text2, Text14,
                           Text13, Text3,  Text4,  Text5,    Text6,    Text7,   Text8, Text10,
                           Text9,  Text12, Text11, Command6, Command2, Command1};
    order.removeAll(nullptr);
    forms::setTabChain(order);
    // The window opens where its tab order starts (the buttons, made first, would take it).
    Combo4->setFocus();
}

bool Return3Form::loadedFor(const QStringList &returns) const
{
    return returns.contains(variant()) &&
           (fixedMode() == QLatin1String("ad") || fixedMode() == QLatin1String("up"));
}

std::array<forms::TextBox *, kReturn3Figures> Return3Form::figureBoxes() const
{
    return {Text1, Text2, Text14, Text13, Text3, Text4,  Text5,
            Text6, Text7, Text8,  Text10, Text9, Text12, Text11};
}

Return3Key Return3Form::currentKey() const
{
    return {Combo4->text(), Combo1->text(), Combo2->text(), Combo6->text(), Combo3->text()};
}

void Return3Form::clearFigures()
{
    for (forms::TextBox *b : figureBoxes()) {
        if (b)
            b->setText(QString());
    }
}

// Setting the invalid votes computes valid votes and turnout, which the stored ones then
// replace, so the boxes end with the stored values.
void Return3Form::showStoredRow(const QVariantList &row)
{
    if (row.size() < 6 + kReturn3Figures)
        return;
    const auto boxes = figureBoxes();
    for (int i = 0; i < kReturn3Figures; ++i) {
        if (!boxes[i] || !storesFigure(variant(), i))
            continue;
        const QVariant &v = row.at(6 + i);
        boxes[i]->setText(i >= 12 ? v.toString() : db::numText(v.toDouble()));
    }
}

bool Return3Form::saveRow(const QVariantList &keyValues, bool replace)
{
    Return3Figures figures;
    const auto boxes = figureBoxes();
    for (int i = 0; i < kReturn3Figures; ++i)
        figures[i] = boxes[i] ? boxes[i]->text() : QString();
    return saveReturn([&] {
        const QVariantList values = return3Values(variant(), currentKey(), figures);
        storeReturn(return3Table(variant()), keyValues, values, replace);
    });
}

void Return3Form::fillBodies(const QString &city)
{
    Combo6->clear();
    try {
        const std::optional<int> dcd = geography::districtCode(Combo1->text());
        if (!dcd)
            return;
        if (const std::optional<int> tcd = geography::blockCode(*dcd, Combo2->text()))
            forms::fillCombo(Combo6, geography::grampanNamesOfKind(*dcd, *tcd, city));
    } catch (const db::Error &) {
    }
}

void Return3Form::setSideCaptions(const QString &left, const QString &right)
{
    for (forms::Label *l : {Label6, Label12, Label13, Label19, Label20})
        l->setCaption(left);
    for (forms::Label *l : {Label5, Label11, Label15, Label18, Label21})
        l->setCaption(right);
}

void Return3Form::alignVotesCast()
{
    Text3->setGeometry(kLeftBox, Text3->y(), kBoxWidth, kRowHeight);
}

void Return3Form::Text7_Change()
{
    Text10->setText(validVotesText(Text3->text(), Text7->text()));
    if (const std::optional<QString> p = turnoutText(Text3->text(), Text1->text()))
        Text12->setText(*p);
}

void Return3Form::Text8_Change()
{
    Text9->setText(validVotesText(Text5->text(), Text8->text()));
    if (const std::optional<QString> p = turnoutText(Text5->text(), Text1->text()))
        Text11->setText(*p);
}

} // namespace returns_1_3
