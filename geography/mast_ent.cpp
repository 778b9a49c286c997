#include "geography/mast_ent.h"

#include "geography/geolists.h"
#include "geography/lookups.h"
#include "geography/units.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "shell/backdrop.h"
#include "shell/filters.h"
#include "shell/globals.h"

namespace geography {

namespace {
const QString kGrampanName = QStringLiteral("xzke iapk;r dk uke");
const QString kUrbanBodyName = QStringLiteral("uxj fudk; dk uke");
} // namespace

Mast_Ent::Mast_Ent() : WorkForm(QStringLiteral("Mast_Ent"))
{
    setWindowTitle(QStringLiteral("Master Entry For Zila, Vikas Khand and Gram Panchyat"));
    setOpenMaximized(true);

    fmMain = forms::contentFrame(this, 780, 560);

    Frame1 = forms::krutiFrame(fmMain, QStringLiteral("Frame1"), QStringLiteral(" fodYi pqusa "),
                               {20, 8, 740, 70});
    // Option1 to Option4, left to right.
    const QStringList captions = {QStringLiteral("ftyk"), QStringLiteral("fodkl[k.M+"),
                                  QStringLiteral("xzke iapk;r"), QStringLiteral("uxj fudk;")};
    QList<forms::OptionButton *> options;
    for (int i = 0; i < captions.size(); ++i)
        options << forms::krutiOption(Frame1, QStringLiteral("Option%1").arg(i + 1), captions.at(i),
                                      {30 + i * 180, 28, 170, 30});
    Option1 = options.at(0);
    Option2 = options.at(1);
    Option3 = options.at(2);
    Option4 = options.at(3);

    Frame2 = forms::krutiFrame(fmMain, QStringLiteral("Frame2"), {}, {20, 86, 740, 210});
    const auto label = [this](const QString &name, const QString &caption, int y) {
        return forms::krutiLabel(Frame2, name, caption, {20, y, 220, 30});
    };
    // Created in the focus order: Text1, Combo1, Text2, Combo2, Text3, Command1, Command2.
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("ftys dk uke"), 30);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("fodkl[k.M+ dk uke"), 72);
    Label3 = label(QStringLiteral("Label3"), kGrampanName, 114);
    const auto list = forms::ComboBox::DropdownList;
    Text1 = forms::krutiTextBox(Frame2, QStringLiteral("Text1"), {250, 28, 460, 32});
    Combo1 = forms::krutiComboBox(Frame2, QStringLiteral("Combo1"), list, {250, 28, 460, 32});
    Text2 = forms::krutiTextBox(Frame2, QStringLiteral("Text2"), {250, 70, 460, 32});
    Combo2 = forms::krutiComboBox(Frame2, QStringLiteral("Combo2"), list, {250, 70, 460, 32});
    Text3 = forms::krutiTextBox(Frame2, QStringLiteral("Text3"), {250, 112, 460, 32});
    // The district box only names the district the list shows: districts are added elsewhere.
    forms::storedIn({{Text1, ""}, {Text2, "Tah.tnm"}, {Text3, "Grampan.grampan"}});
    Command1 = forms::krutiButton(Frame2, QStringLiteral("Command1"), QStringLiteral("lso"),
                                  {250, 160, 120, 36});
    Command2 = forms::krutiButton(Frame2, QStringLiteral("Command2"), QStringLiteral("Dykst"),
                                  {390, 160, 120, 36});

    ls1 = forms::krutiList(fmMain, QStringLiteral("ls1"), {20, 306, 740, 244},
                           {QStringLiteral("ftyk"), QStringLiteral("fodkl[k.M+"),
                            QStringLiteral("xzke iapk;r@uxj fudk;")},
                           {200, 240, 280});
}

void Mast_Ent::Form_Load()
{
    shell::connect();
    Text1->setText(QString());
    Text2->setText(QString());
    Text3->setText(QString());
}

// Every activation returns the window to the district option: the option group takes the focus
// and an option button that gets the focus becomes the chosen one.
void Mast_Ent::Form_Activate()
{
    Option1->setFocus();
    if (!Option1->value())
        Option1->setValue(true);
}

void Mast_Ent::showRows(bool combo1, bool text1, bool combo2, bool text2, bool row3)
{
    Label1->setVisible(true);
    Combo1->setVisible(combo1);
    Text1->setVisible(text1);
    Label2->setVisible(combo2 || text2);
    Combo2->setVisible(combo2);
    Text2->setVisible(text2);
    Label3->setVisible(row3);
    Text3->setVisible(row3);
}

void Mast_Ent::Option1_Click()
{
    showRows(false, true, false, false, false);
    Frame2->setCaption(Option1->caption());
    Text1->setFocus();
}

void Mast_Ent::Option2_Click()
{
    showRows(true, false, false, true, false);
    Frame2->setCaption(Option2->caption());
}

void Mast_Ent::Option3_Click()
{
    showRows(true, false, true, false, true);
    Label3->setCaption(kGrampanName);
    Frame2->setCaption(Option3->caption());
}

void Mast_Ent::Option4_Click()
{
    showRows(true, false, true, false, true);
    Label3->setCaption(kUrbanBodyName);
    Frame2->setCaption(Option4->caption());
}

void Mast_Ent::Combo1_GotFocus()
{
    forms::fillCombo(Combo1, districtNames());
}

void Mast_Ent::Combo1_Click()
{
    st().dist_code = districtCode(Combo1->text());
    forms::fillCombo(Combo2, st().dist_code ? blockNames(*st().dist_code) : QStringList());
    if (Option2->value())
        Text2->setFocus();
    else
        Combo2->setFocus();
    clear1();
}

void Mast_Ent::Combo2_LostFocus()
{
    Text3->setFocus();
}

void Mast_Ent::Text1_LostFocus()
{
    Text1->setText(shell::closingQuotes(Text1->text()));
    clear1();
}

void Mast_Ent::Text2_LostFocus()
{
    Text2->setText(shell::closingQuotes(Text2->text()));
}

void Mast_Ent::Text3_LostFocus()
{
    Text3->setText(shell::closingQuotes(Text3->text()));
    Command1->setFocus();
}

void Mast_Ent::Command1_Click()
{
    // A save that is refused says why and keeps what was typed; after a save the window lists
    // the district again and empties its boxes, keeping the option and the choices.
    bool done = false;
    forms::guard([&] { done = save(); });
    if (done) {
        clear1();
        Form_Load();
    }
}

bool Mast_Ent::save()
{
    if (Option1->value()) {
        forms::MsgBox(QStringLiteral("New districts are added through Nagar Nigam/Palika, "
                                     "Master, New District."));
        return true;
    }
    if (!Option2->value() && !Option3->value() && !Option4->value())
        return true;

    // Boxes are checked top to bottom; the district is looked up again from its box.
    const std::optional<int> dcd = chosenDistrictCode(Combo1);
    if (!dcd)
        return false;
    if (Option2->value()) {
        Text2->setText(shell::closingQuotes(Text2->text()));
        if (!nameGiven(Text2, QStringLiteral("Block Name Can't be blank")))
            return false;
        addBlock(*dcd, Text2->text());
        forms::MsgBox(QStringLiteral("Record Insert"));
        return true;
    }

    const std::optional<int> tcd = chosenBlockCode(Combo2, *dcd);
    if (!tcd)
        return false;
    Text3->setText(shell::closingQuotes(Text3->text()));
    if (!nameGiven(Text3, Option3->value() ? QStringLiteral("Gram Panchayat Name Can't be blank")
                                           : QStringLiteral("Nagar Nikaya Name Can't be blank")))
        return false;
    // Urban bodies take the number the next gram panchayat of the block would take.
    addGrampan(*dcd, *tcd, Text3->text(),
               Option4->value() ? QStringLiteral("Y") : QStringLiteral("N"));
    forms::MsgBox(QStringLiteral("Record Saved"));
    return true;
}

// The list: the gram panchayats (or, under the urban body option, the urban bodies) of the
// district named in the district box, through the view Mast_view.
void Mast_Ent::clear1()
{
    ls1->clear();
    const QString district = Option1->value() ? Text1->text() : Combo1->text();
    forms::fillList(ls1, gramPanchayatListOf(district, Option4->value() ? QStringLiteral("Y")
                                                                        : QStringLiteral("N")));
}

} // namespace geography
