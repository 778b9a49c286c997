// Every menu item chosen while the server is away: one clerk's action gets at most one message
// about it and waits for at most one connect. A server that refuses connections is told at once;
// one that takes a connection and never answers keeps the clerk one connect limit, after which
// the window is there to work in. The rest of the action's statements fail at once, without
// connecting again; the next action connects afresh.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/db/serverfaults.h"
#include "shell/menutable.h"
#include "tests/common/delivered.h"
#include "tests/common/guitestbase.h"
#include "tests/common/testslice.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <functional>
#include <optional>

class TestMenuServerAway : public GuiTestBase
{
    Q_OBJECT

    // Chooses the menu item: its messages, the connections it asked for, how long the clerk
    // waited under the hourglass, for the server (building a window in a sanitizer build on a
    // loaded machine takes seconds of its own); its window must be open afterwards.
    struct Opened
    {
        QStringList told;
        int connects = 0;
        qint64 ms = 0;
    };
    Opened open(const QString &item, const QString &window)
    {
        Opened o = measured([&] { triggerAction(item); });
        forms::Form *w = this->window(window);
        if (!w || !w->isVisible())
            o.told << QStringLiteral("(the window is not open)");
        return o;
    }
    // What the clerk's action `act` told, the connections it asked for and the wait under the
    // hourglass.
    static Opened measured(const std::function<void()> &act)
    {
        Opened o;
        forms::clearShownMessages(); // the clerk's new action
        const int asked = TestDatabase::proxy().connectionsAsked();
        QElapsedTimer clock;
        clock.start();
        qint64 lastSeen = -1; // when the hourglass was last seen showing
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const QCursor *cursor = QGuiApplication::overrideCursor();
            const qint64 now = clock.elapsed();
            const bool waiting = cursor && cursor->shape() == Qt::WaitCursor;
            if (waiting && lastSeen >= 0)
                o.ms += now - lastSeen;
            lastSeen = waiting ? now : -1;
        });
        watch.start();
        act();
        watch.stop();
        o.told = forms::shownTexts();
        o.connects = TestDatabase::proxy().connectionsAsked() - asked;
        return o;
    }
    static QString said(const Opened &o)
    {
        return QStringLiteral("%1 connects, %2 ms under the hourglass, messages: %3")
            .arg(o.connects)
            .arg(o.ms)
            .arg(o.told.join(QStringLiteral(" | ")));
    }

    // Every menu item that opens a window, with the window's name; run as slices side by side
    // (each item waits a connect limit or more).
    static void menuItems()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        for (int i = 0; i < shell::kMenuSize; ++i) {
            const shell::MenuEntry &e = shell::kMenu[i];
            const QString target = QString::fromLatin1(e.target ? e.target : "");
            if (target.isEmpty() || target == QLatin1String("exit") ||
                target.startsWith(QLatin1String("help:")))
                continue;
            if (inTestSlice())
                QTest::newRow(e.name) << QString::fromLatin1(e.name) << target;
        }
    }

    // The lists of an open window (combo boxes and list views), in the order they were made, and
    // what each holds.
    static QList<QWidget *> listsOf(const QWidget *w)
    {
        QList<QWidget *> out;
        for (QWidget *c : w->findChildren<QWidget *>())
            if (qobject_cast<forms::ComboBox *>(c) || qobject_cast<forms::ListView *>(c))
                out << c;
        return out;
    }
    static QStringList held(const QWidget *list)
    {
        if (const auto *box = qobject_cast<const forms::ComboBox *>(list))
            return items(box);
        return listCodes(qobject_cast<const forms::ListView *>(list));
    }
    // The clerk comes to the list (a click; F4 in a combo box the clerk is in already) as an
    // action of its own, which tells nothing: what it then lists.
    static QStringList comeTo(QWidget *list)
    {
        [&] { QVERIFY(list); }();
        if (!list)
            return {QStringLiteral("(no such list)")};
        forms::clearShownMessages();
        auto *box = qobject_cast<forms::ComboBox *>(list);
        if (box && focusedControl() == box->objectName())
            QTest::keyClick(box, Qt::Key_F4);
        else
            QTest::mouseClick(box ? list : qobject_cast<forms::ListView *>(list)->viewport(),
                              Qt::LeftButton);
        if (box)
            box->hidePopup();
        [&] {
            QVERIFY2(forms::shownTexts().isEmpty(), qPrintable(forms::shownTexts().join(u'|')));
        }();
        return held(list);
    }

private slots:
    void initTestCase()
    {
        if (!TestDatabase::onServer())
            QSKIP("needs the test server (scripts/test_server.sh)");
        TestDatabase::proxy(); // before the first connection
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init() { GuiTestBase::init(); }
    void cleanup()
    {
        TestDatabase::proxy().refuseConnections(false);
        TestDatabase::proxy().silenceConnections(false);
        GuiTestBase::cleanup();
    }

    void oneMessagePerItem_data() { menuItems(); }
    // The item is chosen with the connection ended and new ones refused, then (the connection
    // gone) with new ones taken and never answered. Each time the clerk gets at most one
    // message, about the server, after at most one connect; with the silent server the clerk
    // waits for it within one connect limit and a second.
    void oneMessagePerItem()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        constexpr int kConnectS = 2;
        std::optional<ServerTimeLimitsForTest> limits(std::in_place, kConnectS, 1000, 1000);
        ServerAway away(QStringLiteral("session ended"));
        const Opened refused = open(item, window);
        QVERIFY2(refused.told.size() <= 1 && refused.connects <= 1, qPrintable(said(refused)));
        qInfo("%s, connections refused: %s", qPrintable(item), qPrintable(said(refused)));
        if (refused.connects == 0) { // the window opens without the server
            QVERIFY2(refused.told.isEmpty(), qPrintable(said(refused)));
            return;
        }
        QCOMPARE(refused.told.size(), 1);
        QVERIFY2(db::tellsServerAway(refused.told.first()), qPrintable(said(refused)));
        away.back();
        // The rest of the action fails at once, also with the server back.
        const int asked = TestDatabase::proxy().connectionsAsked();
        QVERIFY_THROWS_EXCEPTION(db::Error, db::scalar(QStringLiteral("SELECT 1")));
        QCOMPARE(TestDatabase::proxy().connectionsAsked(), asked);
        this->window(window)->unload();

        ServerAway silent(QStringLiteral("connections unanswered"));
        const Opened unanswered = open(item, window);
        qInfo("%s, connections unanswered: %s", qPrintable(item), qPrintable(said(unanswered)));
        QVERIFY2(unanswered.told.size() == 1 && unanswered.connects == 1 &&
                     db::tellsServerAway(unanswered.told.first()),
                 qPrintable(said(unanswered)));
        QVERIFY2(unanswered.ms < kConnectS * 1000 + 1000, qPrintable(said(unanswered)));
        silent.back();
        this->window(window)->unload();

        // The next action connects afresh, within the program's own limits (the short ones above
        // are for the waits measured; a loaded sanitizer build may need more for a real connect).
        limits.reset();
        forms::clearShownMessages();
        try {
            QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Dist")).toInt(), 0);
        } catch (const db::Error &e) {
            QFAIL(qPrintable(QStringLiteral("the next action did not connect: ") + e.message()));
        }
    }

    // The window opened with the server away, then the server back: the clerk comes to the first
    // list its opening could not read (one that lists items when the window opens with the server
    // there) and it lists, without a message and without reopening the window, what it lists
    // when the clerk comes to it the same way in a window opened with the server there.
    void listsReadWhenEntered_data() { menuItems(); }
    void listsReadWhenEntered()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        storeOnePlaceOfEachKind();
        triggerAction(item);
        forms::Form *w = this->window(window);
        QVERIFY(w);
        QList<QStringList> listed;
        for (const QWidget *list : listsOf(w))
            listed << held(list);
        w->unload();

        ServerAway away(QStringLiteral("session ended"));
        const Opened refused = open(item, window);
        away.back();
        w = this->window(window);
        QVERIFY2(w && w->isVisible(), qPrintable(said(refused)));
        const QList<QWidget *> lists = listsOf(w);
        QCOMPARE(lists.size(), listed.size());
        qsizetype unread = 0;
        while (unread < lists.size() &&
               (listed[unread].isEmpty() || !held(lists[unread]).isEmpty() ||
                !lists[unread]->isVisible() || !usable(lists[unread])))
            ++unread;
        if (unread == lists.size()) { // the opening read nothing it could not show
            w->unload();
            return;
        }
        const QString name = lists[unread]->objectName();
        const QStringList entered = comeTo(lists[unread]);
        w->unload();

        triggerAction(item);
        w = this->window(window);
        QVERIFY(w);
        const QStringList there = comeTo(listsOf(w).value(unread));
        w->unload();
        qInfo("%s: %s lists %lld items once the clerk comes to it", qPrintable(item),
              qPrintable(name), qlonglong(entered.size()));
        QVERIFY2(entered == there,
                 qPrintable(QStringLiteral("%1 lists %2, with the server there all along %3")
                                .arg(name, entered.join(u','), there.join(u','))));
    }

    // A roll entry window (urban, rural) opened with the server away; one click, delivered as a
    // clerk's, on the first list its opening could not read, from a text box of the window: with
    // the server still away one message after one connect (one connect limit under the
    // hourglass when the server is silent); with the server back one click lists it, untold.
    void oneClickOnAnUnreadListIsOneTry_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        for (const auto &[item, window] :
             {std::pair{"mnagvot", "Voter_Entry_nigam"}, std::pair{"mvot", "Voter_Entry"}}) {
            for (const char *how : {"session ended", "connections unanswered"})
                if (inTestSlice())
                    QTest::addRow("%s, %s", item, how)
                        << QString::fromLatin1(item) << QString::fromLatin1(window)
                        << QString::fromLatin1(how);
        }
    }
    void oneClickOnAnUnreadListIsOneTry()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, how);
        storeOnePlaceOfEachKind();
        constexpr int kConnectS = 2;
        ServerTimeLimitsForTest limits(kConnectS, 1000, 1000);
        TestDatabase::endSession(); // the workstation's connection gone: the next one is new
        std::optional<ServerAway> away(std::in_place, how);
        const Opened opened = open(item, window);
        forms::Form *w = this->window(window);
        QVERIFY2(w && w->isVisible(), qPrintable(said(opened)));
        activate();
        QWidget *list = nullptr;
        for (QWidget *l : listsOf(w))
            if (!list && forms::keepsRead(l) && l->isVisible() && usable(l))
                list = l;
        QVERIFY(list);
        forms::TextBox *elsewhere = nullptr;
        for (forms::TextBox *t : w->findChildren<forms::TextBox *>())
            if (!elsewhere && t->isVisible() && usable(t))
                elsewhere = t;
        QVERIFY(elsewhere);
        auto *box = qobject_cast<forms::ComboBox *>(list);
        QWidget *target = box ? list : qobject_cast<forms::ListView *>(list)->viewport();
        const auto clickOnce = [&] {
            clickAsDelivered(elsewhere);
            return measured([&] {
                clickAsDelivered(target);
                if (box)
                    box->hidePopup();
            });
        };

        const Opened still = clickOnce();
        qInfo("%s %s, %s: %s", qPrintable(window), qPrintable(list->objectName()), qPrintable(how),
              qPrintable(said(still)));
        QCOMPARE(focusedControl(), list->objectName());
        QVERIFY2(still.told.size() == 1 && still.connects == 1 &&
                     db::tellsServerAway(still.told.first()),
                 qPrintable(said(still)));
        QVERIFY2(still.ms < kConnectS * 1000 + 1000, qPrintable(said(still)));

        away.reset();
        const Opened back = clickOnce();
        QVERIFY2(back.told.isEmpty(), qPrintable(said(back)));
        QVERIFY(!held(list).isEmpty());
        QVERIFY(!forms::keepsRead(list));
    }
};

QTEST_MAIN(TestMenuServerAway)
#include "tst_menu_server_away.moc"
