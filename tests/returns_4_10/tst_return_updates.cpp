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

#include <QApplication>

#include <functional>
#include <optional>

namespace {

const QString kPost1 = QStringLiteral("iz/kku xzke iapk;r");
const QString kPost2 = QStringLiteral("lnL; xzke iapk;r");
const QString kThreeTier = QStringLiteral("f«kLrjh; iapk;r");
const QString kUrban = QStringLiteral("ukxj fudk;");

// One update item. Steps: "pick X=item" (X gets the focus and the item is chosen; "#0" the
// first item), "focus X". Each stored return is seeded twice: A with every figure 11, B with
// every figure 22 (texts likewise).
struct ReturnUpdate
{
    QString item;   // the menu item
    QString window; // its window
    QString table;
    // Stores one return: its figures and texts all `v`, its key that of A (v 11) or B (v 22).
    std::function<void(int v)> seed;
    QStringList choose; // A chosen, the box that reads it not yet passed
    QStringList read;   // the step that reads the choice (enters or leaves the reading box)
    QStringList toB;    // B chosen instead, the reading box not yet passed
    QString readingBox; // where a refused save sends the clerk
    QStringList again;  // the choice made again there when entering the box refills its list
    QString figureBox;  // the box the clerk changes
    int figureColumn;   // its column in the stored row
    int otherColumn;    // a column the clerk leaves as stored
    int keyColumn;      // a column whose stored value tells A from B
};

void insert(const QString &table, const QVariantList &values)
{
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    db::Statement statement(
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(u',')));
    for (const QVariant &v : values)
        statement.bind(v);
    statement.exec();
}

// A figure as stored (11 or 22) and a text as stored ("11" or "22").
QVariantList figures(int v, int count)
{
    return QVariantList(count, v);
}

QVariantList texts(int v, int count)
{
    return QVariantList(count, QString::number(v));
}

bool isA(int v)
{
    return v == 11;
}

QList<ReturnUpdate> countReturns()
{
    QList<ReturnUpdate> out;
    const QStringList choose{"pick Combo4=2006", "pick Combo3=#0", "pick Combo1=vkxjk",
                             "pick Combo6=" + kPost1};
    const QStringList toB{"pick Combo6=" + kPost2};
    for (const QString pcode : {"1", "12", "13", "14", "15", "16", "21", "22", "23"}) {
        const QString purpose = returns_1_3::nominationPurpose(pcode);
        out << ReturnUpdate{
            pcode == QLatin1String("1") ? QStringLiteral("mnpp1") : QStringLiteral("mup") + pcode,
            "NOM_PAPER",
            "nom_paper",
            [purpose](int v) {
                insert("nom_paper",
                       QVariantList{v / 11, "vkxjk", purpose, isA(v) ? kPost1 : kPost2} +
                           figures(v, 12) + QVariantList{"2006"});
            },
            choose,
            {"focus Text1"},
            toB,
            "Combo6",
            {},
            "Text2",
            5,
            6,
            3};
    }
    out << ReturnUpdate{
        "mup11",
        "Per11",
        "PER11",
        [](int v) {
            insert("PER11", QVariantList{v / 11, "vkxjk", "cjkSyh", isA(v) ? kPost1 : kPost2} +
                                figures(v, 12) + QVariantList{"2006"});
        },
        {"pick Combo4=2006", "pick Combo3=#0", "pick Combo1=vkxjk", "pick Combo2=cjkSyh",
         "pick Combo6=" + kPost1},
        {"focus Text1"},
        toB,
        "Combo6",
        {},
        "Text2",
        5,
        6,
        3};
    return out;
}

QList<ReturnUpdate> returns2And3()
{
    QList<ReturnUpdate> out;
    out << ReturnUpdate{
        "mpu21a",
        "NOM_DET",
        "Performa21A",
        [](int v) {
            insert("Performa21A", {v / 11, "2006", "vkxjk", "cjkSyh", v / 11, isA(v) ? "gA" : "gB",
                                   v / 11, QString::number(v), v, QString::number(v)});
        },
        {"pick Combo1=2006", "pick Combo2=vkxjk", "pick Combo3=cjkSyh", "pick Combo4=gA"},
        {"focus Text3"},
        {"pick Combo4=gB"},
        "Text3",
        {},
        "Text4",
        8,
        9,
        5};
    // The urban return 3: a row per urban body.
    out << ReturnUpdate{"mup3",
                        "Perform3",
                        "Performa3",
                        [](int v) {
                            insert("Performa3", QVariantList{v / 11, "2007", "vkxjk", "cjkSyh",
                                                             isA(v) ? "uxj" : "uxj nks",
                                                             returns_1_3::groupOfPosts("3")} +
                                                    figures(v, 12) + texts(v, 2) +
                                                    QVariantList{"Y"});
                        },
                        {"pick Combo4=2007", "pick Combo3=#0", "pick Combo1=vkxjk",
                         "pick Combo2=cjkSyh", "pick Combo6=uxj"},
                        {"focus Text1"},
                        {"pick Combo6=uxj nks"},
                        "Text1",
                        {},
                        "Text14",
                        8,
                        9,
                        4};
    // 3(1) reads on leaving the gram panchayat box, 3(2) and 3(3) on leaving the block box.
    out << ReturnUpdate{"mnuper31",
                        "Performa3",
                        "Performa3",
                        [](int v) {
                            insert("Performa3", QVariantList{v / 11, "2006", "vkxjk", "cjkSyh",
                                                             isA(v) ? "xzke" : "nwljk",
                                                             returns_1_3::groupOfPosts("31")} +
                                                    figures(v, 12) + texts(v, 2) +
                                                    QVariantList{"N"});
                        },
                        {"pick Combo4=2006", "pick Combo3=#0", "pick Combo1=vkxjk",
                         "pick Combo2=cjkSyh", "pick Combo6=xzke"},
                        {"focus Text1"},
                        {"pick Combo6=nwljk"},
                        "Combo6",
                        {"pick Combo6=nwljk"},
                        "Text14",
                        8,
                        9,
                        4};
    for (const char *pcode : {"32", "33"}) {
        const QString group = returns_1_3::groupOfPosts(QString::fromLatin1(pcode));
        out << ReturnUpdate{
            QStringLiteral("mnuper%1").arg(QString::fromLatin1(pcode)),
            "Performa3",
            "Performa3",
            [group](int v) {
                insert("Performa3", QVariantList{v / 11, isA(v) ? "2006" : "2007", "vkxjk",
                                                 "cjkSyh", "", group} +
                                        figures(v, 12) + texts(v, 2) + QVariantList{"N"});
            },
            {"pick Combo4=2006", "pick Combo3=#0", "pick Combo1=vkxjk", "pick Combo2=cjkSyh"},
            {"focus Text1"},
            {"pick Combo4=2007", "pick Combo2=cjkSyh"},
            "Combo2",
            {"pick Combo2=cjkSyh"},
            "Text1",
            6,
            10,
            1};
    }
    out << ReturnUpdate{
        "mup34",
        "Performa34",
        "Performa34",
        [](int v) {
            insert("Performa34",
                   QVariantList{v / 11, "2006", "vkxjk", "cjkSyh", isA(v) ? "cA" : "cB"} +
                       texts(v, 7));
        },
        {"pick Combo1=2006", "pick Combo2=vkxjk", "pick Combo3=cjkSyh", "pick Combo4=cA"},
        {"focus Text2"},
        {"pick Combo4=cB"},
        "Text2",
        {},
        "Text3",
        6,
        7,
        4};
    return out;
}

QList<ReturnUpdate> returns4To10()
{
    QList<ReturnUpdate> out;
    out << ReturnUpdate{"mup41",
                        "Performa41",
                        "Performa41",
                        [](int v) {
                            insert("Performa41", QVariantList{v / 11, "2006", "vkxjk", "cjkSyh"} +
                                                     figures(v, 9) +
                                                     QVariantList{QString::number(v)} +
                                                     QVariantList{isA(v) ? "N" : "Y"});
                        },
                        {"pick Combo1=2006", "pick Combo2=vkxjk", "pick Combo3=cjkSyh",
                         "pick Combo4=" + kThreeTier},
                        {"focus Text1"},
                        {"pick Combo4=" + kUrban},
                        "Text1",
                        {},
                        "Text2",
                        5,
                        7,
                        14};
    // The returns of one row per person: the name list in place of the name box.
    for (const auto &[item, table, columns] :
         {std::tuple{"mup42", "Performa42", 6}, std::tuple{"mup5", "Performa5", 5}}) {
        const QString t = QString::fromLatin1(table);
        const int n = columns;
        out << ReturnUpdate{QString::fromLatin1(item),
                            t,
                            t,
                            [t, n](int v) {
                                insert(t,
                                       QVariantList{v / 11, "2006", "vkxjk", isA(v) ? "nA" : "nB"} +
                                           texts(v, n - 1) + QVariantList{"N"});
                            },
                            {"pick Combo1=2006", "pick Combo2=vkxjk", "pick Combo4=" + kThreeTier,
                             "pick Combo3=nA"},
                            {"focus Text2"},
                            {"pick Combo3=nB"},
                            "Text2",
                            {},
                            "Text3",
                            5,
                            6,
                            3};
    }
    out << ReturnUpdate{"mup6",
                        "Performa6",
                        "Performa6",
                        [](int v) {
                            insert("Performa6",
                                   QVariantList{v / 11, "2006", "vkxjk"} + figures(v, 5) +
                                       QVariantList{QString::number(v), isA(v) ? "N" : "Y"});
                        },
                        {"pick Combo1=2006", "pick Combo2=vkxjk", "pick Combo4=" + kThreeTier},
                        {"focus Text1"},
                        {"pick Combo4=" + kUrban},
                        "Text1",
                        {},
                        "Text2",
                        4,
                        5,
                        9};
    out << ReturnUpdate{
        "muper7",
        "Performa7",
        "Performa7",
        [](int v) {
            insert("Performa7",
                   QVariantList{v / 11, "2006", "vkxjk", "cjkSyh", isA(v) ? kPost1 : kPost2} +
                       figures(v, 8));
        },
        {"pick Combo1=2006", "pick Combo2=vkxjk", "pick Combo4=cjkSyh", "pick Combo3=" + kPost1},
        {"focus Text1"},
        {"pick Combo3=" + kPost2},
        "Combo3",
        {"pick Combo3=" + kPost2},
        "Text2",
        6,
        7,
        4};
    for (const auto &[item, window, table, count] :
         {std::tuple{"mupr8", "Performa8", "Per8", 9},
          std::tuple{"mup81", "Performa81", "Per81", 6},
          std::tuple{"mup82", "Performa82", "Per82", 8}}) {
        const QString t = QString::fromLatin1(table);
        const int n = count;
        out << ReturnUpdate{
            QString::fromLatin1(item),
            QString::fromLatin1(window),
            t,
            [t, n](int v) {
                insert(t, QVariantList{v / 11, "2006", "vkxjk", isA(v) ? kPost1 : kPost2} +
                              figures(v, n));
            },
            {"pick Combo1=2006", "pick Combo2=vkxjk", "pick Combo3=" + kPost1},
            {"focus Text1"},
            {"pick Combo3=" + kPost2},
            "Text1",
            {},
            "Text2",
            5,
            6,
            3};
    }
    // The upkeep returns and return 10: a row per year and district.
    const QStringList byDistrict{"pick Combo1=2006", "pick Combo2=vkxjk"};
    out << ReturnUpdate{
        "mup91",
        "Performa91",
        "Performa91",
        [](int v) {
            insert("Performa91",
                   QVariantList{v / 11, "2006", isA(v) ? "vkxjk" : "eFkqjk", QString::number(v)} +
                       figures(v, 3) + QVariantList{QString::number(v)});
        },
        byDistrict,
        {"focus Text1"},
        {"pick Combo2=eFkqjk"},
        "Text1",
        {},
        "Text2",
        4,
        5,
        2};
    out << ReturnUpdate{"mup92",
                        "Performa92",
                        "Performa92",
                        [](int v) {
                            insert("Performa92",
                                   QVariantList{v / 11, "2006", isA(v) ? "vkxjk" : "eFkqjk"} +
                                       texts(v, 3));
                        },
                        byDistrict,
                        {"focus Text1"},
                        {"pick Combo2=eFkqjk"},
                        "Text1",
                        {},
                        "Text2",
                        4,
                        5,
                        2};
    out << ReturnUpdate{"mup10",
                        "Performa10",
                        "Performa10",
                        [](int v) {
                            insert("Performa10",
                                   {v / 11, "2006", isA(v) ? "vkxjk" : "eFkqjk", QString::number(v),
                                    v, QString::number(v), QString::number(v)});
                        },
                        byDistrict,
                        {"focus Text1"},
                        {"pick Combo2=eFkqjk"},
                        "Text1",
                        {},
                        "Text2",
                        4,
                        5,
                        2};
    return out;
}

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

// The stored rows of the table; the test's look is an action of its own, so that a read the
// window's action gave up on does not fail it.
QList<QStringList> stored(const QString &table)
{
    db::beginAction();
    return storedRows(table, [](int) { return false; });
}

// Are two stored fields the same value (a number read as "22" or "22.0")?
bool sameValue(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    return okA && okB ? x == y : a == b;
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
        for (const QString &step : steps) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const QString rest = step.section(QLatin1Char(' '), 1);
            const QString target = rest.section(QLatin1Char('='), 0, 0);
            const QString text = rest.section(QLatin1Char('='), 1);
            QWidget *c = named(windowName, target);
            if (!c)
                return false;
            if (verb == QLatin1String("pick")) {
                auto *box = static_cast<forms::ComboBox *>(c);
                box->setFocus();
                if (text == QLatin1String("#0")) {
                    if (box->listCount() == 0) {
                        qWarning("%s lists nothing", qPrintable(target));
                        return false;
                    }
                    box->setListIndex(0);
                } else {
                    if (box->findData(text, Qt::UserRole) < 0) {
                        qWarning("%s does not list %s: %s", qPrintable(target), qPrintable(text),
                                 qPrintable(items(box).join(u'|')));
                        return false;
                    }
                    pick(box, text);
                }
            } else if (verb == QLatin1String("focus")) {
                forms::setFocus(c);
            } else {
                qWarning("no step %s", qPrintable(step));
                return false;
            }
            QCoreApplication::processEvents();
        }
        return true;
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
