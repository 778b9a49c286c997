// A clerk's random walk through the roll revision window of each kind. Two stations are stored
// with entries of every kind at the same serials (one stored twice); the clerk picks either
// station, double-clicks a row of the list and answers OK or Cancel, types into the entry boxes
// and into the code box, clears, meets a read that fails, and changes, deletes (with an entry
// loaded or by the serial typed, answering OK or Cancel) and inserts; meanwhile another
// workstation changes or deletes entries. After every save the table is compared with what the
// screen showed when the button was pressed:
// - a change stored: the entries equal to the one loaded (every column) hold the boxes'
//   particulars and serial, with their place, kind and year; nothing else changed;
// - a deletion stored: the entries equal to the one loaded went, or with none loaded the entries
//   of the window's kind at the code and serial typed; nothing else;
// - an insert stored: one entry added, of the boxes, the window's kind and the year shown;
// - refused: the table as it was; refused as changed or deleted on another workstation only when
//   the entry loaded no longer stood as read, and then the entry loaded anew is one as stored.
// So no entry of another kind or place ever changes. Each kind walks with a seed of its own; a
// fault names the kind, the seed and the step; KESTAVO_WALK_SEED and KESTAVO_WALK_STEPS replay
// it (with the kind's row as the test's tag).
#include "app/registerall.h"
#include "platform/db/db.h"
#include "rolls/sinceread.h"
#include "rural_roll/entry_mod1.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>

using rural_roll::Entry_Mod1;

namespace {

const QStringList kPlaces{QStringLiteral("01@02@1"), QStringLiteral("01@02@2")};
const QStringList kStations{QStringLiteral("LFky1"), QStringLiteral("LFky2")};

using Rows = QList<QStringList>;

// Every entry as cd, sno, vno, add_hno, nm, fh_nm, sex, age, type, yr, sorted; the test's look is
// an action of its own, so that a read the window's action gave up on does not fail it.
Rows table()
{
    db::beginAction();
    Rows rows = db::rows(QStringLiteral("SELECT cd, sno, vno, add_hno, nm, fh_nm, sex, age, type, "
                                        "yr FROM Voter_list1"),
                         {}, 10);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The stored row of an entry as the window read it.
QStringList rowOf(const rolls::ListedEntry &e)
{
    QStringList row = rolls::listCells(e);
    row.insert(8, e.kind);
    return row;
}

QString rowsText(const Rows &rows)
{
    QStringList out;
    for (const QStringList &r : rows)
        out << r.join(u'|');
    return out.join(QStringLiteral(" ; "));
}

QString number(const QString &text)
{
    return QString::number(text.trimmed().toInt());
}

// What the screen showed when the button was pressed.
struct Screen
{
    std::optional<rolls::ListedEntry> loaded;
    QStringList boxes; // Text1 to Text6, the sex, Text8, the year
};

} // namespace

class TestRevisionWalk : public GuiTestBase
{
    Q_OBJECT

    std::optional<ServerTimeLimitsForTest> m_limits;
    Entry_Mod1 *w = nullptr;
    QString m_kind; // the letter of the window's kind
    QRandomGenerator m_random;
    int m_failingReads = 0;
    QStringList m_log;
    QMap<QString, int> m_outcomes; // the last message of each save, counted

    int below(int n) { return int(m_random.bounded(quint32(n))); }
    template <typename T> const T &oneOf(const QList<T> &list)
    {
        return list.at(below(int(list.size())));
    }

    Screen screen() const
    {
        return {Entry_Mod1::st().loaded,
                {w->Text1->text(), w->Text2->text(), w->Text3->text(), w->Text4->text(),
                 w->Text5->text(), w->Text6->text(), w->Text7->text(), w->Text8->text(),
                 w->Combo8->text()}};
    }

    // Chooses the station: into each place box in turn, its item picked, and Enter from the
    // station box (which leaves it, and so chooses the place).
    void chooseStation()
    {
        const QString station = oneOf(kStations);
        if (!w->Combo1->isEnabled()) {
            m_log << QStringLiteral("station boxes locked");
            return;
        }
        m_log << QStringLiteral("choose station ") + station;
        const QList<std::pair<forms::ComboBox *, QString>> picks{
            {w->Combo1, QStringLiteral("ftyk")},   {w->Combo2, QStringLiteral("fo")},
            {w->Combo3, QStringLiteral("xzke")},   {w->Combo4, QStringLiteral("xk1")},
            {w->Combo5, QStringLiteral("dsUnz1")}, {w->Combo6, station}};
        for (const auto &[box, item] : picks) {
            forms::setFocus(box);
            QCoreApplication::processEvents();
            if (QApplication::focusWidget() != box) {
                m_log.last() +=
                    QStringLiteral(" (%1 did not take the focus)").arg(box->objectName());
                return;
            }
            const int i = items(box).indexOf(item);
            if (i < 0) {
                m_log.last() += QStringLiteral(" (no %1 in %2)").arg(item, box->objectName());
                return;
            }
            box->setListIndex(i);
        }
        QTest::keyClick(w->Combo6, Qt::Key_Return);
        QCoreApplication::processEvents();
        m_log.last() +=
            QStringLiteral(" -> code %1, %2 rows").arg(w->Text1->text()).arg(w->ls1->rowCount());
    }

    void loadRow()
    {
        if (w->ls1->rowCount() == 0) {
            m_log << QStringLiteral("load: the list is empty");
            return;
        }
        const int row = below(w->ls1->rowCount());
        const bool cancel = below(4) == 0;
        if (cancel)
            forms::queueAnswer(forms::vbCancel);
        doubleClickRow(w->ls1, row, 1);
        QCoreApplication::processEvents();
        m_log << QStringLiteral("load row %1 (%2)%3: %4")
                     .arg(row)
                     .arg(w->ls1->rowCells(row).join(u'|'),
                          cancel ? QStringLiteral(", Cancel") : QString(),
                          forms::shownTexts().join(QStringLiteral(" / ")));
    }

    // Types over a box as the clerk does; a box the clerk cannot reach takes nothing.
    void typeInto(QWidget *box, QWidget *editor, const QString &text)
    {
        m_log << QStringLiteral("type %1=%2").arg(box->objectName(), text);
        QTest::mouseClick(editor, Qt::LeftButton);
        if (QApplication::focusWidget() != editor) {
            m_log.last() += QStringLiteral(" (not usable)");
            return;
        }
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        QCoreApplication::processEvents();
    }

    void typeParticular()
    {
        switch (below(9)) {
        case 0:
        case 7:
        case 8:
            return typeInto(w->Text2, w->Text2->editor(), QString::number(1 + below(3)));
        case 1:
            return typeInto(w->Text3, w->Text3->editor(), QString::number(below(3)));
        case 2:
            return typeInto(w->Text5, w->Text5->editor(), oneOf(QStringList{"a", "b", "x"}));
        case 3:
            return typeInto(w->Text6, w->Text6->editor(), oneOf(QStringList{"f", "g"}));
        case 4:
            return typeInto(w->Text7, w->Text7->lineEdit(), oneOf(QStringList{"iq0", "L=h"}));
        case 5:
            return typeInto(w->Text8, w->Text8->editor(), oneOf(QStringList{"29", "31", "40"}));
        default:
            return typeInto(w->Combo8, w->Combo8->lineEdit(), oneOf(QStringList{"2005", "2006"}));
        }
    }

    void typeCode()
    {
        typeInto(w->Text1, w->Text1->editor(), oneOf(kPlaces + QStringList{QString()}));
    }

    // A read of the entries fails for one step: a load, Clear, or a station chosen.
    void failingRead()
    {
        --m_failingReads;
        m_log << QStringLiteral("failing read:");
        const int how = below(3);
        const auto run = [&] {
            if (how == 0)
                loadRow();
            else if (how == 1)
                clickClear();
            else
                chooseStation();
        };
        if (TestDatabase::onServer()) {
            const AnswersSwallowed away(how == 0
                                            ? QStringLiteral("SELECT count(*) FROM Voter_list1")
                                            : QStringLiteral("SELECT cd, sno, vno"));
            run();
        } else {
            const TableAway away(QStringLiteral("Voter_list1"));
            run();
        }
    }

    void clickClear()
    {
        m_log << QStringLiteral("clear");
        QTest::mouseClick(w->Command25, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Another workstation changes (the age) or deletes an entry, every row equal to it: the one
    // loaded here, or any.
    void otherWorkstation()
    {
        const Rows rows = table();
        if (rows.isEmpty())
            return;
        const std::optional<rolls::ListedEntry> loaded = Entry_Mod1::st().loaded;
        const QStringList r = loaded && below(2) == 0 ? rowOf(*loaded) : oneOf(rows);
        const QString where = QStringLiteral(
            " WHERE cd = ? AND sno = ? AND vno = ? AND add_hno = ? AND nm = ? AND fh_nm = ? AND "
            "sex = ? AND age = ? AND type = ? AND yr = ?");
        const bool remove = below(2) == 0;
        db::Statement s(remove ? QStringLiteral("DELETE FROM Voter_list1") + where
                               : QStringLiteral("UPDATE Voter_list1 SET age = age + 1") + where);
        for (const QString &v : r)
            s.bind(v);
        s.exec();
        m_log << QStringLiteral("another workstation %1 %2")
                     .arg(remove ? QStringLiteral("deletes") : QStringLiteral("changes"),
                          r.join(u'|'));
    }

    enum class Save { Change, Delete, Insert };

    QString save(Save what)
    {
        forms::CommandButton *button = what == Save::Change   ? w->Command8
                                       : what == Save::Delete ? w->Command10
                                                              : w->Command1;
        const bool cancel = what == Save::Delete && below(5) == 0;
        if (cancel)
            forms::queueAnswer(forms::vbCancel);
        std::optional<Screen> shown;
        const QMetaObject::Connection pressed =
            connect(button, &QPushButton::pressed, this, [&] { shown = screen(); });
        const Rows before = table();
        forms::beginAction();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        disconnect(pressed);
        const Rows after = table();
        const QStringList messages = forms::shownTexts();
        ++m_outcomes[button->objectName() + u' ' +
                     (messages.isEmpty() ? QStringLiteral("-") : messages.last().left(30))];
        m_log << QStringLiteral("%1%2: %3")
                     .arg(button->objectName(), cancel ? QStringLiteral(" (Cancel)") : QString(),
                          messages.join(QStringLiteral(" / ")));
        if (!shown)
            return after == before ? QString() : QStringLiteral("stored without a save");
        QString fault = saveFault(what, *shown, messages, before, after);
        if (!fault.isEmpty())
            fault +=
                QStringLiteral("\n  boxes at the press: %1, loaded: %2\n  before: %3\n  "
                               "after: %4")
                    .arg(shown->boxes.join(u'|'),
                         shown->loaded ? rowOf(*shown->loaded).join(u'|') : QStringLiteral("none"),
                         rowsText(before), rowsText(after));
        return fault;
    }

    // The fault of a save, "" if none.
    QString saveFault(Save what, const Screen &shown, const QStringList &messages,
                      const Rows &before, const Rows &after) const
    {
        const QString last = messages.value(messages.size() - 1);
        const QStringList &b = shown.boxes;
        if (what == Save::Insert) {
            if (!messages.isEmpty())
                return after == before ? QString() : QStringLiteral("refused, but stored");
            Rows expected = before;
            expected << QStringList{b[0].trimmed(), number(b[1]), b[2],   b[3],        b[4], b[5],
                                    b[6],           number(b[7]), m_kind, number(b[8])};
            std::sort(expected.begin(), expected.end());
            return after == expected ? QString()
                                     : QStringLiteral("the insert stored other than the boxes");
        }
        const bool stored =
            last == QLatin1String(what == Save::Change ? "Record Update" : "Record Deleted");
        if (last == shell::recordChangedText() || last == shell::recordDeletedText()) {
            if (after != before)
                return QStringLiteral("refused, but the table changed");
            if (!shown.loaded)
                return QStringLiteral("refused as changed since read with no entry loaded");
            const rolls::ListedEntry &l = *shown.loaded;
            if (before.contains(rowOf(l)))
                return QStringLiteral("refused, but the entry stood as read");
            bool standing = false;
            for (const QStringList &r : before)
                standing =
                    standing || (r[0] == l.entry.cd && r[1] == QString::number(l.entry.sno) &&
                                 r[8] == l.kind && r[9] == QString::number(l.yr));
            if (standing != (last == shell::recordChangedText()))
                return QStringLiteral("the refusal says %1 but entries %2 stand there")
                    .arg(last, standing ? QStringLiteral("do") : QStringLiteral("do not"));
            if (const std::optional<rolls::ListedEntry> now = Entry_Mod1::st().loaded) {
                if (!after.contains(rowOf(*now)))
                    return QStringLiteral("the entry loaded anew is not one as stored");
                if (w->Text5->text() != now->entry.nm || w->Text1->text() != now->entry.cd)
                    return QStringLiteral("the boxes do not show the entry loaded anew");
            }
            return {};
        }
        if (!stored)
            return after == before ? QString() : QStringLiteral("refused, but the table changed");
        Rows expected;
        int gone = 0;
        if (shown.loaded) {
            const QStringList read = rowOf(*shown.loaded);
            for (const QStringList &r : before)
                if (r == read)
                    ++gone;
                else
                    expected << r;
            if (what == Save::Change) {
                const QStringList changed{read[0], number(b[1]), b[2],         b[3],    b[4],
                                          b[5],    b[6],         number(b[7]), read[8], read[9]};
                for (int i = 0; i < gone; ++i)
                    expected << changed;
            }
        } else if (what == Save::Delete) {
            for (const QStringList &r : before)
                if (r[0] == b[0].trimmed() && r[1] == number(b[1]) && r[8] == m_kind)
                    ++gone;
                else
                    expected << r;
        } else {
            return QStringLiteral("changed with no entry loaded");
        }
        if (gone == 0)
            return QStringLiteral("said stored, but no entry was as the screen named it");
        std::sort(expected.begin(), expected.end());
        return after == expected ? QString()
                                 : QStringLiteral("the table is not the one before with the "
                                                  "entry named changed (or gone) alone");
    }

    // What holds after every step: an entry loaded locks the code box and shows its place.
    QString invariants() const
    {
        const std::optional<rolls::ListedEntry> loaded = Entry_Mod1::st().loaded;
        if (loaded && (w->Text1->isEnabled() || w->Text1->text() != loaded->entry.cd))
            return QStringLiteral("an entry is loaded, but the code box is open or shows %1")
                .arg(w->Text1->text());
        if (loaded && (!usable(w->Command8) || w->Combo1->isEnabled()))
            return QStringLiteral("an entry is loaded, but Change is off or the place open");
        if (!loaded && !usable(w->Text1))
            return QStringLiteral("nothing is loaded, but the code box is locked");
        return {};
    }

    // A change or deletion, often of a row just loaded (and for a change, edited), as the clerk
    // mostly works; a deletion with nothing loaded mostly of a serial typed.
    QString loadedFirst(Save what)
    {
        if (!Entry_Mod1::st().loaded && below(2) == 0) {
            loadRow();
            if (what == Save::Change && below(2) == 0)
                typeParticular();
        } else if (what == Save::Delete && !Entry_Mod1::st().loaded && below(3) > 0) {
            if (w->Text1->text().isEmpty())
                typeCode();
            typeInto(w->Text2, w->Text2->editor(), QString::number(1 + below(3)));
        }
        forms::clearShownMessages();
        return save(what);
    }

    // An insert, the code and the serial typed first where the boxes lack them (mostly).
    QString insertTyped()
    {
        if (w->Text1->text().isEmpty() && below(3) > 0)
            typeCode();
        if (w->Text2->text().isEmpty() && below(3) > 0)
            typeInto(w->Text2, w->Text2->editor(), QString::number(1 + below(3)));
        forms::clearShownMessages();
        return save(Save::Insert);
    }

    QString step()
    {
        db::beginAction(); // each step is a clerk's action of its own
        forms::clearShownMessages();
        const int roll = below(100);
        if (roll < 10)
            chooseStation();
        else if (roll < 28)
            loadRow();
        else if (roll < 44)
            typeParticular();
        else if (roll < 49)
            typeCode();
        else if (roll < 52)
            clickClear();
        else if (roll < 55 && m_failingReads > 0)
            failingRead();
        else if (roll < 63)
            otherWorkstation();
        else if (roll < 80)
            return loadedFirst(Save::Change);
        else if (roll < 92)
            return loadedFirst(Save::Delete);
        else
            return insertTyped();
        return invariants();
    }

    static quint32 envNumber(const char *name, quint32 otherwise)
    {
        bool ok = false;
        const quint32 v = qEnvironmentVariable(name).toUInt(&ok);
        return ok ? v : otherwise;
    }

private slots:
    void initTestCase()
    {
        if (TestDatabase::onServer())
            TestDatabase::proxy(); // before the first connection
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        if (TestDatabase::onServer()) {
            TestDatabase::proxy().disarm();
            TestDatabase::proxy().refuseConnections(false);
        }
        GuiTestBase::init();
        if (TestDatabase::onServer())
            m_limits.emplace(5, 5000, 1000);
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (1, 'ftyk')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (2, 1, 'fo')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (1, 2, 1, 'xzke', 'N')"));
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES "
                                   "('01@02@1', 'ftyk', 'fo', 'xzke', 'xk1', 'dsUnz1', 'LFky1'), "
                                   "('01@02@2', 'ftyk', 'fo', 'xzke', 'xk1', 'dsUnz1', 'LFky2')"));
        // Both places: every kind at serials 1 and 2, two years at serial 2; one stored twice.
        for (const QString &cd : kPlaces)
            for (const QString kind : {"P", "S", "A"})
                db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES "
                                           "(?, 1, '1', 'h', 'a', 'f', 'iq0', 29, ?, 2006), "
                                           "(?, 2, '1', 'h', 'b', 'f', 'iq0', 31, ?, 2005), "
                                           "(?, 2, '1', 'h', 'b', 'f', 'iq0', 40, ?, 2006)"),
                            {cd, kind, cd, kind, cd, kind});
        db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES "
                                   "('01@02@1', 2, '1', 'h', 'b', 'f', 'iq0', 40, 'S', 2006)"));
    }
    void cleanup()
    {
        if (TestDatabase::onServer())
            TestDatabase::proxy().closeKeptSides();
        m_limits.reset();
        w = nullptr;
        GuiTestBase::cleanup();
    }

    void walk_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("kind");
        QTest::newRow("additions") << "mpar"
                                   << "P";
        QTest::newRow("corrections") << "msan"
                                     << "S";
        QTest::newRow("deletions") << "mapr"
                                   << "A";
    }
    void walk()
    {
        QFETCH(QString, item);
        QFETCH(QString, kind);
        m_kind = kind;
        const quint32 seed = envNumber("KESTAVO_WALK_SEED", qChecksum(item.toUtf8()));
        const int steps = int(envNumber("KESTAVO_WALK_STEPS", 500));
        m_random.seed(seed);
        m_log.clear();
        m_outcomes.clear();
        m_failingReads = TestDatabase::onServer() ? 2 : 6;
        triggerAction(item);
        w = static_cast<Entry_Mod1 *>(window(QStringLiteral("Entry_Mod1")));
        QVERIFY(w);
        activate();
        QCoreApplication::processEvents();

        for (int n = 1; n <= steps; ++n) {
            const QString fault = step();
            if (fault.isEmpty())
                continue;
            const QStringList recent = m_log.mid(std::max<qsizetype>(0, m_log.size() - 15));
            QFAIL(qPrintable(
                QStringLiteral("%1, seed %2, step %3: %4\n  replay: KESTAVO_WALK_SEED=%2 "
                               "KESTAVO_WALK_STEPS=%3 <test> walk:%5\n  last steps:\n    %6")
                    .arg(item)
                    .arg(seed)
                    .arg(n)
                    .arg(fault, QString::fromLatin1(QTest::currentDataTag()),
                         recent.join(QStringLiteral("\n    ")))));
        }
        QStringList outcomes;
        for (auto it = m_outcomes.cbegin(); it != m_outcomes.cend(); ++it)
            outcomes << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
        qInfo("saves (button and last message): %s",
              qPrintable(outcomes.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestRevisionWalk)
#include "tst_revision_walk.moc"
