// A clerk's random walk through every update item of the numbered returns. Returns A and B are
// stored (and, for a few items, a row whose naming column is empty, as their entry windows store
// one); the clerk then picks choices in any box or none, passes the box that reads the stored
// row or goes back into it, clicks straight into a later box, types figures, meets a read that
// fails, strikes a stray key, closes and reopens the window, and saves by a click or by Enter,
// also by picking another choice in the list that reads the stored row and clicking Save at once.
// A click arrives as a clerk's does, through the top-level window: its press moves the focus
// onto the button, leaving (and so maybe reading) the box the clerk was in.
// After every Save the table is compared with what the screen showed when Save was pressed (for
// a click, before its press):
// - saved: the table is the one before less at most one row plus the row of the screen (its
//   choice as key, its figures); the row taken away has that key, or none of that key was
//   stored (3(1) to 3(3) alone may move the row last read to a key not stored yet); no row of
//   an empty naming column is added except in place of the row of that key; no key twice;
// - refused: the table as it was, and the figure boxes as they were at the Save unless the
//   message says that the stored figures are shown in their place.
// Each item walks with a seed of its own. A fault names the item, the seed and the step;
// KESTAVO_WALK_SEED and KESTAVO_WALK_STEPS replay it (with the item's row as the test's tag).
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_1_3/figuresread.h"
#include "returns_1_3/nom_paper.h"
#include "returns_1_3/returnform.h"
#include "tests/common/guitestbase.h"
#include "tests/returns_4_10/returnupdates.h"

#include <QApplication>
#include <QRandomGenerator>

#include <functional>
#include <optional>

using namespace returnupdates;

namespace {

// A box of the window and the stored column it fills.
struct Column
{
    QString box;
    int column;
};

// What the walk compares of an item's window beyond its steps.
struct WalkShape
{
    QString item;
    QList<Column> naming; // the choice boxes that name the stored row
    int kindColumn;       // the naming column stored as 'N' or 'Y' for the body kind text (-1)
    QList<std::pair<int, QString>> fixed; // key columns the window fills itself
    QList<Column> figures;
    // The update may store the row last read under a key changed since (taking that row away).
    bool moves;
    // Stores a row with an empty naming column (figures 33), where the entry window stores one.
    std::function<void()> seedEmpty;
};

// TextN to TextM filling the columns from `column` on.
QList<Column> boxesFrom(int first, int last, int column)
{
    QList<Column> out;
    for (int n = first; n <= last; ++n)
        out << Column{QStringLiteral("Text%1").arg(n), column + n - first};
    return out;
}

QList<WalkShape> shapes()
{
    QList<WalkShape> out;
    const QList<Column> countNaming{{"Combo4", 16}, {"Combo3", 2}, {"Combo1", 1}, {"Combo6", 3}};
    for (const QString pcode : {"1", "12", "13", "14", "15", "16", "21", "22", "23"}) {
        std::function<void()> empty;
        if (pcode == QLatin1String("12"))
            empty = [] {
                insert("nom_paper",
                       QVariantList{3, "vkxjk", returns_1_3::nominationPurpose("12"), ""} +
                           QVariantList(12, 33) + QVariantList{"2006"});
            };
        out << WalkShape{pcode == QLatin1String("1") ? QStringLiteral("mnpp1")
                                                     : QStringLiteral("mup") + pcode,
                         countNaming,
                         -1,
                         {},
                         boxesFrom(1, 12, 4),
                         false,
                         empty};
    }
    out << WalkShape{"mup11",
                     {{"Combo4", 16}, {"Combo2", 2}, {"Combo1", 1}, {"Combo6", 3}},
                     -1,
                     {},
                     boxesFrom(1, 12, 4),
                     false,
                     {}};
    out << WalkShape{"mpu21a",
                     {{"Combo1", 1}, {"Combo2", 2}, {"Combo3", 3}, {"Combo4", 5}},
                     -1,
                     {},
                     {{"Text3", 7}, {"Text4", 8}, {"Text2", 9}},
                     false,
                     {}};
    // The figure boxes of the returns 3 in the order of their columns.
    QList<Column> return3Figures;
    int column = 6;
    for (int n : {1, 2, 14, 13, 3, 4, 5, 6, 7, 8, 10, 9, 12, 11})
        return3Figures << Column{QStringLiteral("Text%1").arg(n), column++};
    const QList<Column> withBody{
        {"Combo4", 1}, {"Combo1", 2}, {"Combo2", 3}, {"Combo6", 4}, {"Combo3", 5}};
    out << WalkShape{"mup3", withBody, -1, {{20, "Y"}}, return3Figures, false, {}};
    out << WalkShape{"mnuper31", withBody, -1, {{20, "N"}}, return3Figures, true, {}};
    for (const char *item : {"mnuper32", "mnuper33"})
        out << WalkShape{QString::fromLatin1(item),
                         {{"Combo4", 1}, {"Combo1", 2}, {"Combo2", 3}, {"Combo3", 5}},
                         -1,
                         {{4, ""}, {20, "N"}},
                         return3Figures,
                         true,
                         {}};
    out << WalkShape{"mup34",
                     {{"Combo1", 1}, {"Combo2", 2}, {"Combo3", 3}, {"Combo4", 4}},
                     -1,
                     {},
                     boxesFrom(2, 8, 5),
                     false,
                     [] {
                         insert("Performa34", QVariantList{3, "2006", "vkxjk", "cjkSyh", ""} +
                                                  QVariantList(7, "33"));
                     }};
    out << WalkShape{"mup41",
                     {{"Combo1", 1}, {"Combo2", 2}, {"Combo3", 3}, {"Combo4", 14}},
                     14,
                     {},
                     {{"Text1", 4},
                      {"Text2", 5},
                      {"Text3", 7},
                      {"Text4", 8},
                      {"Text5", 10},
                      {"Text6", 11},
                      {"Text8", 13}},
                     false,
                     [] {
                         insert("Performa41", QVariantList{3, "2006", "vkxjk", ""} +
                                                  QVariantList(9, 33) + QVariantList{"33", "N"});
                     }};
    out << WalkShape{"mup42",
                     {{"Combo1", 1}, {"Combo2", 2}, {"Combo4", 9}, {"Combo3", 3}},
                     9,
                     {},
                     boxesFrom(2, 6, 4),
                     false,
                     {}};
    out << WalkShape{"mup5",
                     {{"Combo1", 1}, {"Combo2", 2}, {"Combo4", 8}, {"Combo3", 3}},
                     8,
                     {},
                     boxesFrom(2, 5, 4),
                     false,
                     {}};
    out << WalkShape{
        "mup6", {{"Combo1", 1}, {"Combo2", 2}, {"Combo4", 9}}, 9, {}, boxesFrom(1, 6, 3), false,
        {}};
    out << WalkShape{
        "muper7",
        {{"Combo1", 1}, {"Combo2", 2}, {"Combo4", 3}, {"Combo3", 4}},
        -1,
        {},
        boxesFrom(1, 8, 5),
        false,
        [] {
            insert("Performa7", QVariantList{3, "2006", "vkxjk", "", kPost1} + QVariantList(8, 33));
        }};
    for (const auto &[item, count] :
         {std::pair{"mupr8", 9}, std::pair{"mup81", 6}, std::pair{"mup82", 8}})
        out << WalkShape{QString::fromLatin1(item),
                         {{"Combo1", 1}, {"Combo2", 2}, {"Combo3", 3}},
                         -1,
                         {},
                         boxesFrom(1, count, 4),
                         false,
                         {}};
    const QList<Column> byDistrict{{"Combo1", 1}, {"Combo2", 2}};
    out << WalkShape{"mup91", byDistrict, -1, {}, boxesFrom(1, 5, 3), false, [] {
                         insert("Performa91", {3, "2006", "", "33", 33, 33, 33, "33"});
                     }};
    out << WalkShape{"mup92", byDistrict, -1, {}, boxesFrom(1, 3, 3), false, {}};
    out << WalkShape{"mup10", byDistrict, -1, {}, boxesFrom(1, 4, 3), false, {}};
    return out;
}

const WalkShape &shapeOf(const QString &item)
{
    static const QList<WalkShape> all = shapes();
    static const WalkShape none{};
    for (const WalkShape &s : all)
        if (s.item == item)
            return s;
    qWarning("no walk shape for %s", qPrintable(item));
    return none;
}

// The items of the part this executable walks: returns 1 to 3, or 4(1) to 10.
QList<ReturnUpdate> walkedUpdates()
{
    return QLatin1String(RETURN_WALK_PART) == "1_3" ? countReturns() + returns2And3()
                                                    : returns4To10();
}

QString rightTrimmed(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// Does a stored field hold what a box showed? Numbers compare by value, texts without their
// trailing blanks; an empty box stands for an empty field or 0 (a figure not typed).
bool holds(const QString &field, const QString &shown)
{
    const QString f = rightTrimmed(field), s = rightTrimmed(shown);
    if (s.isEmpty()) {
        bool number = false;
        return f.isEmpty() || (f.toDouble(&number) == 0 && number);
    }
    return sameValue(f, s);
}

// Each row of b taken out of a once.
QList<QStringList> without(QList<QStringList> a, const QList<QStringList> &b)
{
    for (const QStringList &row : b)
        a.removeOne(row);
    return a;
}

// What the screen showed when Save was pressed.
struct Screen
{
    QMap<int, QString> key;     // key column -> value the choice boxes give it
    QMap<int, QString> figures; // figure column -> the text of its box (boxes shown only)
    QStringList emptyNaming;    // the naming boxes with nothing picked
};

const QString kSaved = QStringLiteral("Record Saved");
const QString kUpdated = QStringLiteral("Record Update");
const QString kShownNow = QStringLiteral("They are shown now");

} // namespace

class TestReturnWalk : public GuiTestBase
{
    Q_OBJECT

    std::optional<ServerTimeLimitsForTest> m_limits;

    // One walk: its item, shape, random numbers and what it did.
    const ReturnUpdate *m_r = nullptr;
    const WalkShape *m_s = nullptr;
    QRandomGenerator m_random;
    quint32 m_seed = 0;
    int m_step = 0;
    QStringList m_log;
    int m_failingReads = 0; // still allowed (each costs a time limit on the server)

    QWidget *box(const QString &name) const { return control<QWidget>(m_r->window, name); }

    int below(int n) { return int(m_random.bounded(quint32(n))); }

    QList<forms::TextBox *> typableFigureBoxes() const
    {
        QList<forms::TextBox *> out;
        for (const Column &c : m_s->figures) {
            auto *b = control<forms::TextBox>(m_r->window, c.box);
            if (b && b->isVisibleTo(window(m_r->window)) && b->isEnabled())
                out << b;
        }
        return out;
    }

    Screen screen() const
    {
        Screen out;
        for (const Column &c : m_s->naming) {
            auto *b = control<forms::ComboBox>(m_r->window, c.box);
            const QString text = b ? b->text() : QString();
            QString value = text;
            if (c.column == m_s->kindColumn)
                value = text == kUrban       ? QStringLiteral("Y")
                        : text == kThreeTier ? QStringLiteral("N")
                                             : QString();
            out.key[c.column] = value;
            if (rightTrimmed(value).isEmpty())
                out.emptyNaming << c.box;
        }
        for (const auto &[column, value] : m_s->fixed)
            out.key[column] = value;
        for (const Column &c : m_s->figures) {
            auto *b = control<forms::TextBox>(m_r->window, c.box);
            if (b && b->isVisibleTo(window(m_r->window)))
                out.figures[c.column] = b->text();
        }
        return out;
    }

    QStringList keyOf(const QStringList &row) const
    {
        QStringList out;
        for (const Column &c : m_s->naming)
            out << rightTrimmed(row.value(c.column));
        for (const auto &[column, value] : m_s->fixed)
            out << rightTrimmed(row.value(column));
        return out;
    }

    QStringList keyOf(const Screen &s) const
    {
        QStringList out;
        for (const Column &c : m_s->naming)
            out << rightTrimmed(s.key.value(c.column));
        for (const auto &[column, value] : m_s->fixed)
            out << rightTrimmed(value);
        return out;
    }

    static bool holdsFigures(const QStringList &row, const QMap<int, QString> &figures)
    {
        for (auto it = figures.cbegin(); it != figures.cend(); ++it)
            if (!holds(row.value(it.key()), it.value()))
                return false;
        return true;
    }

    // The fault of a stored save, "" if none.
    QString savedFault(const Screen &shown, const QList<QStringList> &before,
                       const QList<QStringList> &after) const
    {
        const QList<QStringList> added = without(after, before);
        const QList<QStringList> removed = without(before, after);
        const QStringList key = keyOf(shown);
        QStringList n;
        QList<QStringList> d = removed;
        if (added.size() > 1)
            return QStringLiteral("%1 rows added").arg(added.size());
        if (added.size() == 1) {
            n = added.first();
        } else if (removed.isEmpty()) {
            // The row stored again as it was (its numbers kept): it replaced itself.
            for (const QStringList &row : after)
                if (keyOf(row) == key)
                    n = row;
            if (n.isEmpty())
                return QStringLiteral("saved, but no row of the choice on screen is stored");
            d = {n};
        } else {
            return QStringLiteral("saved, rows taken away and none added");
        }
        if (keyOf(n) != key)
            return QStringLiteral("the row stored has the key %1, the screen showed %2")
                .arg(keyOf(n).join(u'|'), key.join(u'|'));
        if (!holdsFigures(n, shown.figures))
            return QStringLiteral("the row stored (%1) does not hold the figures on screen")
                .arg(n.join(u'|'));
        if (d.size() > 1)
            return QStringLiteral("%1 rows taken away").arg(d.size());
        bool keyStored = false;
        for (const QStringList &row : before)
            keyStored = keyStored || keyOf(row) == key;
        if (d.isEmpty() && keyStored)
            return QStringLiteral("a second row added for a stored choice");
        if (!d.isEmpty() && keyOf(d.first()) != key && (!m_s->moves || keyStored))
            return QStringLiteral("the row of another choice (%1) replaced")
                .arg(d.first().join(u'|'));
        if (!shown.emptyNaming.isEmpty() && (d.isEmpty() || keyOf(d.first()) != key))
            return QStringLiteral("a row added with nothing picked in %1")
                .arg(shown.emptyNaming.join(u','));
        QSet<QStringList> keys;
        for (const QStringList &row : after) {
            if (keys.contains(keyOf(row)))
                return QStringLiteral("two rows of the key %1").arg(keyOf(row).join(u'|'));
            keys.insert(keyOf(row));
        }
        return {};
    }

    // The fault of a refused save, "" if none.
    QString refusedFault(const QString &message, const Screen &shown,
                         const QList<QStringList> &before, const QList<QStringList> &after) const
    {
        if (after != before)
            return QStringLiteral("refused, but the table changed");
        const bool known = message == returns_1_3::noChoiceText() ||
                           message == returns_1_3::figuresNotReadText() ||
                           message == returns_1_3::noneStoredText() ||
                           (message.startsWith(returns_1_3::kStoredFigures +
                                               QStringLiteral(" had not been read")) &&
                            message.contains(kShownNow)) ||
                           message.startsWith(returns_1_3::kStoredFigures +
                                              QStringLiteral(" could not be read. ")) ||
                           message.startsWith(QLatin1String("Record not saved"));
        if (!known)
            return QStringLiteral("an unexpected message");
        const Screen now = screen();
        if (message.contains(kShownNow)) {
            for (const QStringList &row : after)
                if (keyOf(row) == keyOf(shown))
                    return holdsFigures(row, now.figures)
                               ? QString()
                               : QStringLiteral("the boxes do not show the stored row %1")
                                     .arg(row.join(u'|'));
            return QStringLiteral("said the stored figures are shown, but the choice has no row");
        }
        if (now.figures != shown.figures)
            return QStringLiteral("the figures typed were replaced: %1 -> %2")
                .arg(QStringList(shown.figures.values()).join(u'|'),
                     QStringList(now.figures.values()).join(u'|'));
        if (message == returns_1_3::noChoiceText() && !shown.emptyNaming.contains(focusedControl()))
            return QStringLiteral("the clerk is in %1, not in an empty choice box")
                .arg(focusedControl());
        return {};
    }

    // Save by a click on the button (always, with byClick) or Enter on it, and the check of what
    // it did.
    QString save(bool byClick = false)
    {
        auto *button = control<forms::CommandButton>(m_r->window, QStringLiteral("Command6"));
        if (!button)
            return QStringLiteral("no save button");
        std::optional<Screen> shown;
        bool reached = false;
        const QMetaObject::Connection pressed = connect(button, &QPushButton::pressed, this, [&] {
            reached = true;
            if (!shown)
                shown = screen();
        });
        const QList<QStringList> before = stored(m_r->table);
        forms::clearShownMessages();
        db::beginAction();
        if (byClick || below(2) == 0) {
            m_log << QStringLiteral("save by a click");
            shown = screen(); // the press moves the focus: what the clerk saw is from before it
            if (!clickSaveAsDelivered(m_r->window))
                return QStringLiteral("the save button is out of sight");
        } else {
            m_log << QStringLiteral("save by Enter on the button");
            forms::setFocus(button);
            QCoreApplication::processEvents();
            if (QApplication::focusWidget() == button)
                QTest::keyClick(button, Qt::Key_Return);
        }
        QCoreApplication::processEvents(); // a focus given after a message
        disconnect(pressed);
        const QList<QStringList> after = stored(m_r->table);
        const QStringList messages = forms::shownTexts();
        m_log.last() += QStringLiteral(": ") + messages.join(QStringLiteral(" / "));
        if (!reached) // a message of the box left took the click
            return after == before ? QString() : QStringLiteral("stored without a save");
        if (messages.size() != 1)
            return QStringLiteral("%1 messages for one save").arg(messages.size());
        const QString message = messages.first();
        QString fault = message == kSaved || message == kUpdated
                            ? savedFault(*shown, before, after)
                            : refusedFault(message, *shown, before, after);
        if (!fault.isEmpty())
            fault +=
                QStringLiteral("\n  screen at the save: key %1, figures %2\n  before: %3\n  "
                               "after: %4")
                    .arg(keyOf(*shown).join(u'|'), QStringList(shown->figures.values()).join(u'|'),
                         rowsText(before), rowsText(after));
        return fault;
    }

    static QString rowsText(const QList<QStringList> &rows)
    {
        QStringList out;
        for (const QStringList &row : rows)
            out << row.join(u'|');
        return out.join(QStringLiteral(" ; "));
    }

    // A choice box entered (a refilling one empties) and an item of its list picked, or none.
    void pickAnything()
    {
        const Column &c = m_s->naming.at(below(int(m_s->naming.size())));
        auto *b = control<forms::ComboBox>(m_r->window, c.box);
        if (!b)
            return;
        forms::setFocus(b);
        QCoreApplication::processEvents();
        const int n = b->listCount();
        const int i = below(n + 1) - 1;
        if (i >= 0)
            b->setListIndex(i);
        QCoreApplication::processEvents();
        m_log << QStringLiteral("pick %1=%2").arg(c.box, i >= 0 ? b->text() : QStringLiteral("-"));
    }

    // Another choice picked in the list that reads the stored row when it is left (a list that
    // names the row where a figure box reads it), and Save clicked at once.
    QString pickOtherThenClickSave()
    {
        QString list = m_r->readingBox;
        if (!qobject_cast<forms::ComboBox *>(box(list)))
            list = m_s->naming.at(below(int(m_s->naming.size()))).box;
        auto *b = control<forms::ComboBox>(m_r->window, list);
        if (!b)
            return {};
        forms::setFocus(b);
        QCoreApplication::processEvents();
        QList<int> others;
        for (int i = 0; i < b->listCount(); ++i)
            if (b->list(i) != b->text())
                others << i;
        if (!others.isEmpty())
            b->setListIndex(others.at(below(int(others.size()))));
        QCoreApplication::processEvents();
        m_log << QStringLiteral("pick another %1=%2").arg(list, b->text());
        return save(true);
    }

    void steps(const QString &what, const QStringList &steps)
    {
        m_log << what;
        runSteps(m_r->window, steps, false);
    }

    void typeFigure()
    {
        const QList<forms::TextBox *> boxes = typableFigureBoxes();
        if (boxes.isEmpty())
            return;
        forms::TextBox *b = boxes.at(below(int(boxes.size())));
        forms::setFocus(b);
        QCoreApplication::processEvents();
        const QString figure = QString::number(1 + below(999));
        b->setText(figure);
        m_log << QStringLiteral("type %1=%2").arg(b->objectName(), figure);
    }

    void intoLaterBox()
    {
        const QList<forms::TextBox *> boxes = typableFigureBoxes();
        if (boxes.isEmpty())
            return;
        forms::TextBox *b = boxes.at(below(int(boxes.size())));
        m_log << QStringLiteral("into %1").arg(b->objectName());
        forms::setFocus(b);
        QCoreApplication::processEvents();
    }

    // The read step or the way back into the reading box, its read failing.
    void failingRead()
    {
        const QStringList read =
            below(2) == 0 ? m_r->read : QStringList{QStringLiteral("focus ") + m_r->readingBox};
        m_log << QStringLiteral("failing read: ") + read.join(u',');
        if (TestDatabase::onServer()) {
            const AnswersSwallowed away(QStringLiteral("SELECT * FROM ") + m_r->table);
            runSteps(m_r->window, read, false);
        } else {
            const TableAway away(m_r->table);
            runSteps(m_r->window, read, false);
        }
    }

    void strayKey()
    {
        static const Qt::Key keys[] = {Qt::Key_5, Qt::Key_0, Qt::Key_Down, Qt::Key_Up,
                                       Qt::Key_Right};
        const Qt::Key key = keys[below(5)];
        QWidget *focus = QApplication::focusWidget();
        m_log << QStringLiteral("stray key %1 in %2")
                     .arg(QKeySequence(key).toString(), focusedControl());
        if (focus)
            QTest::keyClick(focus, key);
        QCoreApplication::processEvents();
    }

    bool reopen()
    {
        m_log << QStringLiteral("close and reopen");
        if (auto *close = control<forms::CommandButton>(m_r->window, QStringLiteral("Command1")))
            QTest::mouseClick(close, Qt::LeftButton);
        QCoreApplication::processEvents();
        return open();
    }

    bool open()
    {
        triggerAction(m_r->item);
        if (!window(m_r->window))
            return false;
        activate();
        QCoreApplication::processEvents();
        return true;
    }

    // One random step of the clerk; a save's fault, "" if none.
    QString step()
    {
        db::beginAction(); // each step is a clerk's action of its own
        const int roll = below(100);
        if (roll < 12)
            steps(QStringLiteral("choose A"), m_r->choose);
        else if (roll < 20)
            steps(QStringLiteral("choose B"), m_r->choose + m_r->toB);
        else if (roll < 34)
            pickAnything();
        else if (roll < 46)
            steps(QStringLiteral("read: ") + m_r->read.join(u','), m_r->read);
        else if (roll < 52)
            steps(QStringLiteral("back into ") + m_r->readingBox,
                  {QStringLiteral("focus ") + m_r->readingBox});
        else if (roll < 56)
            intoLaterBox();
        else if (roll < 74)
            typeFigure();
        else if (roll < 78 && m_failingReads > 0) {
            --m_failingReads;
            failingRead();
        } else if (roll < 80) {
            if (!reopen())
                return QStringLiteral("the window did not open again");
        } else if (roll < 86) {
            const QString fault = pickOtherThenClickSave();
            if (fault.isEmpty() && below(2) == 0)
                strayKey();
            return fault;
        } else {
            const QString fault = save();
            if (fault.isEmpty() && below(2) == 0)
                strayKey();
            return fault;
        }
        return {};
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
        storePlaces();
    }
    void cleanup()
    {
        if (TestDatabase::onServer())
            TestDatabase::proxy().closeKeptSides();
        m_limits.reset();
        GuiTestBase::cleanup();
    }

    void walk_data()
    {
        QTest::addColumn<QString>("item");
        for (const ReturnUpdate &r : walkedUpdates())
            QTest::newRow(qPrintable(r.item)) << r.item;
    }
    void walk()
    {
        QFETCH(QString, item);
        static const QList<ReturnUpdate> updates = walkedUpdates();
        m_r = nullptr;
        for (const ReturnUpdate &r : updates)
            if (r.item == item)
                m_r = &r;
        m_s = &shapeOf(item);
        QVERIFY(m_r && m_s->item == item);

        m_seed = envNumber("KESTAVO_WALK_SEED", qChecksum(item.toUtf8()));
        const int steps = int(envNumber("KESTAVO_WALK_STEPS", 100));
        m_random.seed(m_seed);
        m_log.clear();
        m_failingReads = TestDatabase::onServer() ? 2 : 6;
        m_r->seed(11);
        m_r->seed(22);
        if (m_s->seedEmpty)
            m_s->seedEmpty();
        QVERIFY(open());

        for (m_step = 1; m_step <= steps; ++m_step) {
            const QString fault = step();
            if (fault.isEmpty())
                continue;
            QStringList recent = m_log.mid(std::max<qsizetype>(0, m_log.size() - 15));
            QFAIL(qPrintable(
                QStringLiteral("%1, seed %2, step %3: %4\n  replay: KESTAVO_WALK_SEED=%2 "
                               "KESTAVO_WALK_STEPS=%3 <test> walk:%1\n  last steps:\n    %5")
                    .arg(item)
                    .arg(m_seed)
                    .arg(m_step)
                    .arg(fault, recent.join(QStringLiteral("\n    ")))));
        }
    }
};

QTEST_MAIN(TestReturnWalk)
#include "tst_return_walk.moc"
