// Every update item of the numbered returns, when the stored return of the clerk's choice could
// not be read: on the embedded file the return's table is away for the clerk's one step, on the
// server the fault proxy swallows the read's answer. The boxes then still hold what they held
// (the return shown before); a Save is refused in words, stores nothing and sends the clerk to
// the box that reads the choice again; once it is read, the Save stores the clerk's figures for
// the choice.
#include "app/registerall.h"
#include "platform/db/columnwidths.h"
#include "platform/db/db.h"
#include "returns_1_3/figuresread.h"
#include "returns_1_3/nom_paper.h"
#include "returns_1_3/per11.h"
#include "returns_1_3/return3rules.h"
#include "tests/common/guitestbase.h"
#include "tests/common/testslice.h"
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

// Every update item of both parts: a table names the items it takes, and this executable
// makes rows of those of its own part.
const QList<ReturnUpdate> &everyUpdate()
{
    static const QList<ReturnUpdate> all = countReturns() + returns2And3() + returns4To10();
    return all;
}

// The item as this executable tests it; none for an item of the other part.
const ReturnUpdate *ofThisPart(const QString &item)
{
    for (const ReturnUpdate &r : returnUpdates())
        if (r.item == item)
            return &r;
    return nullptr;
}

// A return as its entry window stores it with a naming box left empty (figures and texts 33),
// and the clerk's steps in the update window: the rest picked as stored, that box entered and
// left empty, the reading step passed.
struct EmptyNamed
{
    QString item;
    int column; // the naming column stored empty
    QVariantList row;
    QStringList steps;
};

QList<EmptyNamed> emptyNamed()
{
    const QStringList place{"pick Combo1=2006", "pick Combo2=vkxjk", "pick Combo3=cjkSyh"};
    return {
        {"mnpp1",
         3,
         QVariantList{3, "vkxjk", returns_1_3::nominationPurpose("1"), ""} + QVariantList(12, 33) +
             QVariantList{"2006"},
         {"pick Combo4=2006", "pick Combo3=#0", "pick Combo1=vkxjk", "focus Combo6",
          "focus Text1"}},
        {"mpu21a",
         5,
         {3, "2006", "vkxjk", "cjkSyh", 3, "", 3, "33", 33, "33"},
         place + QStringList{"focus Combo4", "focus Text3"}},
        {"mup34", 4, QVariantList{3, "2006", "vkxjk", "cjkSyh", ""} + QVariantList(7, "33"),
         place + QStringList{"focus Combo4", "focus Text2"}},
        {"mup41",
         3,
         QVariantList{3, "2006", "vkxjk", ""} + QVariantList(9, 33) + QVariantList{"33", "N"},
         {"pick Combo1=2006", "pick Combo2=vkxjk", "focus Combo3", "pick Combo4=" + kThreeTier,
          "focus Text1"}},
        {"muper7",
         3,
         QVariantList{3, "2006", "vkxjk", "", kPost1} + QVariantList(8, 33),
         {"pick Combo1=2006", "pick Combo2=vkxjk", "focus Combo4", "pick Combo3=" + kPost1,
          "focus Text1"}},
        {"mupr8",
         3,
         QVariantList{3, "2006", "vkxjk", ""} + QVariantList(9, 33),
         {"pick Combo1=2006", "pick Combo2=vkxjk", "focus Combo3", "focus Text1"}},
        {"mup91",
         2,
         {3, "2006", "", "33", 33, 33, 33, "33"},
         {"pick Combo1=2006", "focus Combo2", "focus Text1"}},
        {"mup10",
         2,
         {3, "2006", "", "33", 33, "33", "33"},
         {"pick Combo1=2006", "focus Combo2", "focus Text1"}},
    };
}

// The first box of the figures, where a refusal that shows the stored figures in place of what
// was typed puts the clerk: the reading box where that is a figure box, else Text1.
QString firstFigureBox(const ReturnUpdate &r)
{
    return r.readingBox.startsWith(QLatin1String("Text")) ? r.readingBox : QStringLiteral("Text1");
}

// Does the table's row for the item run here: an item of this part, in this slice (the test
// runs as several CTest entries, the rows of its tables in turn)? The other part's items are
// the other executable's rows.
bool inThisSlice(const QString &item)
{
    return ofThisPart(item) && inTestSlice();
}

// The stored row whose column holds the value.
QStringList rowWith(const QList<QStringList> &rows, int column, const QString &value)
{
    for (const QStringList &row : rows)
        if (sameValue(row.value(column), value))
            return row;
    return {};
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
    void changeFigure(const ReturnUpdate &r, const QString &figure = QStringLiteral("77"))
    {
        auto *box = control<forms::TextBox>(r.window, r.figureBox);
        QVERIFY(box);
        forms::setFocus(box);
        QCoreApplication::processEvents();
        box->setText(figure);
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

    bool clickSave(const ReturnUpdate &r) { return clickSaveAsDelivered(r.window); }

    // The save as the case makes it: the stored row away for it (on the file the table is away,
    // on the server the read's answer is swallowed).
    bool saveUnread(const ReturnUpdate &r)
    {
        if (TestDatabase::onServer()) {
            const AnswersSwallowed away(QStringLiteral("SELECT * FROM ") + r.table);
            return save(r);
        }
        const TableAway away(r.table);
        return save(r);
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

    // The update item opened, its window active.
    bool open(const ReturnUpdate &r)
    {
        triggerAction(r.item);
        if (!window(r.window))
            return false;
        activate();
        return true;
    }

    // Returns A and B stored, the update item opened and A read: its figures shown.
    bool showA(const ReturnUpdate &r)
    {
        r.seed(11);
        r.seed(22);
        return open(r) && run(r.window, r.choose + r.read) && boxText(r) == QLatin1String("11");
    }

    // A figure changed and Save clicked with B chosen, its row not shown: refused in words, the
    // stored rows as they were, B's stored figures shown in place of what was typed (as the
    // message says), and the clerk in the first figure box, to type the correction again.
    void refusedAsNotRead(const ReturnUpdate &r, const QList<QStringList> &before)
    {
        changeFigure(r);
        forms::clearShownMessages();
        QVERIFY(save(r));
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(stored(r.table), before);
        QCOMPARE(boxText(r), QStringLiteral("22"));
        QTRY_COMPARE(focusedControl(), firstFigureBox(r));
    }

    static void addRows(const QList<ReturnUpdate> &updates)
    {
        QTest::addColumn<QString>("item");
        for (const ReturnUpdate &r : updates)
            if (inThisSlice(r.item))
                QTest::newRow(qPrintable(r.item + u' ' + r.window)) << r.item;
    }

    // A row for each item named that is of this part.
    static void addItemRows(const QStringList &items)
    {
        QTest::addColumn<QString>("item");
        for (const ReturnUpdate &r : everyUpdate())
            if (items.contains(r.item) && inThisSlice(r.item))
                QTest::newRow(qPrintable(r.item + u' ' + r.window)) << r.item;
    }

    // A save that stored: one message, the window's own.
    static bool savedInWords()
    {
        const QStringList shown = forms::shownTexts();
        if (shown.size() == 1 && shown.first().startsWith(QLatin1String("Record ")))
            return true;
        qWarning("not stored: %s", qPrintable(shown.join(QStringLiteral(" / "))));
        return false;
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
        // A short table may have no row in this slice: its function would run without data.
        if (!QTest::currentDataTag() &&
            metaObject()->indexOfMethod(QTest::currentTestFunction() + QByteArray("_data()")) >= 0)
            QSKIP("no row of this table in this slice");
        if (TestDatabase::onServer()) {
            proxy().disarm();
            proxy().refuseConnections(false);
        }
        GuiTestBase::init();
        if (TestDatabase::onServer())
            m_limits.emplace(5, 5000, 1000);
        storePlaces();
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
                if (inThisSlice(r.item))
                    QTest::newRow(qPrintable(r.item + u' ' + QLatin1String(meanwhile)))
                        << r.item << QString::fromLatin1(meanwhile) << true;
            }
            if (inThisSlice(r.item))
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

    // A return its entry window stored with a naming box left empty, corrected in the update
    // window with that box left empty: Save replaces that row, adds none, and leaves the other
    // returns as stored.
    void rowStoredWithEmptyNameIsCorrected_data()
    {
        QStringList items;
        for (const EmptyNamed &e : emptyNamed())
            items << e.item;
        addItemRows(items);
    }
    void rowStoredWithEmptyNameIsCorrected()
    {
        QFETCH(QString, item);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        EmptyNamed e;
        for (const EmptyNamed &candidate : emptyNamed())
            if (candidate.item == item)
                e = candidate;
        r->seed(11);
        r->seed(22);
        insert(r->table, e.row);
        QVERIFY(open(*r));
        QVERIFY(run(r->window, e.steps));
        QCOMPARE(boxText(*r), QStringLiteral("33"));
        const QList<QStringList> before = stored(r->table);
        QCOMPARE(before.size(), 3);
        changeFigure(*r);
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QVERIFY(savedInWords());

        const auto split = [&](const QList<QStringList> &rows) {
            std::pair<QList<QStringList>, QList<QStringList>> named; // named, left empty
            for (const QStringList &row : rows)
                (row.value(e.column).trimmed().isEmpty() ? named.second : named.first) << row;
            return named;
        };
        const auto [namedBefore, emptyBefore] = split(before);
        const auto [namedAfter, emptyAfter] = split(stored(r->table));
        QCOMPARE(emptyBefore.size(), 1);
        QCOMPARE(namedAfter, namedBefore);
        QCOMPARE(emptyAfter.size(), 1);
        const QStringList corrected = emptyAfter.first();
        QVERIFY2(sameValue(corrected.value(r->figureColumn), QStringLiteral("77")),
                 qPrintable(corrected.join(u'|')));
        QVERIFY2(sameValue(corrected.value(r->otherColumn), QStringLiteral("33")),
                 qPrintable(corrected.join(u'|')));
    }

    // Returns 3(1) to 3(3): A read and a figure changed, then the box that reads the return
    // entered again (its list refills, empty) and left; or the update opened and saved at once.
    // Save is refused as no choice made, stores nothing, and sends the clerk to the empty box,
    // what was typed kept.
    void return3WithoutChoiceIsRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("atOnce");
        for (const ReturnUpdate &r : everyUpdate()) {
            if (r.window != QLatin1String("Performa3"))
                continue;
            if (inThisSlice(r.item))
                QTest::newRow(qPrintable(r.item + QStringLiteral(" reading box emptied")))
                    << r.item << false;
            if (inThisSlice(r.item))
                QTest::newRow(qPrintable(r.item + QStringLiteral(" saved at once")))
                    << r.item << true;
        }
    }
    void return3WithoutChoiceIsRefused()
    {
        QFETCH(QString, item);
        QFETCH(bool, atOnce);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        QString emptyBox = QStringLiteral("Combo3"); // the group of posts, the first one empty
        if (atOnce) {
            r->seed(11);
            r->seed(22);
            QVERIFY(open(*r));
        } else {
            QVERIFY(showA(*r));
            changeFigure(*r);
            QVERIFY(
                run(r->window, QStringList{QStringLiteral("focus ") + r->readingBox} + r->read));
            emptyBox = r->readingBox;
            QCOMPARE(control<forms::ComboBox>(r->window, emptyBox)->text(), QString());
        }
        const QList<QStringList> before = stored(r->table);
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::noChoiceText()});
        QCOMPARE(stored(r->table), before);
        QTRY_COMPARE(focusedControl(), emptyBox);
        if (!atOnce)
            QCOMPARE(boxText(*r), QStringLiteral("77"));
    }

    // The purpose or group of posts left empty (the block in 1(1)), the rest picked and the
    // reading step passed, a figure changed: Save is refused as no choice made, stores nothing,
    // and sends the clerk to that list.
    void namingListLeftEmptyIsRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("emptyBox");
        for (const ReturnUpdate &r : everyUpdate()) {
            const QString box =
                r.item == QLatin1String("mup11") ? QStringLiteral("Combo2")
                : QStringList{"NOM_PAPER", "Perform3", "Performa3"}.contains(r.window)
                    ? QStringLiteral("Combo3")
                    : QString();
            if (!box.isEmpty() && inThisSlice(r.item))
                QTest::newRow(qPrintable(r.item + u' ' + r.window)) << r.item << box;
        }
    }
    void namingListLeftEmptyIsRefused()
    {
        QFETCH(QString, item);
        QFETCH(QString, emptyBox);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        r->seed(11);
        r->seed(22);
        QVERIFY(open(*r));
        QStringList steps;
        for (const QString &step : r->choose)
            if (!step.startsWith(QStringLiteral("pick ") + emptyBox + u'='))
                steps << step;
        QVERIFY(run(r->window, steps + r->read));
        QCOMPARE(control<forms::ComboBox>(r->window, emptyBox)->text(), QString());
        const QList<QStringList> before = stored(r->table);
        changeFigure(*r);
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::noChoiceText()});
        QCOMPARE(stored(r->table), before);
        QCOMPARE(boxText(*r), QStringLiteral("77"));
        QTRY_COMPARE(focusedControl(), emptyBox);
    }

    // The windows that add a row for a choice not read (3(4), 9(1), 9(2)), a stored choice on
    // screen whose row the boxes do not show: A chosen again after B was read, A saved as soon
    // as chosen, or B chosen after A was stored. Save is refused, stores nothing, and puts the
    // choice's stored figures into the boxes (as it says); the correction typed again is then
    // stored over that row, the choice still one row.
    void storedChoiceNotShownIsShownOnSave_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("before");
        for (const ReturnUpdate &r : everyUpdate()) {
            if (!QStringList{"mup34", "mup91", "mup92"}.contains(r.item))
                continue;
            QStringList ways{"A again after B read", "B after A stored"};
            if (r.item == QLatin1String("mup34"))
                ways << QStringLiteral("A saved at once");
            for (const QString &way : ways)
                if (inThisSlice(r.item))
                    QTest::newRow(qPrintable(r.item + u' ' + way)) << r.item << way;
        }
    }
    void storedChoiceNotShownIsShownOnSave()
    {
        QFETCH(QString, item);
        QFETCH(QString, before);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        QString shown = QStringLiteral("11"); // the stored other figure of the choice on screen
        if (before == QLatin1String("A saved at once")) {
            r->seed(11);
            r->seed(22);
            QVERIFY(open(*r));
            QVERIFY(run(r->window, r->choose));
        } else if (before == QLatin1String("A again after B read")) {
            QVERIFY(showA(*r));
            QVERIFY(run(r->window, r->toB + r->read));
            QCOMPARE(boxText(*r), QStringLiteral("22"));
            QVERIFY(run(r->window, {r->choose.last()}));
            changeFigure(*r);
        } else {
            QVERIFY(showA(*r));
            changeFigure(*r);
            forms::clearShownMessages();
            QVERIFY(save(*r));
            QVERIFY(savedInWords());
            QVERIFY(run(r->window, r->choose + r->toB));
            changeFigure(*r);
            shown = QStringLiteral("22");
        }
        const QList<QStringList> rows = stored(r->table);
        QCOMPARE(rows.size(), 2);
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(stored(r->table), rows);
        QCOMPARE(boxText(*r), shown);
        QTRY_COMPARE(focusedControl(), firstFigureBox(*r));

        changeFigure(*r, QStringLiteral("88"));
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QVERIFY(savedInWords());
        const QList<QStringList> after = stored(r->table);
        QCOMPARE(after.size(), 2);
        const QStringList was = rowWith(rows, r->otherColumn, shown);
        const QStringList other = rowWith(rows, r->otherColumn, shown == "11" ? "22" : "11");
        const std::optional<QStringList> corrected = rowOf(after, *r, was.value(r->keyColumn));
        const std::optional<QStringList> kept = rowOf(after, *r, other.value(r->keyColumn));
        QVERIFY(corrected && kept);
        QVERIFY2(sameValue(corrected->value(r->figureColumn), QStringLiteral("88")),
                 qPrintable(corrected->join(u'|')));
        QVERIFY2(sameValue(corrected->value(r->otherColumn), shown),
                 qPrintable(corrected->join(u'|')));
        QCOMPARE(kept->mid(1), other.mid(1));
    }

    // The windows whose list reads the return when it is left: A read, a figure typed, the
    // list entered again (the choice picked again where it refills) and left. What was typed
    // stays, and Save stores it in A's row.
    void leavingReadingListAgainKeepsTyped_data()
    {
        QStringList items{"mup11", "mnuper31", "mnuper32", "mnuper33", "muper7"};
        for (const ReturnUpdate &r : everyUpdate())
            if (r.window == QLatin1String("NOM_PAPER"))
                items << r.item;
        addItemRows(items);
    }
    void leavingReadingListAgainKeepsTyped()
    {
        QFETCH(QString, item);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        QVERIFY(showA(*r));
        changeFigure(*r, QStringLiteral("70"));
        QStringList back{QStringLiteral("focus ") + r->readingBox};
        if (!r->again.isEmpty())
            back << r->choose.last();
        QVERIFY(run(r->window, back + r->read));
        QCOMPARE(boxText(*r), QStringLiteral("70"));
        const QList<QStringList> before = stored(r->table);
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QVERIFY(savedInWords());
        const QList<QStringList> after = stored(r->table);
        QCOMPARE(after.size(), 2);
        const QStringList a = rowWith(before, r->otherColumn, QStringLiteral("11"));
        const std::optional<QStringList> aAfter = rowOf(after, *r, a.value(r->keyColumn));
        QVERIFY(aAfter);
        QVERIFY2(sameValue(aAfter->value(r->figureColumn), QStringLiteral("70")),
                 qPrintable(aAfter->join(u'|')));
    }

    // The update windows that store only what was read for the choice: A picked without
    // passing the box that reads it (the box whose leaving reads picked before the choice is
    // whole), a figure typed. Save is refused, stores nothing, and shows A's stored figure in
    // place of the one typed, as it says; the choice stays as it is and the clerk is in the
    // first figure box, so that the correction typed again is stored in A's row by the next
    // Save.
    void unreadStoredChoiceIsShownOnSave_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("pickedLast"); // the box picked once the reading box is left
        for (const ReturnUpdate &r : everyUpdate()) {
            if (QStringList{"mup34", "mup91", "mup92", "muper7"}.contains(r.item))
                continue;
            const QString last = r.item == QLatin1String("mup11") ? QStringLiteral("Combo2")
                                 : QStringList{"NOM_PAPER", "Performa3"}.contains(r.window)
                                     ? QStringLiteral("Combo3")
                                     : QString();
            if (inThisSlice(r.item))
                QTest::newRow(qPrintable(r.item + u' ' + r.window)) << r.item << last;
        }
    }
    void unreadStoredChoiceIsShownOnSave()
    {
        QFETCH(QString, item);
        QFETCH(QString, pickedLast);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        r->seed(11);
        r->seed(22);
        QVERIFY(open(*r));
        QStringList steps, last;
        for (const QString &step : r->choose)
            (!pickedLast.isEmpty() && step.startsWith(QStringLiteral("pick ") + pickedLast + u'=')
                 ? last
                 : steps)
                << step;
        QVERIFY(run(r->window, steps + last));
        const QList<QStringList> before = stored(r->table);
        changeFigure(*r);
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(stored(r->table), before);
        QCOMPARE(boxText(*r), QStringLiteral("11"));
        QTRY_COMPARE(focusedControl(), firstFigureBox(*r));

        const QString choice = r->choose.last().section(u' ', 1).section(u'=', 0, 0);
        const QString chosen = control<forms::ComboBox>(r->window, choice)->text();
        QVERIFY(!chosen.isEmpty());
        changeFigure(*r, QStringLiteral("88"));
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QVERIFY(savedInWords());
        const QList<QStringList> after = stored(r->table);
        QCOMPARE(after.size(), before.size());
        const QStringList a = rowWith(before, r->otherColumn, QStringLiteral("11"));
        const std::optional<QStringList> aAfter = rowOf(after, *r, a.value(r->keyColumn));
        QVERIFY(aAfter);
        QVERIFY2(sameValue(aAfter->value(r->figureColumn), QStringLiteral("88")),
                 qPrintable(aAfter->join(u'|')));
        QVERIFY2(sameValue(aAfter->value(r->otherColumn), QStringLiteral("11")),
                 qPrintable(aAfter->join(u'|')));
    }

    // The windows whose list reads the return when it is left: A read and a figure typed, B
    // picked in that list, and one mouse click on Save, whose press moves the clerk off the list
    // and so reads B. Nothing is stored: B's stored figures stand in place of what was typed, as
    // the refusal says, B stays chosen and the clerk is in the first figure box; the correction
    // typed again is stored by the next click in B's row, A as stored.
    void readByTheClickOnSaveIsNotSaved_data()
    {
        QStringList items{"mup11", "mnuper31", "mnuper32", "mnuper33", "muper7"};
        for (const ReturnUpdate &r : everyUpdate())
            if (r.window == QLatin1String("NOM_PAPER"))
                items << r.item;
        addItemRows(items);
    }
    void readByTheClickOnSaveIsNotSaved()
    {
        QFETCH(QString, item);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        QVERIFY(showA(*r));
        changeFigure(*r, QStringLiteral("90"));
        QVERIFY(run(r->window, r->toB));
        QCOMPARE(focusedControl(), r->readingBox);
        auto *list = control<forms::ComboBox>(r->window, r->readingBox);
        const QString chosen = list->text();
        const QList<QStringList> before = stored(r->table);
        forms::clearShownMessages();
        QVERIFY(clickSave(*r));
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(stored(r->table), before);
        QCOMPARE(boxText(*r), QStringLiteral("22"));
        QCOMPARE(list->text(), chosen);
        QTRY_COMPARE(focusedControl(), firstFigureBox(*r));

        changeFigure(*r, QStringLiteral("90"));
        forms::clearShownMessages();
        QVERIFY(clickSave(*r));
        QVERIFY(savedInWords());
        const QList<QStringList> after = stored(r->table);
        QCOMPARE(after.size(), 2);
        const std::optional<QStringList> a = rowOf(after, *r, before[0].value(r->keyColumn));
        const std::optional<QStringList> b = rowOf(after, *r, before[1].value(r->keyColumn));
        QVERIFY(a && b);
        QCOMPARE(a->mid(1), before[0].mid(1));
        QVERIFY2(sameValue(b->value(r->figureColumn), QStringLiteral("90")),
                 qPrintable(b->join(u'|')));
        QVERIFY2(sameValue(b->value(r->otherColumn), QStringLiteral("22")),
                 qPrintable(b->join(u'|')));
    }

    // Returns 3(1) to 3(3): the entry saved with the group of posts (the one item of its list)
    // left unpicked stores the return's group, and the update of the same place reads that row
    // and replaces it by the correction: one row.
    void entryWithGroupUnpickedIsCorrected_data()
    {
        addItemRows({"mnuper31", "mnuper32", "mnuper33"});
    }
    void entryWithGroupUnpickedIsCorrected()
    {
        QFETCH(QString, item);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        const QString pcode = item.right(2);
        triggerAction(QStringLiteral("mper") + pcode);
        QVERIFY(window(r->window));
        activate();
        QStringList steps;
        for (const QString &step : r->choose)
            if (!step.startsWith(QLatin1String("pick Combo3=")))
                steps << step;
        QVERIFY(run(r->window, steps));
        QCOMPARE(control<forms::ComboBox>(r->window, QStringLiteral("Combo3"))->text(), QString());
        changeFigure(*r, QStringLiteral("33"));
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        const QList<QStringList> entered = stored(r->table);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(entered[0].value(5), returns_1_3::groupOfPosts(pcode));

        QVERIFY(open(*r));
        QVERIFY(run(r->window, r->choose + r->read));
        QCOMPARE(boxText(*r), QStringLiteral("33"));
        changeFigure(*r);
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QVERIFY(savedInWords());
        const QList<QStringList> after = stored(r->table);
        QCOMPARE(after.size(), 1);
        QVERIFY2(sameValue(after[0].value(r->figureColumn), QStringLiteral("77")),
                 qPrintable(after[0].join(u'|')));
        QCOMPARE(after[0].value(5), returns_1_3::groupOfPosts(pcode));
    }

    // A choice on screen with no stored return whose boxes were not read for it: A read and a
    // figure typed, then the body kind switched to one with none (4(1), 4(2), 5, 6) or the year
    // changed in its list (3(4), 9(1), 9(2)). Save stores nothing and says that none is stored
    // and that Save stores the boxes as a new return, the clerk in the first figure box; the
    // next Save adds that return, A as stored.
    void choiceWithNoStoredReturnIsSaidSo_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("toNone"); // the step to the choice with no return
        for (const ReturnUpdate &r : everyUpdate()) {
            const bool bodyKind = QStringList{"mup41", "mup42", "mup5", "mup6"}.contains(r.item);
            const bool year = QStringList{"mup34", "mup91", "mup92"}.contains(r.item);
            if ((!bodyKind && !year) || !inThisSlice(r.item))
                continue;
            if (bodyKind)
                QTest::newRow(qPrintable(r.item + QStringLiteral(" body kind")))
                    << r.item << QStringLiteral("pick Combo4=") + kUrban;
            else
                QTest::newRow(qPrintable(r.item + QStringLiteral(" year")))
                    << r.item << QStringLiteral("pick Combo1=2007");
        }
    }
    void choiceWithNoStoredReturnIsSaidSo()
    {
        QFETCH(QString, item);
        QFETCH(QString, toNone);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        r->seed(11);
        if (item == QLatin1String("mup34")) // the update lists the years stored
            insert(r->table, QVariantList{9, "2007", "vkxjk", "cjkSyh", "cZ"} +
                                 QVariantList(7, QStringLiteral("9")));
        QVERIFY(open(*r));
        QVERIFY(run(r->window, r->choose + r->read));
        QCOMPARE(boxText(*r), QStringLiteral("11"));
        changeFigure(*r);
        QVERIFY(run(r->window, {toNone}));
        const QList<QStringList> before = stored(r->table);
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::noneStoredText()});
        QCOMPARE(stored(r->table), before);
        QCOMPARE(boxText(*r), QStringLiteral("77"));
        QTRY_COMPARE(focusedControl(), firstFigureBox(*r));

        forms::clearShownMessages();
        QVERIFY(save(*r));
        QVERIFY(savedInWords());
        const QList<QStringList> after = stored(r->table);
        const QList<QStringList> added = [&] {
            QList<QStringList> rows = after;
            for (const QStringList &row : before)
                if (!rows.removeOne(row))
                    qWarning("taken away: %s", qPrintable(row.join(u'|')));
            return rows;
        }();
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(added.size(), 1);
        QVERIFY2(sameValue(added[0].value(r->figureColumn), QStringLiteral("77")),
                 qPrintable(added[0].join(u'|')));
        QVERIFY2(sameValue(added[0].value(r->otherColumn), QStringLiteral("11")),
                 qPrintable(added[0].join(u'|')));
    }

    // The windows whose box that reads the stored return is a figure box: A chosen, a figure
    // typed without passing that box, Save while the return cannot be read (refused in words,
    // the typing kept, the clerk in the reading box). Once it can be read, the clerk goes on
    // and back into the reading box: its read puts A's stored figures over the typing and says
    // so, in the words of the refusal that shows them; the correction typed again is stored.
    void readOverTypingKeptByARefusalIsTold_data()
    {
        QStringList items;
        for (const ReturnUpdate &r : everyUpdate())
            if (r.readingBox.startsWith(QLatin1String("Text")))
                items << r.item;
        addItemRows(items);
    }
    void readOverTypingKeptByARefusalIsTold()
    {
        QFETCH(QString, item);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        r->seed(11);
        r->seed(22);
        QVERIFY(open(*r));
        QVERIFY(run(r->window, r->choose));
        changeFigure(*r);
        const QList<QStringList> before = stored(r->table);
        forms::clearShownMessages();
        QVERIFY(saveUnread(*r));
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY2(forms::shownTexts().first().startsWith(returns_1_3::kStoredFigures +
                                                        QStringLiteral(" could not be read. ")),
                 qPrintable(forms::shownTexts().first()));
        QCOMPARE(stored(r->table), before);
        QCOMPARE(boxText(*r), QStringLiteral("77"));
        QTRY_COMPARE(focusedControl(), r->readingBox);

        forms::clearShownMessages(); // the clerk's next steps
        QVERIFY(run(r->window, {QStringLiteral("focus ") + r->figureBox,
                                QStringLiteral("focus ") + r->readingBox}));
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(boxText(*r), QStringLiteral("11"));

        changeFigure(*r, QStringLiteral("88"));
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QVERIFY(savedInWords());
        const QList<QStringList> after = stored(r->table);
        QCOMPARE(after.size(), 2);
        const std::optional<QStringList> a = rowOf(after, *r, before[0].value(r->keyColumn));
        QVERIFY(a);
        QVERIFY2(sameValue(a->value(r->figureColumn), QStringLiteral("88")),
                 qPrintable(a->join(u'|')));
    }

    // Two workstations read the same stored return (A, its figures 11). The other one stores a
    // correction (15) through its own window, or A is deleted there; then this one saves its own
    // (16). Changed: refused in words, nothing stored (A's row stands once, as the other stored
    // it), and the boxes show it, so that the correction typed again replaces it. Deleted:
    // refused in words, the boxes keep what was typed, and the next Save stores them as A anew.
    void changedOnAnotherWorkstationIsRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("deleted");
        for (const ReturnUpdate &r : returnUpdates()) {
            if (inThisSlice(r.item))
                QTest::newRow(qPrintable(r.item + u' ' + r.window + QStringLiteral(" changed")))
                    << r.item << false;
            if (inThisSlice(r.item))
                QTest::newRow(qPrintable(r.item + u' ' + r.window + QStringLiteral(" deleted")))
                    << r.item << true;
        }
    }
    void changedOnAnotherWorkstationIsRefused()
    {
        QFETCH(QString, item);
        QFETCH(bool, deleted);
        const ReturnUpdate &r = returnUpdate(item);
        QVERIFY(showA(r));
        const QStringList a = rowWith(stored(r.table), r.otherColumn, QStringLiteral("11"));
        QVERIFY(!a.isEmpty());
        const QString aKey = a.value(r.keyColumn);
        if (deleted) {
            const QString column = db::columnsOf(r.table).value(r.keyColumn);
            QCOMPARE(
                otherWorkstation(
                    database(),
                    {QStringLiteral("sql"),
                     QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(r.table, column), aKey}),
                QStringList{QStringLiteral("rows 1")});
        } else {
            const QStringList there = otherWorkstation(
                database(), QStringList{r.item, r.window} + r.choose + r.read +
                                QStringList{QStringLiteral("type ") + r.figureBox + "=15",
                                            QStringLiteral("click Command6")});
            QVERIFY2(there.size() == 1 &&
                         there.first().startsWith(QLatin1String("message Record ")),
                     qPrintable(there.join(u'/')));
        }
        const QList<QStringList> meanwhile = stored(r.table);
        QCOMPARE(meanwhile.size(), deleted ? 1 : 2);

        changeFigure(r, QStringLiteral("16"));
        forms::clearShownMessages();
        QVERIFY(save(r));
        QCOMPARE(forms::shownTexts(), QStringList{deleted ? returns_1_3::figuresDeletedText()
                                                          : returns_1_3::figuresChangedText()});
        QCOMPARE(stored(r.table), meanwhile);
        QCOMPARE(boxText(r), deleted ? QStringLiteral("16") : QStringLiteral("15"));

        // The clerk saves again (having typed the correction again over the figures shown).
        if (!deleted) {
            if (!r.again.isEmpty())
                QVERIFY(run(r.window, {r.choose.last()}));
            changeFigure(r, QStringLiteral("16"));
        }
        forms::clearShownMessages();
        QVERIFY(save(r));
        QVERIFY(savedInWords());
        const QList<QStringList> after = stored(r.table);
        QCOMPARE(after.size(), 2);
        QList<QStringList> ofA;
        for (const QStringList &row : after)
            if (row.value(r.keyColumn) == aKey)
                ofA << row;
        QCOMPARE(ofA.size(), 1);
        QVERIFY2(sameValue(ofA.first().value(r.figureColumn), QStringLiteral("16")),
                 qPrintable(ofA.first().join(u'|')));
        QVERIFY2(sameValue(ofA.first().value(r.otherColumn), QStringLiteral("11")),
                 qPrintable(ofA.first().join(u'|')));
    }

    // The stored return A (figures 11) gets a second row, its figure 12: another workstation adds
    // it after the clerk read A, or it was stored before the read. The clerk types 15 and saves.
    // Added there: refused in words that count the returns, nothing stored, the added row in the
    // boxes; the correction typed again (16) then replaces both rows with one. Found by the read:
    // told as it is read, and the save replaces both. Returns 9(1) and 9(2) keep any number of
    // rows per year and district: the save replaces the row shown, the other stays, and nothing
    // is told of it.
    void secondRowIsShownBeforeItIsReplaced_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("addedThere");
        // A read that finds several rows: once for each window (its items share the read).
        QStringList readBy;
        for (const ReturnUpdate &r : returnUpdates()) {
            if (inTestSlice())
                QTest::newRow(qPrintable(r.item + u' ' + r.window + QStringLiteral(" added there")))
                    << r.item << true;
            if (readBy.contains(r.window))
                continue;
            readBy << r.window;
            if (inTestSlice())
                QTest::newRow(
                    qPrintable(r.item + u' ' + r.window + QStringLiteral(" found by the read")))
                    << r.item << false;
        }
    }
    void secondRowIsShownBeforeItIsReplaced()
    {
        QFETCH(QString, item);
        QFETCH(bool, addedThere);
        const ReturnUpdate &r = returnUpdate(item);
        const bool onlyShownReplaced =
            item == QLatin1String("mup91") || item == QLatin1String("mup92");
        r.seed(11);
        r.seed(22);
        const QStringList a = rowWith(stored(r.table), r.otherColumn, QStringLiteral("11"));
        QVERIFY(!a.isEmpty());
        const QString aKey = a.value(r.keyColumn);
        // A copy of A numbered 3, as the next entry would be, its figure 12.
        const QStringList columns = db::columnsOf(r.table);
        QStringList copied;
        for (qsizetype c = 0; c < columns.size(); ++c)
            copied << (c == 0                ? QStringLiteral("3")
                       : c == r.figureColumn ? QStringLiteral("12")
                                             : columns[c]);
        const QString add =
            QStringLiteral("INSERT INTO %1 SELECT %2 FROM %1 WHERE %3 = ?")
                .arg(r.table, copied.join(QStringLiteral(", ")), columns.value(r.keyColumn));
        if (!addedThere) {
            db::Statement s(add);
            s.bind(aKey);
            s.exec();
        }
        QVERIFY(open(r));
        forms::clearShownMessages();
        QVERIFY(run(r.window, r.choose + r.read));
        QCOMPARE(boxText(r), QStringLiteral("11"));
        QCOMPARE(forms::shownTexts(), addedThere || onlyShownReplaced
                                          ? QStringList()
                                          : QStringList{returns_1_3::severalStoredText(2)});
        if (addedThere)
            QCOMPARE(otherWorkstation(database(), {QStringLiteral("sql"), add, aKey}),
                     QStringList{QStringLiteral("rows 1")});
        const QList<QStringList> meanwhile = stored(r.table);
        QCOMPARE(meanwhile.size(), 3);

        changeFigure(r, QStringLiteral("15"));
        forms::clearShownMessages();
        QVERIFY(save(r));
        if (addedThere && !onlyShownReplaced) {
            QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresChangedText(2, 1)});
            QCOMPARE(stored(r.table), meanwhile);
            QCOMPARE(boxText(r), QStringLiteral("12"));
            QTRY_COMPARE(focusedControl(), firstFigureBox(r));
            // The clerk has seen both rows: the correction typed again replaces them.
            if (!r.again.isEmpty())
                QVERIFY(run(r.window, {r.choose.last()}));
            changeFigure(r, QStringLiteral("16"));
            forms::clearShownMessages();
            QVERIFY(save(r));
        }
        QVERIFY(savedInWords());
        const QList<QStringList> after = stored(r.table);
        QStringList figuresOfA;
        for (const QStringList &row : after)
            if (row.value(r.keyColumn) == aKey) {
                QVERIFY2(sameValue(row.value(r.otherColumn), QStringLiteral("11")),
                         qPrintable(row.join(u'|')));
                figuresOfA << QString::number(row.value(r.figureColumn).toDouble());
            }
        figuresOfA.sort();
        const QStringList expected = onlyShownReplaced ? QStringList{"12", "15"}
                                     : addedThere      ? QStringList{"16"}
                                                       : QStringList{"15"};
        QCOMPARE(figuresOfA, expected);
        QCOMPARE(after.size(), onlyShownReplaced ? 3 : 2); // B as stored
    }

    // The windows that keep their screen after a stored update: the clerk is in the list that
    // names the next row, and a stray key there leaves the year as it is.
    void storedUpdateLeavesClerkInNamingList_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("namingList");
        for (const ReturnUpdate &r : everyUpdate()) {
            const QString namingList =
                r.item == QLatin1String("muper7") ? QStringLiteral("Combo3")
                : r.item == QLatin1String("mup34") || r.item == QLatin1String("mpu21a")
                    ? QStringLiteral("Combo4")
                    : QString();
            if (!namingList.isEmpty() && inThisSlice(r.item))
                QTest::newRow(qPrintable(r.item + u' ' + r.window)) << r.item << namingList;
        }
    }
    void storedUpdateLeavesClerkInNamingList()
    {
        QFETCH(QString, item);
        QFETCH(QString, namingList);
        const ReturnUpdate *r = ofThisPart(item);
        if (!r)
            QSKIP("an item of the other part");
        QVERIFY(showA(*r));
        changeFigure(*r);
        forms::clearShownMessages();
        QVERIFY(save(*r));
        QVERIFY(savedInWords());
        QTRY_COMPARE(focusedControl(), namingList);
        auto *year = control<forms::ComboBox>(r->window, QStringLiteral("Combo1"));
        QVERIFY(year);
        const QString yearText = year->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QCoreApplication::processEvents();
        QCOMPARE(year->text(), yearText);
    }
};

QTEST_MAIN(TestReturnUpdates)
#include "tst_return_updates.moc"
