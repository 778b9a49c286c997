// The seat reservation window in each of its tiers and the gram panchayat seat details window,
// driven through their menu items and controls: layout per tier, the block list of the chosen
// district, saves with their message, refused saves, the apostrophe filter, the lists, the tier
// kept from the load, and close.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "seats_members/seat_details.h"
#include "seats_members/seat_res_det.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

#include <QApplication>

using seats_members::Seat_details;
using seats_members::Seat_Res_Det;

namespace {

QList<QStringList> tableRows(const QString &table, int columns)
{
    QList<QStringList> out;
    db::Statement s(QStringLiteral("SELECT * FROM ") + table);
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList r;
        for (int c = 0; c < columns; ++c)
            r << s.text(c);
        out << r;
    }
    return out;
}

QList<QStringList> listRows(forms::ListView *list)
{
    QList<QStringList> out;
    for (int r = 0; r < list->rowCount(); ++r)
        out << list->rowCells(r);
    return out;
}

} // namespace

class TestSeatWindows : public GuiTestBase
{
    Q_OBJECT

    void seed()
    {
        db::execute(
            QStringLiteral("INSERT INTO Dist VALUES (0, 'ik'), (5, 'vkxjk'), (12, 'eFkqjk')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 0, 'ik[k.M'), (3, 5, 'cjkSyh'), "
                                   "(4, 5, 'cksn'), (1, 12, 'cjkSyh')"));
    }

    Seat_Res_Det *openSeats(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Seat_Res_Det *>(window(QStringLiteral("Seat_Res_Det")));
        if (w)
            activate();
        return w;
    }
    Seat_details *openWards()
    {
        triggerAction(QStringLiteral("mmem1"));
        auto *w = static_cast<Seat_details *>(window(QStringLiteral("Seat_details")));
        if (w)
            activate();
        return w;
    }

    static void type(forms::TextBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(QString());
        QTest::keyClicks(box->editor(), text);
    }
    static void choose(forms::ComboBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(text);
    }

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        GuiTestBase::init();
        seed();
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // Each tier: its post caption, the boxes it uses, its list, its table.
    void tierSaves_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("post");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("pradhan") << "mgram"
                                 << "iz/kku xzke iapk;r"
                                 << "ls1"
                                 << "Pradhan_Gram"
                                 << QStringList{"vkxjk", "cjkSyh", "jkeiqj", "L=h", "2006"};
        QTest::newRow("kshetra member")
            << "mkmem"
            << "lnL; {ks«k iapk;r"
            << "ls1"
            << "KhetraPan_Mem" << QStringList{"vkxjk", "cjkSyh", "jkeiqj", "L=h", "2006"};
        QTest::newRow("zila member")
            << "mzilmem"
            << "lnL; ftyk iapk;r"
            << "ListView1"
            << "ZilaPan_Mem" << QStringList{"vkxjk", "jkeiqj", "L=h", "2006"};
        QTest::newRow("pramukh") << "mpram"
                                 << "izeq[k {ks«k iapk;r"
                                 << "ListView2"
                                 << "pramuk_khestra"
                                 << QStringList{"vkxjk", "cjkSyh", "L=h", "2006"};
    }
    void tierSaves()
    {
        QFETCH(QString, item);
        QFETCH(QString, post);
        QFETCH(QString, list);
        QFETCH(QString, table);
        QFETCH(QStringList, row);
        Seat_Res_Det *w = openSeats(item);
        QVERIFY(w);
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Seat Reservation Details"));
        QCOMPARE(w->Combo6->listCount(), 1);
        QCOMPARE(w->Combo6->list(0), post);
        QCOMPARE(w->Combo3->listCount(), 6);
        QCOMPARE(w->Combo3->text(), QString()); // no year preselected
        QCOMPARE(w->Combo4->listCount(), 8);    // the categories of a new database
        QCOMPARE(w->Combo1->listCount(), 3);
        for (forms::ListView *l : {w->ls1, w->ListView1, w->ListView2})
            QCOMPARE(!l->isHidden(), l->objectName() == list);
        auto *shown = w->findChild<forms::ListView *>(list);
        QCOMPARE(shown->columnCount(), row.size());
        const bool block = row.size() == 5 || table == QLatin1String("pramuk_khestra");
        const bool unit = table != QLatin1String("pramuk_khestra");
        QCOMPARE(!w->Combo2->isHidden(), block);
        QCOMPARE(!w->Text1->isHidden(), unit);

        choose(w->Combo1, QStringLiteral("vkxjk"));
        if (block)
            choose(w->Combo2, QStringLiteral("cjkSyh"));
        if (unit)
            type(w->Text1, QStringLiteral("jkeiqj"));
        choose(w->Combo4, QStringLiteral("L=h"));
        choose(w->Combo3, QStringLiteral("2006"));
        forms::clearShownMessages();
        w->Command6->click();
        w->Command6->click(); // the same seat again: a second row
        QCOMPARE(forms::shownTexts(), (QStringList{"Record Insert", "Record Insert"}));
        QCOMPARE(tableRows(table, row.size()), (QList<QStringList>{row, row}));
        QCOMPARE(listRows(shown), (QList<QStringList>{row, row}));
        QCOMPARE(w->Combo1->text(), QStringLiteral("vkxjk")); // inputs kept for the next seat
    }

    // Empty boxes are stored as empty texts; an apostrophe typed into a choice box is stored as
    // typed; one typed into the unit box becomes “ when the focus leaves it.
    void textsStoredAsTyped()
    {
        Seat_Res_Det *w = openSeats(QStringLiteral("mgram"));
        QVERIFY(w);
        type(w->Text1, QStringLiteral("jke'iqj"));
        choose(w->Combo4, QStringLiteral("vuq'lwfpr"));
        QCOMPARE(w->Text1->text(), QStringLiteral("jke“iqj"));
        w->Command6->click();
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record Insert"));
        QCOMPARE(tableRows(QStringLiteral("Pradhan_Gram"), 5),
                 (QList<QStringList>{{"", "", "jke“iqj", "vuq'lwfpr", ""}}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Pradhan_Gram WHERE dnm = '' AND "
                                           "tnm = '' AND yr = ''"))
                     .toInt(),
                 1); // not null
    }

    // The block box lists the blocks of the district in the district box each time it gets the
    // focus; a district that is not stored lists none (not those of district code 0).
    void blockListFollowsDistrict_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("seat reservation") << "mgram";
        QTest::newRow("seat details") << "mmem1";
    }
    void blockListFollowsDistrict()
    {
        QFETCH(QString, item);
        triggerAction(item);
        forms::Form *w = window(item == QLatin1String("mgram") ? QStringLiteral("Seat_Res_Det")
                                                               : QStringLiteral("Seat_details"));
        QVERIFY(w);
        activate();
        auto *district = w->findChild<forms::ComboBox *>(QStringLiteral("Combo1"));
        auto *block = w->findChild<forms::ComboBox *>(QStringLiteral("Combo2"));
        choose(district, QStringLiteral("vkxjk"));
        block->setFocus();
        QTRY_COMPARE(block->listCount(), 2);
        choose(district, QStringLiteral("eFkqjk"));
        block->setFocus();
        QTRY_COMPARE(block->listCount(), 1);
        QCOMPARE(block->list(0), QStringLiteral("cjkSyh"));
        choose(district, QStringLiteral("dkuiqj"));
        block->setFocus();
        QTRY_COMPARE(block->listCount(), 0);
    }

    // A refused insert says why instead of "Record Insert"; the window stays usable and the
    // list is refreshed all the same.
    void refusedSaveIsReported()
    {
        Seat_Res_Det *w = openSeats(QStringLiteral("mkmem"));
        QVERIFY(w);
        db::execute(QStringLiteral("INSERT INTO KhetraPan_Mem VALUES ('a','b','c','d','e')"));
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"),
                             QStringLiteral("KhetraPan_Mem"), QStringLiteral("no room"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(QStringLiteral("Record not saved: ")));
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("no room")));
        QCOMPARE(w->ls1->rowCount(), 1);
        QVERIFY(window(QStringLiteral("Seat_Res_Det")));
    }

    // A missing reference table leaves its box empty; the window still opens with the others.
    void opensWithoutCategories()
    {
        db::execute(QStringLiteral("DROP TABLE jati"));
        Seat_Res_Det *w = openSeats(QStringLiteral("mgram"));
        QVERIFY(w);
        QCOMPARE(w->Combo4->listCount(), 0);
        QCOMPARE(w->Combo1->listCount(), 3);
        QCOMPARE(w->Combo3->listCount(), 6);
    }

    // The window keeps the tier of its load: the item of another tier opens it afresh for that
    // tier, so the layout and the table saved to always agree.
    void anotherTierReloads()
    {
        Seat_Res_Det *w = openSeats(QStringLiteral("mgram"));
        QVERIFY(w);
        shell::pcode = QStringLiteral("5"); // another window set it; this one keeps its tier
        choose(w->Combo1, QStringLiteral("vkxjk"));
        w->Command6->click();
        QCOMPARE(tableRows(QStringLiteral("Pradhan_Gram"), 1).size(), 1);
        QCOMPARE(tableRows(QStringLiteral("pramuk_khestra"), 1).size(), 0);

        w = openSeats(QStringLiteral("mzilmem"));
        QVERIFY(w);
        QCOMPARE(w->tier(), QStringLiteral("4"));
        QVERIFY(w->Combo2->isHidden());
        QVERIFY(!w->ListView1->isHidden());
        QVERIFY(w->ls1->isHidden());
        QCOMPARE(w->Combo6->listCount(), 1);
        w->Command6->click();
        QCOMPARE(tableRows(QStringLiteral("ZilaPan_Mem"), 1).size(), 1);
        QVERIFY(!shell::first_visible());
        const QList<forms::Form *> open = forms::openForms();
        QCOMPARE(std::count_if(open.begin(), open.end(),
                               [](forms::Form *f) { return f->objectName() == "Seat_Res_Det"; }),
                 1);
    }

    void closeShowsBackdrop_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::newRow("seat reservation") << "mpram"
                                          << "Seat_Res_Det";
        QTest::newRow("seat details") << "mmem1"
                                      << "Seat_details";
    }
    void closeShowsBackdrop()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        triggerAction(item);
        forms::Form *w = window(name);
        QVERIFY(w);
        QVERIFY(!shell::first_visible());
        w->findChild<forms::CommandButton *>(QStringLiteral("Command1"))->click();
        QVERIFY(!window(name));
        QVERIFY(shell::first_visible());
    }

    // The ward seats: fifteen categories in ward order, the list empty until the gram panchayat
    // box gets the focus or a row is saved, then the rows of the district's block.
    void wardSeatsSaveAndList()
    {
        db::execute(QStringLiteral("INSERT INTO Ward_Member (yr, dnm, tnm, grampan, ward1) VALUES "
                                   "('2005', 'eFkqjk', 'cjkSyh', 'nwj', 'L=h')"));
        Seat_details *w = openWards();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Seat Details (for Performa-1)"));
        QCOMPARE(w->Combo6->list(0), QStringLiteral("lnL; xzke iapk;r"));
        QCOMPARE(w->ls1->columnCount(), 19);
        QCOMPARE(w->ls1->rowCount(), 0);
        QCOMPARE(w->wardBox(1)->objectName(), QStringLiteral("Combo5"));
        QCOMPARE(w->wardBox(15)->objectName(), QStringLiteral("Combo19"));
        for (int ward = 1; ward <= 15; ++ward)
            QCOMPARE(w->wardBox(ward)->listCount(), 8);

        choose(w->Combo1, QStringLiteral("vkxjk"));
        choose(w->Combo2, QStringLiteral("cjkSyh"));
        choose(w->Combo3, QStringLiteral("2007"));
        type(w->Text1, QStringLiteral("jke'iqj"));
        QStringList expected = {"vkxjk", "cjkSyh", "jke“iqj", "2007"};
        for (int ward = 1; ward <= 15; ++ward) {
            const QString category = ward == 9 ? QString() : QStringLiteral("c%1").arg(ward);
            choose(w->wardBox(ward), category);
            expected << category;
        }
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{"Record Insert"});
        const QList<QStringList> stored =
            tableRows(QStringLiteral("Ward_Member WHERE dnm = 'vkxjk'"), 19);
        QCOMPARE(stored.size(), 1);
        QStringList inColumnOrder = {expected[3], expected[0], expected[1], expected[2]};
        inColumnOrder << expected.mid(4);
        QCOMPARE(stored.first(), inColumnOrder);
        // Only this district's block, not the block of the same name in another district.
        QCOMPARE(listRows(w->ls1), QList<QStringList>{expected});

        w->Command6->click();
        QCOMPARE(w->ls1->rowCount(), 2);
        choose(w->Combo2, QStringLiteral("cksn"));
        type(w->Text1, QStringLiteral("x"));
        QTRY_COMPARE(w->ls1->rowCount(), 0);
    }

    void wardSeatsRefusedSave()
    {
        Seat_details *w = openWards();
        QVERIFY(w);
        db::execute(QStringLiteral("DROP TABLE Ward_Member"));
        forms::clearShownMessages();
        w->Command6->click();
        // The list refreshed after the save cannot be read either: it is not shown as empty
        // without a word.
        QCOMPARE(forms::shownTexts().size(), 2);
        QVERIFY(forms::shownTexts().first().startsWith(QStringLiteral("Record not saved: ")));
        QVERIFY(forms::shownTexts().last().startsWith(
            QStringLiteral("The seats of the block could not be read. ")));
        QVERIFY(window(QStringLiteral("Seat_details")));
    }
};

QTEST_MAIN(TestSeatWindows)
#include "tst_seat_windows.moc"
