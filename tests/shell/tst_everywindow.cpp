// Every registered window opens on an empty database with each of its handlers wired to an
// Every registered window opens on an empty database with each of its handlers wired to an
// event of a control that exists (a handler's name is its control's and its event's), each of
// its text boxes takes no more than the column its text is saved in holds, and it declares no
// method named as a handler that the wiring cannot see (one not Q_INVOKABLE).
#include "app/registerall.h"
#include "platform/db/columnwidths.h"
#include "platform/forms/listview.h"
#include "platform/forms/storedcolumns.h"
#include "shell/registry.h"
#include "tests/common/guitestbase.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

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

} // namespace

class TestEveryWindow : public GuiTestBase
{
    Q_OBJECT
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
            QTest::newRow(qPrintable(n)) << n;
    }

    // Each text box says which column it is saved in (or that it is saved nowhere); it takes no
    // more characters than that column's width, typed or set.
    void textBoxesFitTheirColumns_data() { handlersFindTheirControls_data(); }
    void textBoxesFitTheirColumns()
    {
        QFETCH(QString, name);
        forms::Form *w = shell::showWindow(name);
        QVERIFY(w);
        for (forms::TextBox *box : w->findChildren<forms::TextBox *>()) {
            const QString where = name + u'.' + box->objectName();
            const std::optional<QStringList> columns = forms::storedColumns(box);
            QVERIFY2(columns, qPrintable(where + QStringLiteral(" names no column")));
            int narrowest = 0;
            for (const QString &column : *columns) {
                const QString table = column.section(u'.', 0, 0);
                QVERIFY2(db::columnsOf(table).contains(column.section(u'.', 1).toLower()),
                         qPrintable(where + QStringLiteral(": no column ") + column));
                const int width = db::columnWidth(table, column.section(u'.', 1));
                if (width > 0 && (narrowest == 0 || width < narrowest))
                    narrowest = width;
            }
            if (narrowest == 0)
                continue;
            QVERIFY2(box->maxLength() > 0 && box->maxLength() <= narrowest,
                     qPrintable(QStringLiteral("%1 takes %2, its column %3")
                                    .arg(where)
                                    .arg(box->maxLength())
                                    .arg(narrowest)));
            box->setText(QString(narrowest + 1, u'k'));
            QVERIFY2(box->text().size() <= narrowest, qPrintable(where));
            box->setText(QString());
            QTest::keyClicks(box->editor(), QString(narrowest + 1, u'k'));
            QVERIFY2(box->text().size() <= narrowest, qPrintable(where));
        }
        w->unload();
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
