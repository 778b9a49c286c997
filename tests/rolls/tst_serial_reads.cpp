// The six roll windows that store a voter at a serial number, when a read around a save fails:
// on the embedded file a table is away or made unreadable for the clerk's one step, on the
// server the fault proxy swallows the read's answer. An empty serial box (a proposal that could
// not be read leaves it so) is refused in the window's own words and never stored as serial 0; a
// read that fails after a stored save says the voter was saved, and the clerk goes on in the
// same window without storing the voter twice; the roll upkeep windows show nothing of a place
// whose voters could not be read.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QSqlDriver>

#include <sqlite3.h>

#include <optional>

namespace {

// One window, as the clerk reaches and works it. Steps: "pick X=item" (X gets the focus and the
// item is chosen), "focus X", "type X=text" (X gets the focus and the text), "set X=text" (the
// text, no focus), "click X" (X may be "Window.Control" of another window). In the voter's steps
// %1 stands for the name.
struct RollWindow
{
    QString name;
    QStringList open;      // steps from the main window
    QStringList place;     // the place chosen, up to its voters listed or its serial proposed
    QStringList voter;     // the voter's boxes, the serial box left alone
    QString save;          // the button that stores the voter
    bool proposes;         // the window proposes the serial; else the clerk types it into Text2
    QString proposalTable; // read by the proposal alone, before a save (proposing windows)
    QString savedTable;    // the table the save writes
    QString rowsRead;      // server: the statement of the first read after the save
    QString blankSerial;   // the window's words for an empty serial box
};

const QString kRuralPlace = QStringLiteral("05@03@001");
const QString kUrbanPlace = QStringLiteral("05@02@u1001");

const QList<RollWindow> &rollWindows()
{
    const QStringList ruralStation{"set Combo1=vkxjk", "set Combo2=cjkSyh", "set Combo3=jkeiqj",
                                   "set Combo4=xk1",   "set Combo5=dsUnz1", "focus Combo6",
                                   "set Combo6=LFky1", "focus ls1"};
    const QStringList urbanCascade{"pick Combo1=vkxjk", "pick Combo2=lnj", "pick Combo3=uxj1",
                                   "pick Combo6=1", "pick Combo7=3"};
    const QString ruralRows = QStringLiteral("SELECT cd, sno, vno, add_hno");
    const QString urbanRows = QStringLiteral("SELECT cd, sno, vno, hno");
    static const QList<RollWindow> windows{
        {"Voter_Entry",
         {"menu mvot"},
         {"pick Combo1=vkxjk", "pick Combo2=cjkSyh", "pick Combo3=jkeiqj",
          "pick Combo5=" + kRuralPlace},
         {"type Text3=1", "type Text4=h", "type Text5=%1", "type Text6=f", "type Text8=40"},
         "Command6",
         true,
         "Voter_list",
         "Voter_list",
         ruralRows,
         "Serial No. must be 3, the next serial number of this place"},
        {"Entry_Mod",
         {"menu mnuVoter"},
         ruralStation,
         {"type Text3=1", "type Text4=h", "type Text5=%1", "type Text6=f", "type Text8=40"},
         "Command1",
         false,
         {},
         "Voter_list",
         ruralRows,
         "No Is can't be blank"},
        {"Entry_Mod1",
         {"menu mpar"},
         ruralStation,
         {"type Text3=1", "type Text4=h", "type Text5=%1", "type Text6=f", "set Text7=iq0",
          "type Text8=40"},
         "Command1",
         false,
         {},
         "Voter_list1",
         "SELECT * FROM Voter_list1 WHERE cd",
         "Serial number can't be blank"},
        {"Voter_Entry_nigam",
         {"menu mnagvot"},
         urbanCascade + QStringList{"pick Combo5=" + kUrbanPlace},
         {"type Text6=h", "type Text5=%1", "type Text1=f", "type Text8=40"},
         "Command6",
         true,
         "Voter_list_nigam",
         "Voter_list_nigam",
         urbanRows,
         "Serial No. must be 3, the next serial number of this place"},
        {"Entry_Mod_nigam",
         {"menu mnagvot", "click Voter_Entry_nigam.Command2"},
         urbanCascade + QStringList{"pick Combo5=" + kUrbanPlace},
         {"type Text4=3", "type Text6=h", "type Text5=%1", "type Text1=f", "type Text8=40"},
         "Command2",
         false,
         {},
         "Voter_list_nigam",
         urbanRows,
         "No Is can't be blank"},
        {"Voter_Entry_nigam_rev",
         {"menu mpv"},
         urbanCascade + QStringList{"pick Combo5=" + kUrbanPlace},
         {"type Text6=h", "type Text5=%1", "type Text1=f", "type Text8=40", "set Combo8=2007"},
         "Command6",
         true,
         "Voter_list_nigam",
         "Voter_list_nigam1",
         "SELECT max(sno) FROM Voter_list_nigam1",
         "Serial number can't be blank: the next serial number of this place is 3"},
    };
    return windows;
}

const RollWindow &rollWindow(const QString &name)
{
    static const RollWindow none{};
    for (const RollWindow &w : rollWindows())
        if (w.name == name)
            return w;
    qWarning("no roll window %s", qPrintable(name));
    return none;
}

// "sno:nm" of the voters stored in the table, in serial order. The test's look is an action of
// its own: a read the window's action gave up on does not fail it.
QStringList stored(const QString &table)
{
    db::beginAction();
    return column(QStringLiteral("SELECT sno || ':' || coalesce(nm, '') FROM %1 ORDER BY sno, nm")
                      .arg(table));
}

// The embedded file refuses every read of the table from the commit of a save that inserted
// into it on, for as long as the object lives: the reads that follow a stored save fail, as
// they do on a server that stops answering just after the save.
class ReadsFailAfterSave
{
public:
    explicit ReadsFailAfterSave(const QString &table) : m_table(table.toUtf8())
    {
        m_handle = *static_cast<sqlite3 *const *>(db::connection().driver()->handle().data());
        sqlite3_set_authorizer(m_handle, &authorize, this);
    }
    ~ReadsFailAfterSave() { sqlite3_set_authorizer(m_handle, nullptr, nullptr); }
    ReadsFailAfterSave(const ReadsFailAfterSave &) = delete;
    ReadsFailAfterSave &operator=(const ReadsFailAfterSave &) = delete;

private:
    static int authorize(void *self, int action, const char *what, const char *, const char *,
                         const char *)
    {
        auto *s = static_cast<ReadsFailAfterSave *>(self);
        const bool ofTable = what && qstricmp(what, s->m_table.constData()) == 0;
        if (action == SQLITE_INSERT && ofTable)
            s->m_inserted = true;
        if (action == SQLITE_TRANSACTION && s->m_inserted && what && qstricmp(what, "COMMIT") == 0)
            s->m_saved = true;
        return action == SQLITE_READ && ofTable && s->m_saved ? SQLITE_DENY : SQLITE_OK;
    }

    QByteArray m_table;
    sqlite3 *m_handle = nullptr;
    bool m_inserted = false;
    bool m_saved = false;
};

FaultProxy &proxy()
{
    return TestDatabase::proxy();
}

bool toldNothingChanged(const QStringList &texts)
{
    for (const QString &t : texts)
        if (t.contains(QLatin1String("Nothing was changed")))
            return true;
    return false;
}

} // namespace

class TestSerialReads : public GuiTestBase
{
    Q_OBJECT

    // On the server a read whose answer is swallowed is given up after a second.
    std::optional<ServerTimeLimitsForTest> m_limits;

    QWidget *named(const QString &windowName, const QString &name) const
    {
        QWidget *c = control<QWidget>(windowName, name);
        if (!c)
            qWarning("no control %s in %s", qPrintable(name), qPrintable(windowName));
        return c;
    }

    // Runs the steps in the window (the main window's menu for "menu X").
    bool run(const QString &windowName, const QStringList &steps, const QString &voterName = {})
    {
        for (QString step : steps) {
            step.replace(QLatin1String("%1"), voterName);
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const QString rest = step.section(QLatin1Char(' '), 1);
            const QString target = rest.section(QLatin1Char('='), 0, 0);
            const QString text = rest.section(QLatin1Char('='), 1);
            if (verb == QLatin1String("menu")) {
                triggerAction(target);
                activate();
                continue;
            }
            // "Window.Control" names a control of another window.
            QWidget *c = target.contains(QLatin1Char('.'))
                             ? named(target.section(QLatin1Char('.'), 0, 0),
                                     target.section(QLatin1Char('.'), 1))
                             : named(windowName, target);
            if (!c)
                return false;
            if (verb == QLatin1String("pick")) {
                auto *box = static_cast<forms::ComboBox *>(c);
                const int i = box->findData(text, Qt::UserRole);
                if (i >= 0 && i == box->currentIndex()) {
                    // The item already chosen, picked again from the list.
                    forms::setFocus(box);
                    emit box->activated(i);
                } else {
                    focusAndPick(box, text);
                }
            } else if (verb == QLatin1String("focus")) {
                forms::setFocus(c);
            } else if (verb == QLatin1String("type")) {
                forms::setFocus(c);
                c->setProperty("value", text);
            } else if (verb == QLatin1String("set")) {
                c->setProperty("value", text);
            } else if (verb == QLatin1String("click")) {
                QTest::mouseClick(c, Qt::LeftButton);
                activate();
            } else {
                qWarning("no step %s", qPrintable(step));
                return false;
            }
            QCoreApplication::processEvents();
        }
        return true;
    }

    bool save(const RollWindow &w)
    {
        QWidget *button = named(w.name, w.save);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents(); // a focus given back after a message
        return true;
    }

    QString serialBoxText(const RollWindow &w) const
    {
        auto *box = control<forms::TextBox>(w.name, QStringLiteral("Text2"));
        return box ? box->text() : QStringLiteral("(no serial box)");
    }

    static QStringList windowNames()
    {
        QStringList names;
        for (const RollWindow &w : rollWindows())
            names << w.name;
        return names;
    }

    static void addWindowRows(const QStringList &names)
    {
        QTest::addColumn<QString>("windowName");
        for (const QString &n : names)
            QTest::newRow(qPrintable(n)) << n;
    }

private slots:
    void initTestCase()
    {
        if (TestDatabase::onServer())
            proxy(); // before the first connection
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        if (TestDatabase::onServer()) {
            proxy().disarm();
            proxy().refuseConnections(false);
        }
        GuiTestBase::init();
        if (TestDatabase::onServer())
            m_limits.emplace(5, 5000, 1000);
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'jkeiqj', 'N')"));
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES ('05@03@001', 'vkxjk', 'cjkSyh', "
                                   "'jkeiqj', 'xk1', 'dsUnz1', 'LFky1')"));
        db::execute(QStringLiteral("INSERT INTO ele_loc_nigam VALUES ('vkxjk', 'lnj', 'uxj1', "
                                   "'05@02@u1001', '1', 3, 'c1', 's1')"));
        for (int i = 1; i <= 2; ++i) {
            db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@001', ?, '1', 'h', "
                                       "?, 'f', 'iq0', 40, NULL)"),
                        {i, QStringLiteral("v%1").arg(i)});
            db::execute(QStringLiteral("INSERT INTO Voter_list_nigam VALUES ('05@02@u1001', ?, "
                                       "'3', 'h', ?, 'f', 'iq0', 40)"),
                        {i, QStringLiteral("v%1").arg(i)});
        }
    }
    void cleanup()
    {
        if (TestDatabase::onServer())
            proxy().closeKeptSides();
        m_limits.reset();
        GuiTestBase::cleanup();
    }

    // An empty serial box (the proposal could not be read, or the clerk left it empty) is
    // refused in the window's words and nothing is stored; a proposing window proposes the
    // serial again, and the next Save stores the voter once, at the serial the clerk sees.
    void emptySerialIsRefused_data() { addWindowRows(windowNames()); }
    void emptySerialIsRefused()
    {
        QFETCH(QString, windowName);
        const RollWindow &w = rollWindow(windowName);
        QVERIFY(run(w.name, w.open));
        QVERIFY(window(w.name));
        if (w.proposes) {
            // The place is chosen as the proposal's read fails.
            QVERIFY(run(w.name, w.place.mid(0, w.place.size() - 1)));
            forms::clearShownMessages();
            if (TestDatabase::onServer()) {
                const AnswersSwallowed away(QStringLiteral("SELECT max(sno)"), 3);
                QVERIFY(run(w.name, w.place.mid(w.place.size() - 1) + QStringList{"focus Text2"}));
            } else {
                const TableAway away(w.proposalTable);
                QVERIFY(run(w.name, w.place.mid(w.place.size() - 1) + QStringList{"focus Text2"}));
            }
            QCOMPARE(forms::shownTexts().size(), 1);
            QVERIFY2(forms::shownTexts().first().startsWith(
                         QLatin1String("The next serial number of the polling place could not be "
                                       "read. ")),
                     qPrintable(forms::shownTexts().first()));
            QCOMPARE(serialBoxText(w), QString());
        } else {
            QVERIFY(run(w.name, w.place));
        }
        const QStringList before = stored(w.savedTable);
        QVERIFY(run(w.name, w.voter, QStringLiteral("nw")));
        forms::clearShownMessages();
        QVERIFY(save(w));
        QCOMPARE(forms::shownTexts().value(0), w.blankSerial);
        QCOMPARE(stored(w.savedTable), before);

        if (w.proposes)
            QCOMPARE(serialBoxText(w), QStringLiteral("3"));
        else
            QVERIFY(run(w.name, {"type Text2=3"}));
        QVERIFY(save(w));
        QCOMPARE(stored(w.savedTable), before + QStringList{"3:nw"});
    }

    // A read after a stored save that fails says that the voter was saved and what could not be
    // read, never that nothing was changed. The clerk goes on in the same window: the next voter
    // is stored at the next serial, none at 0, none twice.
    void readAfterSaveToldAsSaved_data() { addWindowRows(windowNames()); }
    void readAfterSaveToldAsSaved()
    {
        QFETCH(QString, windowName);
        const RollWindow &w = rollWindow(windowName);
        QVERIFY(run(w.name, w.open));
        QVERIFY(window(w.name));
        QVERIFY(run(w.name, w.place));
        if (w.proposes)
            QVERIFY(run(w.name, {"focus Text2"}));
        else
            QVERIFY(run(w.name, {"type Text2=3"}));
        QCOMPARE(serialBoxText(w), QStringLiteral("3"));
        const QStringList before = stored(w.savedTable);
        QVERIFY(run(w.name, w.voter, QStringLiteral("nw")));
        forms::clearShownMessages();
        if (TestDatabase::onServer()) {
            const AnswersSwallowed away(w.rowsRead, 1);
            QVERIFY(save(w));
        } else {
            const ReadsFailAfterSave away(w.savedTable);
            QVERIFY(save(w));
        }
        const QStringList told = forms::shownTexts();
        QCOMPARE(stored(w.savedTable), before + QStringList{"3:nw"});
        QVERIFY2(!toldNothingChanged(told), qPrintable(told.join(u'|')));
        QCOMPARE(told.filter(QStringLiteral(" could not be read. ")).size(), 1);
        QVERIFY2(told.last().startsWith(QLatin1String("The voter was saved. ")),
                 qPrintable(told.last()));

        // The next voter, as the clerk enters it: a place shown as not read is chosen again, the
        // serial box is passed through (proposing windows) or typed.
        if (!named(w.name, w.save)->isEnabled())
            QVERIFY(run(w.name, w.place));
        QVERIFY(run(w.name, w.voter, QStringLiteral("nx")));
        if (w.proposes)
            QVERIFY(run(w.name, {"focus Text2"}));
        else
            QVERIFY(run(w.name, {"type Text2=4"}));
        QCOMPARE(serialBoxText(w), QStringLiteral("4"));
        forms::clearShownMessages();
        QVERIFY(save(w));
        QCOMPARE(stored(w.savedTable), before + QStringList({"3:nw", "4:nx"}));
    }

    // Roll upkeep, its revision and urban upkeep: a place whose voters could not be read shows
    // no code and keeps Insert and the voter's boxes closed, as a place not read does, and
    // nothing is stored; the box that picks the place has the focus, and choosing the place
    // again there shows it.
    void placeWithUnreadVotersShowsNothing_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("codeBox");
        QTest::addColumn<QString>("placeBox");
        QTest::addColumn<QStringList>("again"); // the clerk chooses the place again
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("listed");
        const QStringList station{"set Combo6=LFky1", "focus ls1"};
        QTest::newRow("Entry_Mod") << "Entry_Mod"
                                   << "Text1"
                                   << "Combo6" << station << kRuralPlace << 2;
        QTest::newRow("Entry_Mod1") << "Entry_Mod1"
                                    << "Text1"
                                    << "Combo6" << station << kRuralPlace << 1;
        QTest::newRow("Entry_Mod_nigam")
            << "Entry_Mod_nigam"
            << "Text3"
            << "Combo5" << QStringList{"pick Combo5=" + kUrbanPlace} << kUrbanPlace << 2;
    }
    void placeWithUnreadVotersShowsNothing()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, codeBox);
        QFETCH(QString, placeBox);
        QFETCH(QStringList, again);
        QFETCH(QString, code);
        QFETCH(int, listed);
        const RollWindow &w = rollWindow(windowName);
        db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES ('05@03@001', 1, '1', 'h', "
                                   "'e1', 'f', 'iq0', 40, 'P', 2006)"));
        QVERIFY(run(w.name, w.open));
        QVERIFY(window(w.name));
        QVERIFY(run(w.name, w.place.mid(0, w.place.size() - 1)));
        forms::clearShownMessages();
        if (TestDatabase::onServer()) {
            const AnswersSwallowed away(w.rowsRead, 1);
            QVERIFY(run(w.name, w.place.mid(w.place.size() - 1)));
        } else {
            const TableAway away(w.savedTable);
            QVERIFY(run(w.name, w.place.mid(w.place.size() - 1)));
        }
        QCOMPARE(forms::shownTexts().size(), 1);
        const auto *codeText = control<forms::TextBox>(w.name, codeBox);
        QVERIFY(codeText);
        QCOMPARE(codeText->text(), QString());
        QCOMPARE(control<forms::ListView>(w.name, QStringLiteral("ls1"))->rowCount(), 0);
        QVERIFY(!named(w.name, w.save)->isEnabled());
        QVERIFY(!named(w.name, QStringLiteral("Text2"))->isEnabled());
        QVERIFY(!named(w.name, QStringLiteral("Text5"))->isEnabled());
        QTRY_COMPARE(focusedControl(), placeBox);

        // A voter at serial 1 goes nowhere.
        const QStringList before = stored(w.savedTable);
        forms::beginAction();
        QVERIFY(run(w.name, QStringList{"set Text2=1"} + w.voter, QStringLiteral("nw")));
        QVERIFY(save(w));
        QCOMPARE(stored(w.savedTable), before);

        forms::beginAction(); // the clerk chooses the place again
        QVERIFY(run(w.name, again));
        QCOMPARE(codeText->text(), code);
        QCOMPARE(control<forms::ListView>(w.name, QStringLiteral("ls1"))->rowCount(), listed);
        QVERIFY(named(w.name, w.save)->isEnabled());
        QVERIFY(named(w.name, QStringLiteral("Text5"))->isEnabled());
    }
};

QTEST_MAIN(TestSerialReads)
#include "tst_serial_reads.moc"
