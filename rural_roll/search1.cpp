#include "rural_roll/search1.h"

#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "rural_roll/votersearch.h"
#include "shell/backdrop.h"
#include "shell/globals.h"

#include <memory>

namespace rural_roll {

const QString search1::kSerialItem = QStringLiteral("vuqØekad");
const QString search1::kNameItem = QStringLiteral("ernkrk dk uke");

search1::search1() : Form(QStringLiteral("search1"))
{
    setWindowTitle(QStringLiteral("Search"));
    setOpenMaximized(true);

    // Created in the tab order: Combo1, Text1, ls1.
    Frame1 =
        new forms::Frame(this, QStringLiteral("Frame1"), QStringLiteral("oksVj dh tkudkjh ds fy,"));
    Frame1->setKrutiFont(true);
    Frame1->setGeometry(10, 6, 760, 110);
    Label1 = forms::krutiLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("fo\"k; pqfu;s"),
                               {20, 30, 200, 30});
    Combo1 = forms::krutiComboBox(Frame1, QStringLiteral("Combo1"), {230, 28, 300, 32});
    Label2 = forms::krutiLabel(Frame1, QStringLiteral("Label2"), QString(), {20, 68, 200, 30});
    Text1 = forms::krutiTextBox(Frame1, QStringLiteral("Text1"));
    Text1->setGeometry(230, 66, 300, 32);
    forms::storedIn({{Text1, ""}}); // a search

    ls1 = new forms::ListView(this, QStringLiteral("ls1"));
    ls1->setGeometry(10, 124, 1000, 460);
    ls1->setColumns({QStringLiteral("ftyk"), QStringLiteral("fodkl[k.M+"),
                     QStringLiteral("xzke iapk;r"), QStringLiteral("dksM"),
                     QStringLiteral("lfEefyr xzke"), QStringLiteral("ernku dsUnz dk uke"),
                     QStringLiteral("ernku LFky dk uke"), QStringLiteral("vuqØekad"),
                     QStringLiteral("okMZ Ø0 la0"),
                     QStringLiteral("irk ¼x`g Ø0@ekS0 ;fn dksbZ gks½"),
                     QStringLiteral("ernkrk dk uke"), QStringLiteral("ekrk@firk@ifr dk uke"),
                     QStringLiteral("fyax L=h@iq#\"k"), QStringLiteral("vk;q 1 tu0 05 dks")},
                    {110, 110, 120, 90, 140, 200, 200, 80, 100, 230, 150, 160, 110, 130});
    for (int c = 0; c < 14; ++c)
        ls1->setColumnKruti(c, true);
}

void search1::Form_Activate()
{
    Combo1->clear();
    Combo1->addItem(kSerialItem);
    Combo1->addItem(kNameItem);
}

void search1::Form_Unload(int &)
{
    shell::first_show();
}

void search1::Combo1_Click()
{
    Text1->setText(QString());
    if (Combo1->text() == kSerialItem) {
        st().key = QStringLiteral("b.sno");
        Text1->setFocus();
        Label2->setCaption(Combo1->text());
    } else if (Combo1->text() == kNameItem) {
        st().key = QStringLiteral("b.nm");
    }
}

// Every time the box is left the list is built afresh; no key chosen yet lists nothing. A
// search that fails leaves the list empty and says why.
void search1::Text1_LostFocus()
{
    ls1->clear();
    VoterSearch::Field field;
    if (st().key == QLatin1String("b.sno"))
        field = VoterSearch::Serial;
    else if (st().key == QLatin1String("b.nm"))
        field = VoterSearch::Name;
    else
        return;
    shell::connect();
    auto search = std::make_shared<VoterSearch>(field, Text1->text());
    // The first page is about a screen's rows, so the list shows at once; the view reads the
    // next, larger pages as it scrolls.
    ls1->setRowSource(
        [search, first = true]() mutable {
            const int limit = first ? VoterSearch::kFirstPageSize : VoterSearch::kPageSize;
            first = false;
            return search->nextPage(limit);
        },
        QStringLiteral("voters found"));
}

} // namespace rural_roll
