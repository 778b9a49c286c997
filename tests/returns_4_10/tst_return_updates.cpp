// Every update item of the numbered returns, when the stored return of the clerk's choice could
// not be read: on the embedded file the return's table is away for the clerk's one step, on the
// server the fault proxy swallows the read's answer. The boxes then still hold what they held
// (the return shown before); a Save is refused in words, stores nothing and sends the clerk to
// the box that reads the choice again; once it is read, the Save stores the clerk's figures for
// the choice.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_1_3/figuresread.h"
#include "returns_1_3/nom_paper.h"
#include "returns_1_3/per11.h"
#include "returns_1_3/return3rules.h"
#include "tests/common/guitestbase.h"
#include "tests/returns_4_10/returnupdates.h"

#include <QApplication>

#include <functional>
#include <optional>

using namespace returnupdates;

namespace {

// The items of the part this executable tests: returns 1 to 3, or 4(1) to 10 (its build names
// the part).
const QList<ReturnUpdate> &returnUpdates()
{
    static const QList<ReturnUpdate> all = QLatin1String(RETURN_UPDATES_PART) == "1_3"
                                               ? countReturns() + returns2And3()
                                               : returns4To10();
    return all;
}

const ReturnUpdate &returnUpdate(const QString &item)
{
    static const ReturnUpdate none{};
    for (const ReturnUpdate &r : returnUpdates())
        if (r.item == item)
            return r;
    qWarning("no update item %s", qPrintable(item));
    return none;
}

// The stored row whose key column holds the value of A or B.
std::optional<QStringList> rowOf(const QList<QStringList> &rows, const ReturnUpdate &r,
                                 const QString &keyValue)
{
    for (const QStringList &row : rows)
        if (row.value(r.keyColumn) == keyValue)
            return row;
    return std::nullopt;
}

FaultProxy &proxy()
{
    return TestDatabase::proxy();
}

} // namespace

class TestReturnUpdates : public GuiTestBase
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

    bool run(const QString &windowName, const QStringList &steps)
    {
        return runSteps(windowName, steps);
    }

    QString boxText(const ReturnUpdate &r) const
    {
        auto *box = control<forms::TextBox>(r.window, r.figureBox);
        return box ? box->text() : QStringLiteral("(no box)");
    }

    // The clerk changes the figure: into the box, and the text typed.
    void changeFigure(const ReturnUpdate &r)
    {
        auto *box = control<forms::TextBox>(r.window, r.figureBox);
        QVERIFY(box);
        forms::setFocus(box);
        QCoreApplication::processEvents();
        box->setText(QStringLiteral("77"));
    }

    bool save(const ReturnUpdate &r)
    {
        QWidget *button = named(r.window, QStringLiteral("Command6"));
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents(); // a focus given after a message
        return true;
    }

    // The step that reads the choice, its read failing: on the file the table is away, on the
    // server the answer is swallowed.
    bool readFailing(const ReturnUpdate &r)
    {
        if (TestDatabase::onServer()) {
            const AnswersSwallowed away(QStringLiteral("SELECT * FROM ") + r.table);
            return run(r.window, r.read);
        }
        const TableAway away(r.table);
        return run(r.window, r.read);
    }

    // Returns A and B stored, the update item opened and A read: its figures shown.
    bool showA(const ReturnUpdate &r)
    {
        r.seed(11);
        r.seed(22);
        triggerAction(r.item);
        if (!window(r.window))
            return false;
        activate();
        return run(r.window, r.choose + r.read) && boxText(r) == QLatin1String("11");
    }

    // A figure changed and Save clicked with B chosen, its row not shown: refused in words, the
    // stored rows as they were, B's stored figures shown in place of what was typed (as the
    // message says), and the clerk in the box that reads the choice.
    void refusedAsNotRead(const ReturnUpdate &r, const QList<QStringList> &before)
    {
        changeFigure(r);
        forms::clearShownMessages();
        QVERIFY(save(r));
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(stored(r.table), before);
        QCOMPARE(boxText(r), QStringLiteral("22"));
        QTRY_COMPARE(focusedControl(), r.readingBox);
    }

    static void addRows(const QList<ReturnUpdate> &updates)
    {
        QTest::addColumn<QString>("item");
        for (const ReturnUpdate &r : updates)
            QTest::newRow(qPrintable(r.item + u' ' + r.window)) << r.item;
    }

    static QList<ReturnUpdate> only(const QStringList &items)
    {
        QList<ReturnUpdate> out;
        for (const ReturnUpdate &r : returnUpdates())
            if (items.contains(r.item))
                out << r;
        return out;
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
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (12, 'eFkqjk')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'xzke', 'N'), "
                                   "(5, 3, 2, 'nwljk', 'N'), (5, 3, 3, 'uxj', 'Y'), "
                                   "(5, 3, 4, 'uxj nks', 'Y')"));
    }
    void cleanup()
    {
        if (TestDatabase::onServer())
            proxy().closeKeptSides();
        m_limits.reset();
        GuiTestBase::cleanup();
    }

    // Return A shown, B chosen and its read failing, a figure changed: Save is refused in words,
    // nothing is stored, and the clerk is in the box that reads B again. Once B is read, Save
    // stores the clerk's figure with B's own other figures, and A stays as stored.
    void unreadChoiceIsNeverStored_data() { addRows(returnUpdates()); }
    void unreadChoiceIsNeverStored()
    {
        QFETCH(QString, item);
        const ReturnUpdate &r = returnUpdate(item);
        QVERIFY(showA(r));

        QVERIFY(run(r.window, r.toB));
        forms::clearShownMessages();
        QVERIFY(readFailing(r));
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY2(forms::shownTexts().first().startsWith(returns_1_3::kStoredFigures +
                                                        QStringLiteral(" could not be read. ")),
                 qPrintable(forms::shownTexts().first()));
        const QList<QStringList> before = stored(r.table);
        QCOMPARE(before.size(), 2);

        refusedAsNotRead(r, before);
        if (QTest::currentTestFailed())
            return;

        // The clerk passes the reading box again (it reads B), and corrects the figure.
        QVERIFY(run(r.window, r.again));
        changeFigure(r);
        forms::clearShownMessages();
        QVERIFY(save(r));
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY2(forms::shownTexts().first().startsWith(QLatin1String("Record ")),
                 qPrintable(forms::shownTexts().first()));
        const QList<QStringList> after = stored(r.table);
        QCOMPARE(after.size(), 2);
        const std::optional<QStringList> a = rowOf(after, r, before[0].value(r.keyColumn));
        const std::optional<QStringList> b = rowOf(after, r, before[1].value(r.keyColumn));
        QVERIFY(a && b);
        QVERIFY2(sameValue(b->value(r.figureColumn), QStringLiteral("77")),
                 qPrintable(b->join(u'|')));
        QVERIFY2(sameValue(b->value(r.otherColumn), QStringLiteral("22")),
                 qPrintable(b->join(u'|')));
        QCOMPARE(a->mid(1), before[0].mid(1));
    }

    // Return A read and corrected; then B chosen and its read failing, or the choice box
    // entered (it empties) and the reading box passed (it reads no choice, finds no row).
    // Either leaves the boxes, and the row they show, A's: with A chosen again Save replaces
    // A's row by them; with no choice made it stores nothing. B stays, and no row is added.
    void shownRowIsReplacedUnderItsChoice_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("chosenAgain");
        const QStringList items{"mup34", "mup91", "mup92", "mup42", "mup5"};
        for (const ReturnUpdate &r : only(items)) {
            for (const char *meanwhile : {"B not read", "choice emptied"}) {
                QTest::newRow(qPrintable(r.item + u' ' + QLatin1String(meanwhile)))
                    << r.item << QString::fromLatin1(meanwhile) << true;
            }
            QTest::newRow(qPrintable(r.item + QStringLiteral(" choice emptied, none made")))
                << r.item << QStringLiteral("choice emptied") << false;
        }
    }
    void shownRowIsReplacedUnderItsChoice()
    {
        QFETCH(QString, item);
        QFETCH(QString, meanwhile);
        QFETCH(bool, chosenAgain);
        const ReturnUpdate &r = returnUpdate(item);
        QVERIFY(showA(r));
        changeFigure(r);
        const QList<QStringList> before = stored(r.table);
        QCOMPARE(before.size(), 2);

        const QString chooseA = r.choose.last(); // "pick <the choice box>=A"
        if (meanwhile == QLatin1String("B not read")) {
            QVERIFY(run(r.window, r.toB));
            forms::clearShownMessages();
            QVERIFY(readFailing(r));
            QCOMPARE(forms::shownTexts().size(), 1);
        } else {
            const QString choiceBox = chooseA.section(u' ', 1).section(u'=', 0, 0);
            QVERIFY(run(r.window, QStringList{QStringLiteral("focus ") + choiceBox} + r.read));
        }
        QCOMPARE(boxText(r), QStringLiteral("77"));
        if (chosenAgain) {
            db::beginAction(); // the clerk's next step: the server is asked again
            QVERIFY(run(r.window, {chooseA}));
        }

        forms::clearShownMessages();
        QVERIFY(save(r));
        const QList<QStringList> after = stored(r.table);
        QCOMPARE(after.size(), 2);
        const std::optional<QStringList> b = rowOf(after, r, before[1].value(r.keyColumn));
        QVERIFY(b);
        QCOMPARE(b->mid(1), before[1].mid(1));
        const std::optional<QStringList> a = rowOf(after, r, before[0].value(r.keyColumn));
        QVERIFY2(a, qPrintable(after.value(0).join(u'|') + u'/' + after.value(1).join(u'|')));
        if (!chosenAgain) {
            QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::noChoiceText()});
            QCOMPARE(after, before);
            return;
        }
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        QVERIFY2(sameValue(a->value(r.figureColumn), QStringLiteral("77")),
                 qPrintable(a->join(u'|')));
        QVERIFY2(sameValue(a->value(r.otherColumn), QStringLiteral("11")),
                 qPrintable(a->join(u'|')));
    }

    // Return A read and shown; another choice made on screen (a person picked from the name
    // list, or the body kind changed) without passing the box that reads it, a figure typed:
    // Save is refused in words and neither row changes.
    void choiceOnScreenNotReadIsRefused_data()
    {
        addRows(only({"mup41", "mup42", "mup5", "mup6"}));
    }
    void choiceOnScreenNotReadIsRefused()
    {
        if (QLatin1String(RETURN_UPDATES_PART) != "4_10")
            QSKIP("returns 4 to 6 only");
        QFETCH(QString, item);
        const ReturnUpdate &r = returnUpdate(item);
        QVERIFY(showA(r));
        const QList<QStringList> before = stored(r.table);
        QVERIFY(run(r.window, r.toB));
        refusedAsNotRead(r, before);
    }
};

QTEST_MAIN(TestReturnUpdates)
#include "tst_return_updates.moc"
