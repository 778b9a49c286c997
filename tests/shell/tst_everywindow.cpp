// Every registered window opens on an empty database with each of its handlers wired to an
// event of a control that exists (a handler's name is its control's and its event's), each of
// its text boxes takes exactly as many characters as the column its text is saved in holds and
// a save stores the box's text in that column (in a number column only a number: any other text
// is refused and nothing written), and it declares no method named as a handler that the wiring
// cannot see (one not Q_INVOKABLE).
#include "app/registerall.h"
#include "platform/db/columnwidths.h"
#include "platform/db/db.h"
#include "platform/forms/listview.h"
#include "platform/forms/storedcolumns.h"
#include "shell/globals.h"
#include "shell/menutable.h"
#include "shell/registry.h"
#include "tests/common/guitestbase.h"
#include "tests/common/testslice.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

// The events that controls raise: the signals of the forms controls (Qt's own signals start
// with a small letter).
QSet<QString> controlEvents()
{
    QSet<QString> out;
    for (const QMetaObject *mo :
         {&forms::TextBox::staticMetaObject, &forms::ComboBox::staticMetaObject,
          &forms::CheckBox::staticMetaObject, &forms::OptionButton::staticMetaObject,
          &forms::CommandButton::staticMetaObject, &forms::Frame::staticMetaObject,
          &forms::Label::staticMetaObject, &forms::Image::staticMetaObject,
          &forms::Timer::staticMetaObject, &forms::ListView::staticMetaObject}) {
        for (int i = 0; i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            const QString name = QString::fromLatin1(m.name());
            if (m.methodType() == QMetaMethod::Signal && name.at(0).isUpper())
                out.insert(name);
        }
    }
    return out;
}

// A method named as a handler: Control_Event with an event that controls raise (Form_ events
// are virtual overrides, called directly).
bool namedAsHandler(const QString &method, const QSet<QString> &events)
{
    const qsizetype cut = method.lastIndexOf(QLatin1Char('_'));
    return cut > 0 && !method.startsWith(QLatin1String("Form_")) &&
           events.contains(method.mid(cut + 1));
}

// Methods "void Name_Event(" declared in the class bodies of C++ headers, by qualified class
// name (namespaces::Class, as moc names it), each with the place it is declared.
using Declarations = std::map<QString, std::map<QString, QString>>;

void scanHeader(const QString &path, const QString &shown, Declarations &out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QString text = QString::fromUtf8(f.readAll());
    // Comments and literals become blanks (newlines kept), so their braces and words count for
    // nothing and line numbers stay right.
    static const QRegularExpression noise(
        QStringLiteral(
            "//[^\\n]*|/\\*.*?\\*/|\"(?:\\\\.|[^\"\\\\\\n])*\"|'(?:\\\\.|[^'\\\\\\n])*'"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = noise.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
            if (text.at(i) != QLatin1Char('\n'))
                text[i] = QLatin1Char(' ');
    }
    static const QRegularExpression scopeHead(
        QStringLiteral("(?<![\\w])(?<!enum\\s)(namespace|class|struct)\\s*(\\w*)[^()]*$"));
    static const QRegularExpression handler(
        QStringLiteral("\\bvoid\\s+([A-Za-z]\\w*_[A-Z]\\w*)\\s*\\("));
    struct Scope
    {
        bool isClass;
        QString name; // empty: a block, an anonymous namespace
    };
    QList<Scope> scopes;
    const auto qualified = [&scopes] {
        QStringList names;
        for (const Scope &s : scopes)
            if (!s.name.isEmpty())
                names << s.name;
        return names.join(QStringLiteral("::"));
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('{') && c != QLatin1Char('}') && c != QLatin1Char(';'))
            continue;
        const QString piece = text.mid(start, i - start);
        start = i + 1;
        if (!scopes.isEmpty() && scopes.last().isClass) {
            for (auto it = handler.globalMatch(piece); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const int line =
                    int(text.left(i - piece.size() + m.capturedStart()).count('\n')) + 1;
                out[qualified()][m.captured(1)] = shown + QLatin1Char(':') + QString::number(line);
            }
        }
        if (c == QLatin1Char('{')) {
            const QRegularExpressionMatch m = scopeHead.match(piece);
            if (m.hasMatch()) {
                scopes.append({m.captured(1) != QLatin1String("namespace"), m.captured(2)});
                if (scopes.last().isClass)
                    out[qualified()]; // known, also without handlers
            } else
                scopes.append({false, QString()});
        } else if (c == QLatin1Char('}') && !scopes.isEmpty()) {
            scopes.removeLast();
        }
    }
}

// Every header of the program (tests and benchmarks left out).
const Declarations &programDeclarations()
{
    static const Declarations all = [] {
        Declarations out;
        const QString root = QStringLiteral(KESTAVO_SOURCE_DIR);
        static const QRegularExpression skipped(
            QStringLiteral("^(tests|bench|build[^/]*|\\.[^/]*)/"));
        for (QDirIterator it(root, {QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            const QString shown = path.mid(root.size() + 1);
            if (!skipped.match(shown).hasMatch())
                scanHeader(path, shown, out);
        }
        return out;
    }();
    return all;
}

// What a clerk types into the box at position i of a window: a box of a text column of known
// width is filled to that width with a letter of its own, so that no two boxes look alike;
// another box (a figure, a text of any length) takes a number of its own.
QString typedInto(const forms::TextBox *box, int i, int width)
{
    if (width == 0)
        return QString::number(11 + i);
    static const QString letters = QStringLiteral("abcdefghijmnopqrstuvwxyzABCDEFGHIJ");
    return QString(box->maxLength() > 0 ? box->maxLength() : width, letters.at(i % letters.size()));
}

// Does one of the columns hold the text (figures compared as numbers)?
bool held(const QStringList &columns, const QString &text)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    for (const QString &c : columns) {
        const QStringList stored = column(
            QStringLiteral("SELECT %1 FROM %2").arg(c.section(u'.', 1), c.section(u'.', 0, 0)));
        for (const QString &v : stored) {
            bool ok = false;
            const double n = v.toDouble(&ok);
            if (v == text || (isNumber && ok && n == number))
                return true;
        }
    }
    return false;
}

// Limits of boxes smaller than their columns, each the window's own.
const QHash<QString, int> &ownLimits()
{
    static const QHash<QString, int> limits{
        {QStringLiteral("Voter_Entry.Text5"), 30},
        {QStringLiteral("Voter_Entry.Text6"), 30},
        {QStringLiteral("Entry_Mod.Text5"), 30},
        {QStringLiteral("Entry_Mod.Text6"), 30},
        {QStringLiteral("Voter_Entry_nigam.Text6"), 15},
        {QStringLiteral("Entry_Mod_nigam.Text6"), 15},
        {QStringLiteral("Entry_nigam.Text1"), 10},
    };
    return limits;
}

// Texts a window's own rules ask for in place of the generic ones.
const QHash<QString, QString> &typedIn()
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("Voter_Entry.Text2"), QStringLiteral("1")},
        {QStringLiteral("Voter_Entry.Text8"), QStringLiteral("40")},
        {QStringLiteral("Voter_Entry_nigam.Text2"), QStringLiteral("1")},
        {QStringLiteral("Voter_Entry_nigam.Text8"), QStringLiteral("40")},
        {QStringLiteral("Voter_Entry_nigam_rev.Text2"), QStringLiteral("1")},
        {QStringLiteral("Voter_Entry_nigam_rev.Text8"), QStringLiteral("40")},
        {QStringLiteral("Entry_Mod.Text2"), QStringLiteral("1")},
        {QStringLiteral("Entry_Mod.Text8"), QStringLiteral("40")},
        {QStringLiteral("Entry_Mod1.Text2"), QStringLiteral("1")},
        {QStringLiteral("Entry_Mod1.Text8"), QStringLiteral("40")},
        {QStringLiteral("Entry_Mod_nigam.Text2"), QStringLiteral("1")},
        {QStringLiteral("Entry_Mod_nigam.Text8"), QStringLiteral("40")},
        {QStringLiteral("Entry_Mod_nigam.Text3"), QStringLiteral("1@1@u1001")}, // the place's code
    };
    return texts;
}

// Save buttons not named Command6.
const QHash<QString, QString> &saveButtons()
{
    static const QHash<QString, QString> buttons{
        {QStringLiteral("Entry_Mod"), QStringLiteral("Command1")},
        {QStringLiteral("Entry_Mod1"), QStringLiteral("Command1")},
        {QStringLiteral("Entry_Mod_nigam"), QStringLiteral("Command2")},
        {QStringLiteral("Mast_Ent"), QStringLiteral("Command1")},
        {QStringLiteral("dist"), QStringLiteral("Command1")},
    };
    return buttons;
}

// A text box whose text a save writes, with the columns it names.
struct Written
{
    forms::TextBox *box; // goes with its window, which a save may close
    QString name;        // the box's, for what is said after the save
    QStringList columns;
    int width; // the narrowest of its columns; 0: a figure or a text of any length
};

// The narrowest declared width of the columns; 0 when none declares one.
int narrowestWidth(const QStringList &columns)
{
    int narrowest = 0;
    for (const QString &column : columns) {
        const int width = db::columnWidth(column.section(u'.', 0, 0), column.section(u'.', 1));
        if (width > 0 && (narrowest == 0 || width < narrowest))
            narrowest = width;
    }
    return narrowest;
}

// The window's text boxes that name a column their text is saved in.
QList<Written> writtenBoxes(const forms::Form *w)
{
    QList<Written> written;
    for (forms::TextBox *box : w->findChildren<forms::TextBox *>()) {
        const QStringList columns = forms::storedColumns(box).value_or(QStringList());
        if (!columns.isEmpty())
            written.append({box, box->objectName(), columns, narrowestWidth(columns)});
    }
    return written;
}

// Is the column ("table.column") declared as a number (INTEGER, NUMERIC ...) in the schema?
bool isNumberColumn(const QString &column)
{
    static const QHash<QString, QString> types = [] {
        QHash<QString, QString> out; // "table.column", lower case -> declared type
        QFile file(QStringLiteral(":/kestavo/db/schema.sql"));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        static const QRegularExpression table(
            QStringLiteral("^CREATE TABLE IF NOT EXISTS (\\w+) \\($"));
        static const QRegularExpression declared(QStringLiteral("^\\s+(\\w+) (\\w+)"));
        QString current;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (const auto m = table.match(line); m.hasMatch())
                current = m.captured(1).toLower();
            else if (line.startsWith(u')'))
                current.clear();
            else if (const auto c = declared.match(line); c.hasMatch() && !current.isEmpty())
                out.insert(current + u'.' + c.captured(1).toLower(), c.captured(2).toUpper());
        }
        return out;
    }();
    static const QStringList numbers{QStringLiteral("INTEGER"), QStringLiteral("NUMERIC"),
                                     QStringLiteral("REAL"), QStringLiteral("DOUBLE")};
    return numbers.contains(types.value(column.toLower()));
}

// The number of rows of each table.
QStringList rowCounts(const QStringList &tables)
{
    QStringList counts;
    for (const QString &t : tables)
        counts << column(QStringLiteral("SELECT count(*) FROM %1").arg(t)).value(0);
    return counts;
}

} // namespace

class TestEveryWindow : public GuiTestBase
{
    Q_OBJECT

    // The window as a row of the tables opens it (its menu item, or its name when none shows
    // it; then its option button), made the active one.
    forms::Form *openForEntry(const QString &name, const QString &item, const QString &option)
    {
        if (item.isEmpty())
            shell::showWindow(name);
        else
            triggerAction(item);
        forms::Form *w = window(name);
        if (!w)
            return nullptr;
        activate();
        w->activateWindow();
        if (!option.isEmpty()) {
            auto *button = w->findChild<forms::OptionButton *>(option);
            if (!button)
                return nullptr;
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        }
        return w;
    }

    // Every list picks its first item and every written box is typed into (instead: what given
    // boxes get in place of the generic text), as a clerk goes through the window; then the
    // save. Gives what each box showed when the save was clicked.
    QMap<forms::TextBox *, QString>
    fillAndSave(forms::Form *w, const QString &name, QList<Written> written,
                const QHash<forms::TextBox *, QString> &instead = {})
    {
        QMap<forms::TextBox *, QString> shownAtSave;
        // Typed in the window's tab order, as a clerk goes through it (a box one computes from
        // others then shows what they say).
        QList<forms::TextBox *> tabOrder;
        for (QWidget *c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain()) {
            for (QWidget *p = c; p && p != w; p = p->parentWidget()) {
                if (auto *box = qobject_cast<forms::TextBox *>(p)) {
                    if (!tabOrder.contains(box))
                        tabOrder << box;
                    break;
                }
            }
        }
        std::stable_sort(written.begin(), written.end(), [&](const Written &a, const Written &b) {
            return tabOrder.indexOf(a.box) < tabOrder.indexOf(b.box);
        });

        // Every list picks its first item (each given the focus first, so that it fills as the
        // earlier picks say), every box is typed into; then the save.
        for (int pass = 0; pass < 2; ++pass) {
            for (QWidget *c : w->findChildren<QWidget *>()) {
                if (!usable(c) || !c->isVisible())
                    continue;
                if (auto *combo = qobject_cast<forms::ComboBox *>(c)) {
                    combo->setFocus();
                    QCoreApplication::processEvents();
                    if (combo->listIndex() >= 0 && !combo->text().isEmpty())
                        continue;
                    for (int k = 0; k < combo->listCount(); ++k) {
                        if (!combo->itemData(k, Qt::UserRole).toString().isEmpty() ||
                            !combo->itemText(k).isEmpty()) {
                            combo->setListIndex(k);
                            break;
                        }
                    }
                }
            }
        }
        for (qsizetype i = 0; i < written.size(); ++i) {
            forms::TextBox *box = written[i].box;
            if (!usable(box) || !box->isVisible() || box->editor()->property("readOnly").toBool())
                continue;
            // A text box keeps what the window put there (a code's prefix) and is typed on to
            // its width; a figure's box is typed afresh.
            const QString key = name + u'.' + box->objectName();
            box->setFocus();
            if (instead.contains(box)) {
                // Typed afresh; a box that filters what is typed shows what it took.
                box->setText(QString());
                QTest::keyClicks(box->editor(), instead.value(box));
                QTest::keyClick(box->editor(), Qt::Key_Tab);
                continue;
            }
            if (written[i].width == 0 || typedIn().contains(key))
                box->setText(QString());
            const QString text =
                box->text() + typedIn()
                                  .value(key, typedInto(box, int(i), written[i].width))
                                  .mid(int(box->text().size()));
            QTest::keyClick(box->editor(), Qt::Key_End);
            QTest::keyClicks(box->editor(), text.mid(box->text().size()));
            QTest::keyClick(box->editor(), Qt::Key_Tab);
            if (box->text() != text) {
                QTest::qFail(qPrintable(QStringLiteral("%1.%2 took %3 of %4 characters typed")
                                            .arg(name, box->objectName())
                                            .arg(box->text().size())
                                            .arg(text.size())),
                             __FILE__, __LINE__);
                return shownAtSave;
            }
        }
        w->setFocus();
        for (const Written &x : written)
            shownAtSave.insert(x.box, x.box->text());
        auto *save = w->findChild<forms::CommandButton *>(saveButtons().value(name, "Command6"));
        if (!save) {
            QTest::qFail(qPrintable(name + QStringLiteral(": no save button")), __FILE__, __LINE__);
            return shownAtSave;
        }
        forms::clearShownMessages();
        QTest::mouseClick(save, Qt::LeftButton);
        QCoreApplication::processEvents();
        return shownAtSave;
    }

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init() { GuiTestBase::init(); }
    void cleanup() { GuiTestBase::cleanup(); }

    void handlersFindTheirControls_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = shell::registeredWindows();
        QVERIFY(names.size() > 50);
        for (const QString &n : names)
            if (inTestSlice())
                QTest::newRow(qPrintable(n)) << n;
    }

    // One row per way a clerk opens a window: each menu item that shows it for entry (its
    // flags pick the variant), or the window by name when no such item shows it.
    void textBoxesFitTheirColumns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("option");
        for (const QString &n : shell::registeredWindows()) {
            // The variants of a window whose option buttons show other boxes.
            if (n == u"Mast_Ent") {
                for (const char *option : {"Option2", "Option3", "Option4"})
                    if (inTestSlice())
                        QTest::newRow(qPrintable(n + u'/' + QLatin1String(option)))
                            << n << QStringLiteral("mlocmenu") << QString::fromLatin1(option);
            }
            bool shown = false;
            for (int i = 0; i < shell::kMenuSize; ++i) {
                const shell::MenuEntry &e = shell::kMenu[i];
                if (e.target && n == QLatin1String(e.target) &&
                    QLatin1String(e.mode ? e.mode : "") != QLatin1String("up")) {
                    if (inTestSlice())
                        QTest::newRow(qPrintable(n + u'/' + QLatin1String(e.name)))
                            << n << QString::fromLatin1(e.name) << QString();
                    shown = true;
                }
            }
            if (!shown && inTestSlice())
                QTest::newRow(qPrintable(n)) << n << QString() << QString();
        }
    }
    // Each text box says which column it is saved in (or that it is saved nowhere) and takes
    // exactly that column's width (or a smaller limit of its own), typed or set. Filled by
    // typing, as a clerk does, and saved, each box's text is then found in the column it names:
    // a box that names another column than the one its save writes fails here.
    void textBoxesFitTheirColumns()
    {
        QFETCH(QString, name);
        QFETCH(QString, item);
        QFETCH(QString, option);
        storeOnePlaceOfEachKind();
        forms::Form *w = openForEntry(name, item, option);
        QVERIFY(w);

        for (forms::TextBox *box : w->findChildren<forms::TextBox *>()) {
            const QString where = name + u'.' + box->objectName();
            const std::optional<QStringList> columns = forms::storedColumns(box);
            QVERIFY2(columns, qPrintable(where + QStringLiteral(" names no column")));
            for (const QString &column : *columns) {
                QVERIFY2(db::columnsOf(column.section(u'.', 0, 0))
                             .contains(column.section(u'.', 1).toLower()),
                         qPrintable(where + QStringLiteral(": no column ") + column));
            }
            const int narrowest = narrowestWidth(*columns);
            if (narrowest == 0)
                continue;
            const int limit = ownLimits().value(where, narrowest);
            QVERIFY2(box->maxLength() == limit,
                     qPrintable(QStringLiteral("%1 takes %2, its column %3")
                                    .arg(where)
                                    .arg(box->maxLength())
                                    .arg(narrowest)));
            box->setText(QString(narrowest + 1, u'k'));
            QVERIFY2(box->text().size() <= narrowest, qPrintable(where));
            box->setText(QString());
        }
        const QList<Written> written = writtenBoxes(w);
        if (written.isEmpty()) {
            w->unload();
            return;
        }
        const QMap<forms::TextBox *, QString> shownAtSave = fillAndSave(w, name, written);
        if (QTest::currentTestFailed())
            return;
        const QPointer<forms::Form> open = forms::findForm(name);
        for (const Written &x : written) {
            const QString text = shownAtSave.value(x.box).trimmed();
            if (text.isEmpty())
                continue; // a box this variant hides
            QVERIFY2(held(x.columns, text),
                     qPrintable(QStringLiteral("%1.%2: \"%3\" is not in %4; the window %5; "
                                               "messages: %6")
                                    .arg(name, x.name, text.left(20), x.columns.join(u','),
                                         open ? QStringLiteral("stays open")
                                              : QStringLiteral("was closed"),
                                         forms::shownTexts().join(QStringLiteral(" | ")))));
        }
        if (open)
            open->unload();
    }

    // A box whose text is saved in a number column: filled and saved as above, but with a text
    // that is no number in that box (one that starts as a number), the save is refused in the
    // window's own words and nothing is written, alike on the file and the server. A box that
    // takes no letters is passed over.
    void numberBoxesStoreOnlyNumbers_data() { textBoxesFitTheirColumns_data(); }
    void numberBoxesStoreOnlyNumbers()
    {
        QFETCH(QString, name);
        QFETCH(QString, item);
        QFETCH(QString, option);
        const QString notANumber = QStringLiteral("3a");
        storeOnePlaceOfEachKind();
        forms::Form *w = openForEntry(name, item, option);
        QVERIFY(w);
        QStringList numberBoxes;
        for (const Written &x : writtenBoxes(w)) {
            if (std::all_of(x.columns.cbegin(), x.columns.cend(), isNumberColumn))
                numberBoxes << x.name;
        }
        w->unload();

        for (const QString &boxName : std::as_const(numberBoxes)) {
            w = openForEntry(name, item, option);
            QVERIFY(w);
            const QList<Written> written = writtenBoxes(w);
            const auto x = std::find_if(written.cbegin(), written.cend(),
                                        [&](const Written &b) { return b.name == boxName; });
            QVERIFY(x != written.cend());
            QStringList tables;
            for (const QString &column : x->columns)
                tables << column.section(u'.', 0, 0);
            const QStringList rowsBefore = rowCounts(tables);
            const QMap<forms::TextBox *, QString> shownAtSave =
                fillAndSave(w, name, written, {{x->box, notANumber}});
            if (QTest::currentTestFailed())
                return;
            const QString where = name + u'.' + boxName;
            const QString said = forms::shownTexts().join(QStringLiteral(" | "));
            if (shownAtSave.value(x->box) == notANumber) {
                QVERIFY2(!forms::shownTexts().isEmpty() &&
                             !said.contains(QStringLiteral("could not carry out the request")),
                         qPrintable(where + QStringLiteral(" said: ") + said));
                QVERIFY2(
                    !held(x->columns, notANumber) && rowCounts(tables) == rowsBefore,
                    qPrintable(where + QStringLiteral(": a save was written; it said: ") + said));
            }
            if (const QPointer<forms::Form> open = forms::findForm(name))
                open->unload();
        }
    }

    void handlersFindTheirControls()
    {
        QFETCH(QString, name);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("no control|has no event")));
        forms::Form *w = shell::showWindow(name);
        QVERIFY(w);
        QCOMPARE(w->objectName(), name);
        w->connectHandlers(); // also the handlers of controls made by the load
        w->unload();
    }

    // A method named as a handler is wired only when the wiring can see it (Q_INVOKABLE): the
    // declarations in the headers of the window's class and its bases against its metaobject.
    void handlerNamedMethodsAreWired_data() { handlersFindTheirControls_data(); }
    void handlerNamedMethodsAreWired()
    {
        QFETCH(QString, name);
        const QSet<QString> events = controlEvents();
        const Declarations &declared = programDeclarations();
        forms::Form *w = shell::showWindow(name);
        QVERIFY(w);
        QStringList unwired;
        for (const QMetaObject *mo = w->metaObject(); mo != &forms::Form::staticMetaObject;
             mo = mo->superClass()) {
            const QString cls = QString::fromLatin1(mo->className());
            const auto found = declared.find(cls);
            QVERIFY2(found != declared.end(),
                     qPrintable(QStringLiteral("no header declares ") + cls));
            QSet<QString> invokable;
            for (int i = 0; i < mo->methodCount(); ++i)
                invokable.insert(QString::fromLatin1(mo->method(i).name()));
            for (const auto &[method, place] : found->second)
                if (namedAsHandler(method, events) && !invokable.contains(method))
                    unwired << place + QStringLiteral(": ") + cls + QStringLiteral("::") + method;
            // The scan must see what moc saw: each handler this class declares invokable.
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
                const QString method = QString::fromLatin1(mo->method(i).name());
                if (namedAsHandler(method, events))
                    QVERIFY2(found->second.count(method),
                             qPrintable(cls + QStringLiteral("::") + method + " not found"));
            }
        }
        w->unload();
        QVERIFY2(unwired.isEmpty(),
                 qPrintable(QStringLiteral("named as handlers but not Q_INVOKABLE, so never "
                                           "wired: ") +
                            unwired.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestEveryWindow)
#include "tst_everywindow.moc"
