// The three pages of the nomination declaration, driven through the menu item and their
// controls: the check of page 1, the number, the turn from page to page, what each page
// stores, refused saves (nothing stored, the database's message, the entries kept), the
// repeated save of the last page, and close.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "seats_members/nomination.h"
#include "seats_members/nomination1.h"
#include "seats_members/nomination2.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/registry.h"
#include "tests/common/guitestbase.h"

#include <QMdiArea>

using seats_members::Nomination;
using seats_members::Nomination1;
using seats_members::Nomination2;

namespace {

qint64 count(const QString &table, const QString &where = {})
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                      (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
        .toLongLong();
}

QString cell(const QString &sql)
{
    return db::scalar(sql).toString();
}

void refuseInserts(const QString &table)
{
    TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"), table,
                         QStringLiteral("the disk is full"));
}

} // namespace

class TestNominationWindows : public GuiTestBase
{
    Q_OBJECT

    Nomination *openFirstPage()
    {
        triggerAction(QStringLiteral("mnomi_det"));
        auto *w = static_cast<Nomination *>(window(QStringLiteral("Nomination")));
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

    // Page 1 filled and Next pressed; gives page 2.
    Nomination1 *passFirstPage(const QString &constituency, const QString &name)
    {
        Nomination *w = openFirstPage();
        if (!w)
            return nullptr;
        if (!constituency.isEmpty())
            type(w->T1, constituency);
        type(w->T3, name);
        w->Command6->click();
        return static_cast<Nomination1 *>(window(QStringLiteral("Nomination1")));
    }

    static forms::Form *activeWindow()
    {
        QMdiSubWindow *sub = forms::host()->activeSubWindow();
        return sub ? qobject_cast<forms::Form *>(sub->widget()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init() { GuiTestBase::init(); }
    void cleanup() { GuiTestBase::cleanup(); }

    // A whole declaration: the menu opens page 1 over a hidden backdrop; each Next stores its
    // page under the number and turns to the next page, which comes to the front; page 3 says
    // "RECORD SAVED" and stays; Close shows the backdrop.
    // On a 1366x768 screen every page can be worked: Tab reaches every box and the Next button,
    // and each, when it has the focus, is in view.
    void pagesFitTheScreenOrScroll_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("page 1") << "Nomination";
        QTest::newRow("page 2") << "Nomination1";
        QTest::newRow("page 3") << "Nomination2";
    }
    void pagesFitTheScreenOrScroll()
    {
        QFETCH(QString, page);
        main()->showNormal();
        main()->setGeometry(0, 0, 1366, 768);
        forms::Form *w = shell::showWindow(page);
        QVERIFY(w);
        activate();
        QTRY_VERIFY(w->isVisible());
        QCoreApplication::processEvents(); // the window takes its place on the screen
        auto *next = w->findChild<forms::CommandButton *>(QStringLiteral("Command6"));
        QVERIFY(next);
        QWidget *first = nullptr;
        bool reachedNext = false;
        for (int step = 0; step < 200; ++step) {
            QWidget *f = QApplication::focusWidget();
            QVERIFY(f && w->isAncestorOf(f));
            if (f == first)
                break;
            if (!first)
                first = f;
            const QRect shown(f->mapTo(w, QPoint(0, 0)), f->size());
            QVERIFY2(w->rect().contains(shown),
                     qPrintable(f->objectName() + QStringLiteral(" is out of view")));
            reachedNext = reachedNext || f == next;
            QTest::keyClick(f, Qt::Key_Tab);
        }
        QVERIFY(reachedNext);
    }

    void wholeDeclaration()
    {
        db::execute(QStringLiteral("INSERT INTO NOMINATION (nom_id) VALUES ('1'), ('2'), ('3')"));
        Nomination *w = openFirstPage();
        QVERIFY(w);
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Nomination Form Details..."));
        QCOMPARE(w->boxes().size(), 21);
        QCOMPARE(w->Command6->caption(), QStringLiteral("vkxs]]]]]]]"));
        QCOMPARE(w->heading->text(), QStringLiteral("New declaration"));
        type(w->T2, QStringLiteral("ftyk iapk;r"));
        type(w->T3, QStringLiteral("jke'kj.k"));
        type(w->T9, QStringLiteral("lh0 ts0 ,e0"));
        type(w->T21, QStringLiteral("ugha"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList());
        QCOMPARE(shell::nom_id, QStringLiteral("4"));
        QVERIFY(!window(QStringLiteral("Nomination")));
        QCOMPARE(cell("SELECT cand_nm FROM NOMINATION WHERE nom_id = '4'"),
                 QStringLiteral("jke'kj.k"));
        QCOMPARE(cell("SELECT const_nm FROM NOMINATION WHERE nom_id = '4'"), QString());
        QCOMPARE(cell("SELECT court_nm FROM NOM1 WHERE nom_id = '4'"),
                 QStringLiteral("lh0 ts0 ,e0"));
        QCOMPARE(count("NOM2", "nom_id = '4'"), 1);
        QCOMPARE(cell("SELECT appeal FROM NOM3 WHERE nom_id = '4'"), QStringLiteral("ugha"));

        auto *assets = static_cast<Nomination1 *>(window(QStringLiteral("Nomination1")));
        QVERIFY(assets);
        QCOMPARE(activeWindow(), assets);
        QCOMPARE(assets->windowTitle(), QStringLiteral("Nomination Details..."));
        QCOMPARE(assets->heading->text(), QStringLiteral("Declaration 4: रामशरण"));
        QCOMPARE(assets->T1.size(), 7);
        QCOMPARE(assets->T45.size(), 4);
        QCOMPARE(assets->findChild<forms::TextBox *>(QStringLiteral("T3(4)")), assets->T3[4]);
        type(assets->T1[0], QStringLiteral("50000"));
        type(assets->T13[2], QStringLiteral("2 gSDVs;j"));
        type(assets->T41[3], QStringLiteral("10 yk[k"));
        type(assets->T55, QStringLiteral("dqN ugha"));
        assets->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList());
        QVERIFY(!window(QStringLiteral("Nomination1")));
        QCOMPARE(count("NOM4A", "nom_id = '4'"), 7);
        QCOMPARE(cell("SELECT self_val FROM NOM4A WHERE sno = 1"), QStringLiteral("50000"));
        QCOMPARE(cell("SELECT dep1_val FROM NOM4B1 WHERE sno = 3"), QStringLiteral("2 gSDVs;j"));
        QCOMPARE(cell("SELECT self_val FROM NOM4B4 WHERE sno = 4"), QStringLiteral("10 yk[k"));
        QCOMPARE(cell("SELECT dep3_val FROM NOM4B5 WHERE nom_id = '4'"),
                 QStringLiteral("dqN ugha"));

        auto *liabilities = static_cast<Nomination2 *>(window(QStringLiteral("Nomination2")));
        QVERIFY(liabilities);
        QCOMPARE(activeWindow(), liabilities);
        QCOMPARE(liabilities->heading->text(), QStringLiteral("Declaration 4: रामशरण"));
        type(liabilities->T12[0], QStringLiteral("1200"));
        type(liabilities->T25[2], QStringLiteral("f}rh; Js.kh"));
        forms::queueAnswer(forms::vbOK);
        liabilities->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("RECORD SAVED")});
        QVERIFY(window(QStringLiteral("Nomination2")));
        QCOMPARE(cell("SELECT amt_due FROM NOM5B WHERE nom_id = '4' AND sno = 1"),
                 QStringLiteral("1200"));
        QCOMPARE(cell("SELECT remarks FROM NOM6 WHERE nom_id = '4' AND sno = 3"),
                 QStringLiteral("f}rh; Js.kh"));
        QCOMPARE(count("NOM5A") + count("NOM5B") + count("NOM6"), 10);

        // Saved again after a correction: the page's rows are replaced, not doubled.
        type(liabilities->T12[0], QStringLiteral("1500"));
        forms::queueAnswer(forms::vbOK);
        liabilities->Command6->click();
        QCOMPARE(count("NOM5A") + count("NOM5B") + count("NOM6"), 10);
        QCOMPARE(cell("SELECT amt_due FROM NOM5B WHERE nom_id = '4' AND sno = 1"),
                 QStringLiteral("1500"));

        liabilities->Command1->click();
        QVERIFY(!window(QStringLiteral("Nomination2")));
        QVERIFY(shell::first_visible());
        QCOMPARE(shell::nom_id, QStringLiteral("4"));
    }

    // A new declaration begun while pages of an earlier one are still open: its page 2 opens
    // empty for the new number, and the earlier declaration's open page 3 still stores under
    // its own number.
    void newDeclarationBesideOpenPages()
    {
        Nomination1 *assets = passFirstPage(QStringLiteral("vkxjk"), QStringLiteral("jke"));
        QVERIFY(assets);
        assets->Command6->click();
        auto *liabilities = static_cast<Nomination2 *>(window(QStringLiteral("Nomination2")));
        QVERIFY(liabilities);
        QCOMPARE(liabilities->declaration(), QStringLiteral("1"));

        assets = passFirstPage(QStringLiteral("eFkqjk"), QStringLiteral("';ke"));
        QVERIFY(assets);
        QCOMPARE(assets->declaration(), QStringLiteral("2"));
        QCOMPARE(cell("SELECT cand_nm FROM NOMINATION WHERE nom_id = '2'"), QStringLiteral("';ke"));
        type(assets->T1[0], QStringLiteral("700"));
        QCOMPARE(window(QStringLiteral("Nomination2")), liabilities); // still open
        type(liabilities->T1[0], QStringLiteral("LVsV cSad"));
        forms::queueAnswer(forms::vbOK);
        liabilities->Command6->click();
        QCOMPARE(count("NOM5A", "nom_id = '1'"), 3);
        QCOMPARE(count("NOM5A", "nom_id = '2'"), 0);

        // Page 2 of the second declaration turns to a page 3 of its own.
        assets->Command6->click();
        liabilities = static_cast<Nomination2 *>(window(QStringLiteral("Nomination2")));
        QVERIFY(liabilities);
        QCOMPARE(liabilities->declaration(), QStringLiteral("2"));
        QCOMPARE(liabilities->T1[0]->text(), QString());
        QCOMPARE(cell("SELECT self_val FROM NOM4A WHERE nom_id = '2' AND sno = 1"),
                 QStringLiteral("700"));
        QCOMPARE(count("NOM4A", "nom_id = '1'"), 7);
        QCOMPARE(count("NOM4A", "nom_id = '2'"), 7);

        // Page 1 again while the third declaration's page 2 is open and typed in: the fourth
        // declaration's page 2 opens empty.
        Nomination *first = openFirstPage();
        QVERIFY(first);
        type(first->T1, QStringLiteral("cjsyh"));
        first->Command6->click();
        assets = static_cast<Nomination1 *>(window(QStringLiteral("Nomination1")));
        QVERIFY(assets);
        type(assets->T2[1], QStringLiteral("typed for the third"));
        first = openFirstPage();
        type(first->T1, QStringLiteral("cnk;w"));
        first->Command6->click();
        assets = static_cast<Nomination1 *>(window(QStringLiteral("Nomination1")));
        QVERIFY(assets);
        QCOMPARE(assets->declaration(), QStringLiteral("4"));
        QCOMPARE(assets->T2[1]->text(), QString());
    }

    // A new declaration's page 2 or 3 would close the page of that number still open for an
    // earlier declaration. With entries typed on it and not saved the clerk is asked first:
    // Cancel keeps that page as it is, in front, and stores nothing of the page whose Next was
    // pressed; OK goes on. Nothing typed, or the typing saved: no question.
    void nextPageOverAnUnsavedPage_data()
    {
        QTest::addColumn<int>("page"); // 2 or 3: the earlier declaration's page left open
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("page 2 typed") << 2 << true << false;
        QTest::newRow("page 3 typed") << 3 << true << false;
        QTest::newRow("page 2 untouched") << 2 << false << false;
        QTest::newRow("page 3 typed and saved") << 3 << true << true;
    }
    void nextPageOverAnUnsavedPage()
    {
        QFETCH(int, page);
        QFETCH(bool, typed);
        QFETCH(bool, saved);
        const QString name =
            page == 2 ? QStringLiteral("Nomination1") : QStringLiteral("Nomination2");
        const QString stored = page == 2 ? QStringLiteral("NOMINATION") : QStringLiteral("NOM4A");
        const QString question =
            QStringLiteral("The entries typed in this window have not been saved. Open it afresh "
                           "for the declaration being entered and lose them?");
        Nomination1 *assets = passFirstPage(QStringLiteral("vkxjk"), QStringLiteral("jke"));
        QVERIFY(assets);
        if (page == 3)
            assets->Command6->click();
        auto *earlier = window(name);
        QVERIFY(earlier);
        auto *box = earlier->findChild<forms::TextBox *>(QStringLiteral("T1(0)"));
        QVERIFY(box);
        if (typed)
            type(box, QStringLiteral("500"));
        if (saved)
            static_cast<Nomination2 *>(earlier)->Command6->click();

        // The second declaration up to the page before the one left open.
        Nomination *first = openFirstPage();
        QVERIFY(first);
        type(first->T1, QStringLiteral("eFkqjk"));
        forms::Form *turning = first;
        if (page == 3) {
            first->Command6->click();
            turning = window(QStringLiteral("Nomination1"));
            QVERIFY(turning);
            type(static_cast<Nomination1 *>(turning)->T1[0], QStringLiteral("700"));
        }
        auto *next = turning->findChild<forms::CommandButton *>(QStringLiteral("Command6"));
        const qint64 pagesBefore = count(stored);
        forms::clearShownMessages();
        if (typed && !saved) {
            forms::queueAnswer(forms::vbCancel);
            next->click();
            QCOMPARE(forms::shownTexts(), QStringList{question});
            QCOMPARE(window(name), earlier);
            QCOMPARE(box->text(), QStringLiteral("500"));
            QCOMPARE(activeWindow(), earlier);
            QCOMPARE(count(stored), pagesBefore);             // nothing stored
            QCOMPARE(window(turning->objectName()), turning); // kept with its entries

            forms::clearShownMessages();
            forms::queueAnswer(forms::vbOK);
            next->click();
            QCOMPARE(forms::shownTexts(), QStringList{question});
        } else {
            next->click();
            QCOMPARE(forms::shownTexts(), QStringList());
        }
        forms::Form *fresh = window(name);
        QVERIFY(fresh && fresh != earlier);
        QCOMPARE(fresh->findChild<forms::TextBox *>(QStringLiteral("T1(0)"))->text(), QString());
        QVERIFY(count(stored) > pagesBefore);
    }

    // Page 3 of one declaration typed and not saved; the next declaration's pages 1 and 2 saved,
    // and Enter on the question (Cancel, the default): the earlier page stays in front and says
    // whose it is, beside the new declaration's page 2; what is typed into it and saved is stored
    // under the number it shows.
    void pageInFrontAfterCancelShowsItsDeclaration()
    {
        Nomination1 *assets = passFirstPage(QStringLiteral("vkxjk"), QStringLiteral("jke"));
        QVERIFY(assets);
        assets->Command6->click();
        auto *earlier = static_cast<Nomination2 *>(window(QStringLiteral("Nomination2")));
        QVERIFY(earlier);
        QCOMPARE(earlier->heading->text(), QStringLiteral("Declaration 1: राम"));
        type(earlier->T21[0], QStringLiteral("ch0 ,0"));

        assets = passFirstPage(QStringLiteral("eFkqjk"), QStringLiteral("';ke"));
        QVERIFY(assets);
        QCOMPARE(assets->heading->text(), QStringLiteral("Declaration 2: श्याम"));
        type(assets->T1[0], QStringLiteral("700"));
        QCOMPARE(clickAnsweringMessages(assets->Command6),
                 QStringList{"The entries typed in this window have not been saved. Open it "
                             "afresh for the declaration being entered and lose them?"});
        QCOMPARE(window(QStringLiteral("Nomination2")), earlier);
        QTRY_COMPARE(activeWindow(), earlier);
        QVERIFY(earlier->heading->isVisible());
        QCOMPARE(earlier->heading->text(), QStringLiteral("Declaration 1: राम"));
        QCOMPARE(window(QStringLiteral("Nomination1")), assets);
        QCOMPARE(assets->heading->text(), QStringLiteral("Declaration 2: श्याम"));

        type(earlier->T1[0], QStringLiteral("LVsV cSad"));
        QCOMPARE(clickAnsweringMessages(earlier->Command6), QStringList{"RECORD SAVED"});
        QCOMPARE(cell("SELECT inst_addr FROM NOM5A WHERE nom_id = '1' AND sno = 1"),
                 QStringLiteral("LVsV cSad"));
        QCOMPARE(count("NOM5A", "nom_id = '2'"), 0);
    }

    // Page 1 needs the constituency or the house; either one is enough.
    void constituencyOrHouse_data()
    {
        QTest::addColumn<QString>("constituency");
        QTest::addColumn<QString>("house");
        QTest::addColumn<bool>("stored");
        QTest::newRow("neither") << QString() << QString() << false;
        QTest::newRow("constituency") << QStringLiteral("vkxjk") << QString() << true;
        QTest::newRow("house") << QString() << QStringLiteral("ftyk iapk;r") << true;
    }
    void constituencyOrHouse()
    {
        QFETCH(QString, constituency);
        QFETCH(QString, house);
        QFETCH(bool, stored);
        Nomination *w = openFirstPage();
        QVERIFY(w);
        type(w->T1, constituency);
        type(w->T2, house);
        type(w->T3, QStringLiteral("jke"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(),
                 stored ? QStringList() : QStringList{QStringLiteral("Please Enter Details")});
        QCOMPARE(count("NOMINATION"), stored ? 1 : 0);
        QCOMPARE(count("NOM1"), stored ? 1 : 0);
        QCOMPARE(shell::nom_id, stored ? QStringLiteral("1") : QString());
        QCOMPARE(bool(window(QStringLiteral("Nomination1"))), stored);
        QCOMPARE(bool(window(QStringLiteral("Nomination"))), !stored);
    }

    // A refused page 1 shows the database's own message and stores nothing of the page (no
    // half page); the window keeps its entries and no number is used up: the retry stores the
    // page once under the number the failed attempt would have had.
    void refusedFirstPage()
    {
        Nomination *w = openFirstPage();
        QVERIFY(w);
        type(w->T1, QStringLiteral("vkxjk"));
        type(w->T3, QStringLiteral("jke"));
        refuseInserts(QStringLiteral("NOM2"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY2(forms::shownTexts().first().contains(QStringLiteral("the disk is full")),
                 qPrintable(forms::shownTexts().first()));
        QCOMPARE(count("NOMINATION") + count("NOM1") + count("NOM2") + count("NOM3"), 0);
        QVERIFY(window(QStringLiteral("Nomination")));
        QVERIFY(!window(QStringLiteral("Nomination1")));
        QCOMPARE(w->T3->text(), QStringLiteral("jke"));
        QCOMPARE(shell::nom_id, QString());

        TestDatabase::allow(QStringLiteral("refuse"), QStringLiteral("NOM2"));
        w->Command6->click();
        QCOMPARE(shell::nom_id, QStringLiteral("1"));
        QCOMPARE(count("NOMINATION") + count("NOM1") + count("NOM2") + count("NOM3"), 4);
        QVERIFY(window(QStringLiteral("Nomination1")));
    }

    // A refused page 2 stores none of its 24 rows and stays open with its entries; the retry
    // stores each row once.
    void refusedAssets()
    {
        Nomination1 *w = passFirstPage(QStringLiteral("vkxjk"), QStringLiteral("jke"));
        QVERIFY(w);
        type(w->T3[4], QStringLiteral("ekfr 800"));
        refuseInserts(QStringLiteral("NOM4B2"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("the disk is full")));
        QCOMPARE(count("NOM4A") + count("NOM4B1") + count("NOM4B2"), 0);
        QVERIFY(window(QStringLiteral("Nomination1")));
        QVERIFY(!window(QStringLiteral("Nomination2")));
        QCOMPARE(w->T3[4]->text(), QStringLiteral("ekfr 800"));

        TestDatabase::allow(QStringLiteral("refuse"), QStringLiteral("NOM4B2"));
        w->Command6->click();
        QCOMPARE(count("NOM4A", "nom_id = '1'"), 7);
        QCOMPARE(count("NOM4B2", "nom_id = '1'"), 4);
        QCOMPARE(cell("SELECT dep1_val FROM NOM4A WHERE sno = 5"), QStringLiteral("ekfr 800"));
        QVERIFY(window(QStringLiteral("Nomination2")));
    }

    // A refused page 3 shows the database's message and never "RECORD SAVED"; the rows of the
    // page's earlier save stay as they were.
    void refusedLiabilities()
    {
        Nomination1 *assets = passFirstPage(QString(), QStringLiteral("jke"));
        QVERIFY(!assets); // neither constituency nor house
        Nomination *first = static_cast<Nomination *>(window(QStringLiteral("Nomination")));
        QVERIFY(first);
        type(first->T2, QStringLiteral("lnu"));
        first->Command6->click();
        assets = static_cast<Nomination1 *>(window(QStringLiteral("Nomination1")));
        QVERIFY(assets);
        assets->Command6->click();
        auto *w = static_cast<Nomination2 *>(window(QStringLiteral("Nomination2")));
        QVERIFY(w);
        type(w->T1[0], QStringLiteral("LVsV cSad"));
        forms::queueAnswer(forms::vbOK);
        w->Command6->click();

        type(w->T1[0], QStringLiteral("iatkc cSad"));
        refuseInserts(QStringLiteral("NOM6"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("the disk is full")));
        QVERIFY(window(QStringLiteral("Nomination2")));
        QCOMPARE(cell("SELECT inst_addr FROM NOM5A WHERE nom_id = '1' AND sno = 1"),
                 QStringLiteral("LVsV cSad"));
        QCOMPARE(count("NOM5A") + count("NOM5B") + count("NOM6"), 10);
    }
};

QTEST_MAIN(TestNominationWindows)
#include "tst_nomination_windows.moc"
