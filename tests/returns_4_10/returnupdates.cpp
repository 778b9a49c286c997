/*
 * Describes pairs of test rows for the return windows and plays user steps on an open window. The
 * builders return ReturnUpdate entries whose callback takes 11 or 22 and writes row A or row B
 * through insert, next to step lists that choose A's key and then move to B's. runSteps carries
 * out such lists, clickSaveAsDelivered presses the save button, and stored with sameValue serve to
 * read and compare the table. The place names in rows and steps are those that storePlaces writes,
 * so rows, steps and places have to be changed together.
 */
#include "tests/returns_4_10/returnupdates.h"

#include "platform/db/db.h"
#include "returns_1_3/nom_paper.h"
#include "returns_1_3/return3rules.h"
#include "tests/common/delivered.h"
#include "tests/common/guitestbase.h"

#include <QCoreApplication>
#include <QScrollArea>

namespace returnupdates {

namespace {

// A figure as stored (11 or 22) and a text as stored ("11" or "22").
QVariantList figures(int v, int count)
{
    // Parentheses matter here: they ask for count copies of v, while braces would give a list of
    // just the two values count and v.
    return QVariantList(count, v);
}

// Kept apart from figures so that a value goes to the database as a string and not as a number;
// the callbacks mix both kinds to suit each table.
QVariantList texts(int v, int count)
{
    return QVariantList(count, QString::number(v));
}

// Tells which of the two rows is being written: 11 is row A, any other value counts as row B. The
// callbacks use it for the key column in which the two rows differ, and v / 11 gives 1 for A and 2
// for B.
bool isA(int v)
{
    return v == 11;
}

} // namespace

// Writes one row without naming columns, so values must hold one entry for each column, in the
// table's own order. The table name goes into the SQL text as it stands; the values are bound.
void insert(const QString &table, const QVariantList &values)
{
    // One question mark per value: three values give INSERT INTO t VALUES (?,?,?).
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    db::Statement statement(
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(u',')));
    // Values are bound by position, so the list order decides the column, and binding has to be
    // finished before exec.
    for (const QVariant &v : values)
        statement.bind(v);
    statement.exec();
}

// Stores the places the steps pick by name. The second district, 12, gets no row in Tah or
// Grampan; it serves the returns whose rows A and B differ by district alone.
void storePlaces()
{
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (12, 'eFkqjk')"));
    db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh')"));
    // The four bodies share the keys 5 and 3 of the block above. The two marked N are used by
    // return 3(1), the two marked Y by the urban return 3.
    db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'xzke', 'N'), "
                               "(5, 3, 2, 'nwljk', 'N'), (5, 3, 3, 'uxj', 'Y'), "
                               "(5, 3, 4, 'uxj nks', 'Y')"));
}

// Builds the entries for the returns that store twelve figures per post. Nothing is written while
// the list is built; rows appear when a callback is called.
QList<ReturnUpdate> countReturns()
{
    QList<ReturnUpdate> out;
    // The order counts, because runSteps plays the list from left to right. #0 takes the first
    // entry of the box, whatever its text.
    const QStringList choose{"pick Combo4=2006", "pick Combo3=#0", "pick Combo1=vkxjk",
                             "pick Combo6=" + kPost1};
    // Rows A and B share year, district and purpose, so changing the post is enough to get from
    // one to the other.
    const QStringList toB{"pick Combo6=" + kPost2};
    // Nine returns share the table nom_paper, and the purpose text in the row tells them apart.
    for (const QString pcode : {"1", "12", "13", "14", "15", "16", "21", "22", "23"}) {
        const QString purpose = returns_1_3::nominationPurpose(pcode);
        // The window name and the table name are given separately because they can differ, here in
        // case and elsewhere in the whole word. The item name is mnpp1 for pcode 1 and mup plus
        // the pcode for the others, such as mup12.
        out << ReturnUpdate{
            pcode == QLatin1String("1") ? QStringLiteral("mnpp1") : QStringLiteral("mup") + pcode,
            "NOM_PAPER",
            "nom_paper",
            [purpose](int v) {
                // For v = 22 this is 2, the district, the purpose, kPost2, twelve times 22 and the
                // year: 4 + 12 + 1 = 17 values. The purpose is captured by value because the
                // callback outlives the loop pass.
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
            // Has the same shape as the nom_paper row, with the block in place of the purpose,
            // again 17 values.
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

// Builds the entries for mpu21a and the forms of return 3. Four of the windows below write to the
// one table Performa3, so their rows must differ in group, year or the closing Y or N.
QList<ReturnUpdate> returns2And3()
{
    QList<ReturnUpdate> out;
    out << ReturnUpdate{
        "mpu21a",
        "NOM_DET",
        "Performa21A",
        [](int v) {
            // Numbers and texts alternate in this table, so the ten values are written out one by
            // one. For v = 11 the last four are 1, "11", 11 and "11".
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
                            // Six key values, twelve figures, two texts and the flag make 21
                            // values; the other Performa3 callbacks must keep this count and
                            // order.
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
                            // The same 21 columns as the urban row, but with a gram panchayat as
                            // the body, the group of 31 and the flag N.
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
    // These two returns have no body to choose, so the body column is an empty text and rows A and
    // B differ by year instead: 2006 and 2007. Moving to B therefore picks the year and then the
    // block again, since leaving the block box is what starts the read.
    for (const char *pcode : {"32", "33"}) {
        // Taken once per pass and captured by value, so each callback keeps the group of its own
        // pcode.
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
            // Everything after the key is text here: 5 key values and 7 texts, 12 in total.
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

// Builds the entries for returns 4 to 10. What separates row A from row B changes along the list:
// the tier, a person's name, the post or the district, and each list of steps to B changes that
// same box.
QList<ReturnUpdate> returns4To10()
{
    QList<ReturnUpdate> out;
    out << ReturnUpdate{"mup41",
                        "Performa41",
                        "Performa41",
                        [](int v) {
                            // The tier is stored last as N or Y, matching the picks kThreeTier for
                            // A and kUrban for B. With 4 key values, 9 figures, a text and the
                            // flag the row has 15 values.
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
        // Plain copies of the table name and the count, because capturing structured bindings in a
        // lambda is not accepted by every C++ standard.
        const QString t = QString::fromLatin1(table);
        const int n = columns;
        out << ReturnUpdate{QString::fromLatin1(item),
                            t,
                            t,
                            [t, n](int v) {
                                // The name is the first of the n text columns, hence n - 1 further
                                // texts: Performa42 gets 4 + 5 + 1 = 10 values and Performa5 gets
                                // 4 + 4 + 1 = 9. Both rows are marked N, so the tier pick stays
                                // the same for B.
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
                            // No block and no post in this key: the closing N or Y alone tells row
                            // A from row B, apart from the figures and the number in front.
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
    // Three returns of one shape that differ in the number of figures. Window and table names
    // differ here, as in Performa8 and Per8, so swapping them would look up the wrong thing.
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
                // Four key values and n figures: 13 values for Per8, 10 for Per81 and 12 for
                // Per82.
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
            // The district is the differing key from here on, so B uses the second district of
            // storePlaces. The first and last of the five values after it are texts, the three
            // between are numbers.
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
                            // The third value from the end is a number between texts, so the row
                            // is written out instead of being joined from figures and texts.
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
    // Both fields must parse as numbers to be compared as numbers. An empty field does not parse,
    // so "" and "0" differ, while "22" and "22.0" are equal.
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    return okA && okB ? x == y : a == b;
}

// Returns false if the window or its button is not found or the button is not wholly visible. True
// means the click was delivered, not that a row was saved.
bool clickSaveAsDelivered(const QString &window)
{
    forms::Form *form = forms::findForm(window);
    QWidget *button = form ? form->findChild<QWidget *>(QStringLiteral("Command6")) : nullptr;
    if (!button)
        return false;
    // Goes up through every ancestor, since scroll areas can be nested and the button has to be
    // brought into view in each; the margin is 10 pixels.
    for (QWidget *w = button->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w))
            area->ensureWidgetVisible(button, 10, 10);
    // Whatever is left of the button after taking away its visible part is hidden. One clipped
    // strip is enough to refuse, and a hidden button has an empty visible region, so it is refused
    // too.
    if (!QRegion(button->rect()).subtracted(button->visibleRegion()).isEmpty()) {
        qWarning("the save button of %s is out of sight", qPrintable(window));
        return false;
    }
    clickAsDelivered(button);
    QCoreApplication::processEvents(); // a focus given after a message
    return true;
}

// Plays steps of the form "pick Box=text" or "focus Box" in order and stops at the first failure,
// leaving the earlier steps done. When strict is false, a pick whose entry is not listed is passed
// over; a missing control or an unknown verb fails either way.
bool runSteps(const QString &window, const QStringList &steps, bool strict)
{
    forms::Form *form = forms::findForm(window);
    for (const QString &step : steps) {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        // Takes everything after the first space, so entries with blanks survive: "pick Combo6=uxj
        // nks" gives the target Combo6 and the text "uxj nks". A focus step has no equals sign, so
        // its target is the whole rest and its text is empty.
        const QString rest = step.section(QLatin1Char(' '), 1);
        const QString target = rest.section(QLatin1Char('='), 0, 0);
        const QString text = rest.section(QLatin1Char('='), 1);
        QWidget *c = form ? form->findChild<QWidget *>(target) : nullptr;
        if (!c) {
            qWarning("no control %s in %s", qPrintable(target), qPrintable(window));
            return false;
        }
        if (verb == QLatin1String("pick")) {
            // The cast is unchecked: a pick step must name a forms::ComboBox.
            auto *box = static_cast<forms::ComboBox *>(c);
            // Focus moves before the entry is looked up, so the box left behind gets its focus-out
            // even if this pick is then passed over.
            box->setFocus();
            if (text == QLatin1String("#0")) {
                if (box->listCount() == 0) {
                    if (strict) {
                        qWarning("%s lists nothing", qPrintable(target));
                        return false;
                    }
                } else {
                    box->setListIndex(0);
                }
            } else if (box->findData(text, Qt::UserRole) < 0) {
                // Entries are matched by their user-role data, not by the shown text. The warning
                // lists what the box does hold.
                if (strict) {
                    qWarning("%s does not list %s: %s", qPrintable(target), qPrintable(text),
                             qPrintable(items(box).join(u'|')));
                    return false;
                }
            } else {
                pick(box, text);
            }
        } else if (verb == QLatin1String("focus")) {
            forms::setFocus(c);
        } else {
            qWarning("no step %s", qPrintable(step));
            return false;
        }
        // Lets queued events run before the next step, which may depend on lists or focus they
        // change.
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace returnupdates
