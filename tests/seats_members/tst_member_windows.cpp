// The member particulars window and the members list, shown by name as the program shows
// windows no menu item opens: the lists of the load, the district, block and panchayat
// cascade, the save with its answers and seat number, refused saves, Detail and Close; and the
// rules of the answers and the age that the save relies on.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "seats_members/mem_det.h"
#include "seats_members/member.h"
#include "seats_members/memberrules.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/registry.h"
#include "tests/common/guitestbase.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using seats_members::mem_det;
using seats_members::Member;

namespace {

// The stored member rows, every column as text ("<null>" for a null).
QList<QStringList> memberRows()
{
    QList<QStringList> out;
    db::Statement s(QStringLiteral("SELECT * FROM member_details ORDER BY sno"));
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList r;
        for (int c = 0; c < 25; ++c)
            r << (s.isNull(c) ? QStringLiteral("<null>") : s.text(c));
        out << r;
    }
    return out;
}

} // namespace

class TestMemberWindows : public GuiTestBase
{
    Q_OBJECT

    void seed()
    {
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (12, 'eFkqjk')"));
        // The block name cjkSyh is used in both districts.
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh'), (4, 5, 'cksn'), "
                                   "(1, 12, 'cjkSyh')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'jkeiqj', 'N'), "
                                   "(5, 3, 2, 'lhrkiqj', 'N'), (12, 1, 1, 'xksoZ)u', 'N')"));
        db::execute(QStringLiteral("INSERT INTO seat_details VALUES "
                                   "(12, 5, 3, 'jkeiqj', '5', 2, 'jkeiqj, fdjkoyh')"));
        db::execute(QStringLiteral("INSERT INTO s_jati VALUES (1, 'tkVo'), (2, 'ekS;Z')"));
    }

    Member *openMember()
    {
        shell::showWindow(QStringLiteral("Member"));
        auto *w = qobject_cast<Member *>(window(QStringLiteral("Member")));
        if (w)
            activate();
        return w;
    }
    // Picks an item and leaves the box, as the user does.
    static void pickAndLeave(forms::ComboBox *box, const QString &text, QWidget *next)
    {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->setText(text);
        forms::setFocus(next);
        QTRY_VERIFY(next->hasFocus());
    }
    static void type(forms::TextBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(QString());
        QTest::keyClicks(box->editor(), text);
    }
    // The seat of the seed: district vkxjk, block cjkSyh, panchayat jkeiqj.
    void chooseSeat(Member *w)
    {
        pickAndLeave(w->Combo1, QStringLiteral("vkxjk"), w->Combo2);
        pickAndLeave(w->Combo2, QStringLiteral("cjkSyh"), w->Combo3);
        w->Combo3->setText(QStringLiteral("jkeiqj"));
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

    // A pair gives 1 for its first option, 0 for its second, and keeps the answer it had when
    // neither is chosen; before any choice only jailed has an answer, 0.
    void pairAnswers_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("previous"); // -1: none
        QTest::addColumn<int>("expected"); // -1: none
        QTest::newRow("yes") << true << false << -1 << 1;
        QTest::newRow("no") << false << true << 1 << 0;
        QTest::newRow("neither keeps yes") << false << false << 1 << 1;
        QTest::newRow("neither keeps no") << false << false << 0 << 0;
        QTest::newRow("never chosen") << false << false << -1 << -1;
    }
    void pairAnswers()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(int, previous);
        QFETCH(int, expected);
        const auto opt = [](int v) { return v < 0 ? std::nullopt : std::optional<int>(v); };
        QCOMPARE(seats_members::pairAnswer(first, second, opt(previous)), opt(expected));
        const seats_members::MemberAnswers start = seats_members::initialAnswers();
        for (int i = 0; i < seats_members::kAnswers - 1; ++i)
            QVERIFY(!start.at(i));
        QCOMPARE(start.back(), std::optional<int>(0));
    }

    // The age a save takes: blank is stored as no age, a number as that number; other texts,
    // and figures that cannot be stored as typed, are refused naming the box.
    void ages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("blank") << "" << true << QVariant();
        QTest::newRow("spaces") << "  " << true << QVariant();
        QTest::newRow("whole") << "45" << true << QVariant(45);
        QTest::newRow("padded") << " 45 " << true << QVariant(45);
        QTest::newRow("decimal") << "45.5" << true << QVariant(45.5);
        QTest::newRow("letters") << "4x" << false << QVariant();
        QTest::newRow("comma") << "4,5" << false << QVariant();
        QTest::newRow("negative") << "-3" << false << QVariant();
        QTest::newRow("20 digits") << "99999999999999999999" << false << QVariant();
    }
    void ages()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QVariant, stored);
        if (!accepted) {
            try {
                seats_members::memberAge(text);
                QFAIL("accepted");
            } catch (const db::Error &e) {
                QVERIFY2(e.message().startsWith(QStringLiteral("Age")), qPrintable(e.message()));
            }
            return;
        }
        const QVariant age = seats_members::memberAge(text);
        QCOMPARE(age.isNull(), stored.isNull());
        if (!stored.isNull())
            QCOMPARE(age.toDouble(), stored.toDouble());
    }

    // A save numbers its row on from the rows stored, keeps empty texts as empty texts and
    // stores a question never answered as null.
    void saveNumbersOn()
    {
        db::execute(QStringLiteral("INSERT INTO member_details (sno, name) VALUES (1, 'a'), "
                                   "(2, 'b')"));
        seats_members::MemberRecord r;
        r.answers[3] = 1;
        QCOMPARE(seats_members::saveMember(r), 3);
        const QStringList row = memberRows().at(2);
        QCOMPARE(row.at(0), QStringLiteral("3"));
        QCOMPARE(row.at(1), QString());
        QCOMPARE(row.at(2), QString());
        QCOMPARE(row.at(5), QStringLiteral("<null>"));
        QCOMPARE(row.at(13), QStringLiteral("<null>"));
        QCOMPARE(row.at(14), QStringLiteral("1")); // tax_due, the fourth answer
        QCOMPARE(row.at(23), QStringLiteral("0"));
    }

    // The window opens by name with its lists: sex with "iq0" shown, the six education items,
    // the years, the categories and posts row by row, the districts and the castes; no option
    // is chosen.
    void opensWithLists()
    {
        db::execute(QStringLiteral("INSERT INTO jati SELECT jnm FROM jati LIMIT 1"));
        db::execute(QStringLiteral("INSERT INTO seat VALUES (6, 'lnL; xzke iapk;r')"));
        Member *w = openMember();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Member Details"));
        QCOMPARE(w->Combo4->text(), QStringLiteral("iq0"));
        QCOMPARE(w->Combo4->listCount(), 2);
        QCOMPARE(w->Combo10->listCount(), 6);
        QCOMPARE(w->Combo10->list(5), QStringLiteral("Lukrd vkfn"));
        QCOMPARE(w->Combo11->listCount(), 6);
        QCOMPARE(w->Combo11->list(0), QStringLiteral("2005"));
        QCOMPARE(w->Combo11->text(), QString());
        QCOMPARE(w->Combo5->listCount(), 9); // a category stored twice shows twice ...
        QCOMPARE(w->Combo6->listCount(), 6); // and so does a post
        QCOMPARE(w->Combo1->listCount(), 2);
        QCOMPARE(w->Combo7->listCount(), 2);
        for (int i = 0; i < seats_members::kAnswers; ++i)
            QVERIFY(!w->option(i, true)->value() && !w->option(i, false)->value());
        // ... until the category box gets the focus.
        w->Combo5->setListIndex(2);
        const QString chosen = w->Combo5->text();
        w->Combo5->setFocus();
        QTRY_COMPARE(w->Combo5->listCount(), 8);
        QCOMPARE(w->Combo5->text(), chosen); // the choice survives the refill
    }

    // A reference table that is missing leaves its box empty and says why; the window opens
    // with the other lists.
    void opensWithoutPosts()
    {
        // The view that reads the posts goes first: a server drops no table a view reads.
        db::execute(QStringLiteral("DROP VIEW Member_view"));
        db::execute(QStringLiteral("DROP TABLE seat"));
        forms::clearShownMessages();
        Member *w = openMember();
        QVERIFY(w);
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("seat")));
        QCOMPARE(w->Combo6->listCount(), 0);
        QCOMPARE(w->Combo1->listCount(), 2);
        QCOMPARE(w->Combo7->listCount(), 2);
    }

    // Leaving the district box lists its blocks; leaving the block box lists the panchayats of
    // that block of that district, though another district has a block of the same name.
    // Leaving the district box without a choice keeps the last district.
    void cascade()
    {
        Member *w = openMember();
        QVERIFY(w);
        pickAndLeave(w->Combo1, QStringLiteral("eFkqjk"), w->Combo2);
        QCOMPARE(w->Combo2->listCount(), 1);
        pickAndLeave(w->Combo2, QStringLiteral("cjkSyh"), w->Combo3);
        QCOMPARE(w->blockCode(), std::optional<int>(1));
        QCOMPARE(w->Combo3->listCount(), 1);
        QCOMPARE(w->Combo3->list(0), QStringLiteral("xksoZ)u"));

        pickAndLeave(w->Combo1, QStringLiteral("vkxjk"), w->Combo2);
        QCOMPARE(w->Combo2->listCount(), 2);
        pickAndLeave(w->Combo2, QStringLiteral("cjkSyh"), w->Combo3);
        QCOMPARE(w->blockCode(), std::optional<int>(3));
        QCOMPARE(w->Combo3->listCount(), 2);

        w->Combo1->setListIndex(-1);
        pickAndLeave(w->Combo1, QString(), w->Combo2);
        QCOMPARE(w->districtCode(), std::optional<int>(5));
        QCOMPARE(w->Combo2->listCount(), 2);
    }

    // A full save: the seat number of the ward seat, the texts as they stand (an apostrophe in
    // the name becomes ” on leaving the box, one in the income is stored as typed), the caste
    // by name, answers 1 and 0, never-chosen answers as null and jailed 0. Then the boxes are
    // empty, the year and the answers stay for the next save, which numbers on and finds no
    // seat for a ward without one.
    void saves()
    {
        Member *w = openMember();
        QVERIFY(w);
        chooseSeat(w);
        w->Combo6->setText(QStringLiteral("lnL; xzke iapk;r"));
        type(w->Combo8, QStringLiteral("fdjkoyh"));
        type(w->Combo9, QStringLiteral("5"));
        w->Combo11->setText(QStringLiteral("2006"));
        type(w->Text5, QStringLiteral("jke'ks[k"));
        type(w->Text6, QStringLiteral("';ke"));
        w->Combo4->setText(QStringLiteral("L=h"));
        type(w->Text8, QStringLiteral("45"));
        w->Combo5->setFocus();
        QTRY_VERIFY(w->Combo5->hasFocus());
        w->Combo5->setListIndex(1);
        const QString category = w->Combo5->text();
        w->Combo7->setText(QStringLiteral("ekS;Z"));
        w->Combo10->setText(QStringLiteral("gkbZLdwy"));
        type(w->Text7, QStringLiteral("50'000"));
        type(w->Text1, QStringLiteral("d`f\"k"));
        w->option(0, false)->setValue(true);  // more than two children
        w->option(1, true)->setValue(true);   // spends on their education
        w->option(9, true)->setValue(true);   // convicted
        w->option(10, false)->setValue(true); // not acquitted
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});

        const QString null = QStringLiteral("<null>");
        QStringList first = {"1",     "12",       "jke”ks[k", "”;ke", "L=h", "45",     category,
                             "ekS;Z", "gkbZLdwy", "50'000",   "0",    "1",   "d`f\"k", null,
                             null,    null,       null,       null,   null,  null,     "1",
                             "0",     null,       "0",        "2006"};
        QCOMPARE(memberRows(), QList<QStringList>{first});

        for (QString box :
             {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo10"})
            QCOMPARE(w->findChild<forms::ComboBox *>(box)->text(), QString());
        for (forms::TextBox *box :
             {w->Combo8, w->Combo9, w->Text1, w->Text5, w->Text6, w->Text7, w->Text8})
            QCOMPARE(box->text(), QString());
        QCOMPARE(w->Combo11->text(), QStringLiteral("2006"));
        QVERIFY(w->option(9, true)->value());
        QTRY_COMPARE(focusedControl(), QStringLiteral("Combo1")); // where the next member starts

        // Same district and block codes, panchayat chosen again, a ward with no seat.
        w->Combo3->setText(QStringLiteral("jkeiqj"));
        type(w->Combo9, QStringLiteral("6"));
        w->Command6->click();
        const QList<QStringList> rows = memberRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).at(0), QStringLiteral("2"));
        QCOMPARE(rows.at(1).at(1), QString()); // no seat: stored empty
        QCOMPARE(rows.at(1).at(5), null);      // no age
        QCOMPARE(rows.at(1).mid(10, 3), (QStringList{"0", "1", ""}));
        QCOMPARE(rows.at(1).mid(20, 4), (QStringList{"1", "0", null, "0"}));
        QCOMPARE(rows.at(1).at(24), QStringLiteral("2006"));
    }

    // A district whose look-up failed leaves the codes of the district before: the panchayats
    // and the seat would be that district's. The save is refused until the district is read
    // again, and then the member goes on the seat of what the clerk chose (here none).
    void unreadDistrictIsNotSaved()
    {
        Member *w = openMember();
        QVERIFY(w);
        chooseSeat(w);
        type(w->Text5, QStringLiteral("jke"));
        type(w->Combo9, QStringLiteral("5"));
        forms::clearShownMessages();
        {
            TableAway away(QStringLiteral("Dist"));
            pickAndLeave(w->Combo1, QStringLiteral("eFkqjk"), w->Combo2);
        }
        QCOMPARE(forms::shownTexts().size(), 1);
        QCOMPARE(w->Combo2->listCount(), 0);
        pickAndLeave(w->Combo2, QStringLiteral("cjkSyh"), w->Combo3);
        w->Combo3->setText(QStringLiteral("jkeiqj"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY2(forms::shownTexts().first().startsWith(QStringLiteral("Record not saved: ")),
                 qPrintable(forms::shownTexts().first()));
        QVERIFY(memberRows().isEmpty());
        QTRY_VERIFY(w->Combo1->hasFocus());
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));

        pickAndLeave(w->Combo1, QStringLiteral("eFkqjk"), w->Combo2);
        pickAndLeave(w->Combo2, QStringLiteral("cjkSyh"), w->Combo3);
        QCOMPARE(w->Combo3->list(0), QStringLiteral("xksoZ)u"));
        w->Combo3->setText(QStringLiteral("xksoZ)u"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        const QList<QStringList> rows = memberRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(1), QString()); // no seat of that panchayat and ward
    }

    // A save that cannot be stored says so and keeps every box as typed: an age that is no
    // number, and an insert the database refuses.
    void refusedSaveKeepsInput_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("refuseInsert");
        QTest::addColumn<QString>("message");
        QTest::newRow("age") << "4x" << false << "Record not saved: Age: \"4x\" is not a number";
        QTest::newRow("age too large")
            << "9e999" << false << "Record not saved: Age: \"9e999\" is too large";
        QTest::newRow("database") << "40" << true << "Record not saved: ";
    }
    void refusedSaveKeepsInput()
    {
        QFETCH(QString, age);
        QFETCH(bool, refuseInsert);
        QFETCH(QString, message);
        if (refuseInsert)
            TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"),
                                 QStringLiteral("member_details"), QStringLiteral("no room"));
        Member *w = openMember();
        QVERIFY(w);
        chooseSeat(w);
        type(w->Text5, QStringLiteral("jke"));
        type(w->Text8, age);
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(message));
        QVERIFY(memberRows().isEmpty());
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
        QCOMPARE(w->Text8->text(), age);
        QCOMPARE(w->Combo3->text(), QStringLiteral("jkeiqj"));
        QVERIFY(window(QStringLiteral("Member")));
    }

    // An age is stored as typed, on either database, and listed as stored: a fraction as typed,
    // a whole number in its digits.
    void agesStoredAndListedAsTyped()
    {
        const QStringList ages = {"33.3", "100000", "0.1"}; // the box takes 6 characters
        Member *w = openMember();
        QVERIFY(w);
        for (const QString &age : ages) {
            chooseSeat(w);
            type(w->Text5, QStringLiteral("jke"));
            type(w->Text8, age);
            forms::clearShownMessages();
            w->Command6->click();
            QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        }
        QCOMPARE(db::column(QStringLiteral("SELECT CAST(age AS TEXT) FROM member_details "
                                           "ORDER BY sno")),
                 ages);
        w->Command2->click();
        auto *list = qobject_cast<mem_det *>(window(QStringLiteral("mem_det")));
        QVERIFY(list);
        QCOMPARE(list->ls1->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(list->ls1->cell(row, 4), ages.at(row));
    }

    // Detail shows the members list and closes the particulars, which shows the backdrop. The
    // list has a line per member: post first, ward number last, an empty cell where the view
    // has none.
    void detailListsMembers()
    {
        db::execute(QStringLiteral("INSERT INTO seat_details VALUES (13, 12, 1, 'xksoZ)u', '2', "
                                   "3, NULL)"));
        const auto add = [](const QString &seat, const QString &name) {
            seats_members::MemberRecord r;
            r.seatSno = seat;
            r.name = name;
            r.sex = QStringLiteral("iq0");
            r.age = 30;
            r.income = QStringLiteral("1000");
            r.yr = QStringLiteral("2006");
            seats_members::saveMember(r);
        };
        add(QStringLiteral("12"), QStringLiteral("jke"));
        add(QStringLiteral("13"), QStringLiteral("';ke"));
        add(QString(), QStringLiteral("eksgu"));
        Member *w = openMember();
        QVERIFY(w);
        shell::first_hide();
        w->Command2->click();
        QVERIFY(!window(QStringLiteral("Member")));
        auto *list = qobject_cast<mem_det *>(window(QStringLiteral("mem_det")));
        QVERIFY(list);
        QVERIFY(shell::first_visible());
        QCOMPARE(main()->mdiArea()->activeSubWindow(), list->subWindow()); // not behind it
        QCOMPARE(list->windowTitle(), QStringLiteral("Candidate/Member Details..."));
        QCOMPARE(list->ls1->columnCount(), 12);
        QCOMPARE(list->ls1->rowCount(), 3);
        QCOMPARE(list->ls1->rowCells(0),
                 (QStringList{"lnL; xzke iapk;r", "jke", "", "iq0", "30", "", "1000", "vkxjk",
                              "cjkSyh", "jkeiqj", "jkeiqj, fdjkoyh", "5"}));
        QCOMPARE(list->ls1->cell(1, 0), QStringLiteral("lnL; {ks«k iapk;r"));
        QCOMPARE(list->ls1->cell(1, 7), QStringLiteral("eFkqjk"));
        QCOMPARE(list->ls1->cell(1, 10), QString()); // no included villages
        QCOMPARE(list->ls1->cell(1, 11), QStringLiteral("2"));
        QCOMPARE(list->ls1->cell(2, 1), QStringLiteral("eksgu")); // no seat: listed all the same
        QCOMPARE(list->ls1->cell(2, 11), QString());

        shell::first_hide();
        list->Command1->click();
        QVERIFY(!window(QStringLiteral("mem_det")));
        QVERIFY(shell::first_visible());
    }

    // Close shows the backdrop and closes the window; a list without its view opens empty.
    void closeAndMissingView()
    {
        Member *w = openMember();
        QVERIFY(w);
        shell::first_hide();
        w->Command1->click();
        QVERIFY(!window(QStringLiteral("Member")));
        QVERIFY(shell::first_visible());

        db::execute(QStringLiteral("DROP VIEW Member_view"));
        shell::showWindow(QStringLiteral("mem_det"));
        auto *list = qobject_cast<mem_det *>(window(QStringLiteral("mem_det")));
        QVERIFY(list);
        QCOMPARE(list->ls1->rowCount(), 0);
        shell::first_hide();
        list->close();
        QVERIFY(shell::first_visible());
    }
};

QTEST_MAIN(TestMemberWindows)
#include "tst_member_windows.moc"
