// The rule of an update's save, asked in its order, on two choice boxes (year and name) of a
// window: what the boxes show and were read for, which box is empty, whether the choice on screen
// has a stored row. Every refusal is told in words and leaves the clerk in a box.
#include "platform/db/db.h"
#include "platform/db/dberror.h"
#include "platform/forms/forms.h"
#include "returns_1_3/figuresread.h"

#include <QApplication>
#include <QtTest>

using returns_1_3::FiguresRead;
using returns_1_3::UpdateSave;

Q_DECLARE_METATYPE(returns_1_3::UpdateSave)

class TestFiguresRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { forms::scriptMessageBoxes(true); }

    void updateSave_data()
    {
        QTest::addColumn<QString>("shown");   // the choice whose row the boxes show ("" none)
        QTest::addColumn<QString>("readFor"); // the choice last read without a row ("" none)
        QTest::addColumn<QString>("name");    // the name box on screen (the year is "2006")
        QTest::addColumn<QString>("stored");  // the stored row of the choice on screen: "row",
                                              // "none", "fails" (the check cannot be read)
        QTest::addColumn<bool>("adds");       // a choice with no row is added unread
        QTest::addColumn<UpdateSave>("rule");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("boxes"); // what the figure box holds afterwards

        const QString choose = returns_1_3::noChoiceText();
        const QString shownNow = returns_1_3::figuresShownText();
        const QString noneStored = returns_1_3::noneStoredText();
        const UpdateSave replace = UpdateSave::ReplaceShown, refused = UpdateSave::Refused,
                         add = UpdateSave::NewRow;
        QTest::newRow("shown row replaced") << "A"
                                            << ""
                                            << "A"
                                            << "row" << false << replace << ""
                                            << ""
                                            << "typed";
        QTest::newRow("nothing shown, a name left empty")
            << ""
            << ""
            << ""
            << "row" << false << refused << choose << "name"
            << "typed";
        QTest::newRow("a row stored with an empty name, shown") << "-"
                                                                << ""
                                                                << ""
                                                                << "row" << false << replace << ""
                                                                << ""
                                                                << "typed";
        QTest::newRow("another row shown, a name left empty")
            << "A"
            << ""
            << ""
            << "row" << false << refused << choose << "name"
            << "typed";
        QTest::newRow("another choice with a row")
            << "A"
            << ""
            << "B"
            << "row" << true << refused << shownNow << "figure"
            << "stored";
        QTest::newRow("nothing shown, the choice has a row")
            << ""
            << ""
            << "B"
            << "row" << true << refused << shownNow << "figure"
            << "stored";
        QTest::newRow("the check cannot be read")
            << "A"
            << ""
            << "B"
            << "fails" << true << refused << "(could not be read)"
            << "reads"
            << "typed";
        QTest::newRow("no stored row, read for it") << "A"
                                                    << "B"
                                                    << "B"
                                                    << "none" << false << add << ""
                                                    << ""
                                                    << "typed";
        QTest::newRow("no stored row, not read")
            << "A"
            << ""
            << "B"
            << "none" << false << refused << noneStored << "figure"
            << "typed";
        QTest::newRow("no stored row, added unread") << "A"
                                                     << ""
                                                     << "B"
                                                     << "none" << true << add << ""
                                                     << ""
                                                     << "typed";
    }
    void updateSave()
    {
        QFETCH(QString, shown);
        QFETCH(QString, readFor);
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(bool, adds);
        QFETCH(UpdateSave, rule);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, boxes);

        QWidget window;
        auto *year = new forms::TextBox(&window, QStringLiteral("year"));
        auto *nameBox = new forms::TextBox(&window, QStringLiteral("name"));
        auto *reading = new forms::TextBox(&window, QStringLiteral("reads"));
        auto *figure = new forms::TextBox(&window, QStringLiteral("figure"));
        year->setText(QStringLiteral("2006"));
        nameBox->setText(name);
        figure->setText(QStringLiteral("typed"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto key = [](const QString &n) { return QVariantList{QStringLiteral("2006"), n}; };

        FiguresRead read;
        returns_1_3::StoredRows rows;
        if (!shown.isEmpty()) // "-": the row stored with an empty name
            read.read(
                key(shown == QLatin1String("-") ? QString() : shown),
                [] { return returns_1_3::StoredRows{{QStringLiteral("row")}}; }, rows);
        if (!readFor.isEmpty())
            read.read(
                key(readFor), [] { return returns_1_3::StoredRows(); }, rows);

        forms::clearShownMessages();
        const UpdateSave got = read.updateSave(
            {key(name),
             {year, nameBox},
             reading,
             [stored] {
                 if (stored == QLatin1String("fails"))
                     throw db::Error(QStringLiteral("The server does not answer."));
                 return stored == QLatin1String("row")
                            ? returns_1_3::StoredRows{{QStringLiteral("stored")}}
                            : returns_1_3::StoredRows();
             },
             [figure](const QVariantList &r) { figure->setText(r.value(0).toString()); },
             adds ? std::nullopt : std::optional(key(name)),
             figure});
        QCOMPARE(got, rule);
        const QStringList said = forms::shownTexts();
        if (message.isEmpty())
            QCOMPARE(said, QStringList());
        else if (message == QLatin1String("(could not be read)"))
            QVERIFY2(said.size() == 1 && said[0].contains(QStringLiteral(" could not be read. ")),
                     qPrintable(said.join(u'|')));
        else
            QCOMPARE(said, QStringList{message});
        QCOMPARE(figure->text(), boxes);
        if (!focus.isEmpty()) {
            const forms::TextBox *to = focus == QLatin1String("name")     ? nameBox
                                       : focus == QLatin1String("figure") ? figure
                                                                          : reading;
            QTRY_COMPARE(QApplication::focusWidget(), to->editor());
        }
        // A row put into the boxes is the one shown: saved now, it is replaced. Told that none
        // is stored, the next save adds the boxes.
        const QString noneStored = returns_1_3::noneStoredText();
        if (boxes == QLatin1String("stored") || message == noneStored) {
            forms::clearShownMessages();
            QCOMPARE(read.updateSave({key(name),
                                      {year, nameBox},
                                      reading,
                                      [] { return returns_1_3::StoredRows(); },
                                      [](const QVariantList &) {},
                                      key(name),
                                      figure}),
                     message == noneStored ? UpdateSave::NewRow : UpdateSave::ReplaceShown);
            QCOMPARE(forms::shownTexts(), QStringList());
        }
    }

    // The reading box's read (load) of a stored row, and a save: a read made in the clerk's
    // action that saves (the press on Save left the reading box) refuses the save, which says
    // that the stored figures are shown; a save in a later action replaces the row. A read that
    // puts the stored row over what a save refused for want of that read kept says so; one of
    // another choice, or with nothing kept, says nothing.
    void readsByTheReadingBox_data()
    {
        QTest::addColumn<bool>("keptByARefusal"); // a save of A refused: its row not readable
        QTest::addColumn<QString>("read");        // the choice the reading box reads
        QTest::addColumn<bool>("sameAction");     // saved in the action of that read
        QTest::addColumn<QString>("toldAtRead");
        QTest::addColumn<UpdateSave>("rule");
        QTest::addColumn<QString>("toldAtSave");

        const QString shownNow = returns_1_3::figuresShownText();
        QTest::newRow("read as the save's press leaves the box")
            << false << "A" << true << "" << UpdateSave::Refused << shownNow;
        QTest::newRow("read in an earlier action")
            << false << "A" << false << "" << UpdateSave::ReplaceShown << "";
        QTest::newRow("read over the typing a refusal kept")
            << true << "A" << false << shownNow << UpdateSave::ReplaceShown << "";
        QTest::newRow("read over it as the save's press leaves the box")
            << true << "A" << true << shownNow << UpdateSave::Refused << "";
        QTest::newRow("another choice read after a refusal kept the typing")
            << true << "B" << false << "" << UpdateSave::ReplaceShown << "";
    }
    void readsByTheReadingBox()
    {
        QFETCH(bool, keptByARefusal);
        QFETCH(QString, read);
        QFETCH(bool, sameAction);
        QFETCH(QString, toldAtRead);
        QFETCH(UpdateSave, rule);
        QFETCH(QString, toldAtSave);

        QWidget window;
        auto *name = new forms::TextBox(&window, QStringLiteral("name"));
        auto *reading = new forms::TextBox(&window, QStringLiteral("reads"));
        auto *figure = new forms::TextBox(&window, QStringLiteral("figure"));
        figure->setText(QStringLiteral("typed"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto key = [](const QString &n) { return QVariantList{QStringLiteral("2006"), n}; };
        const auto show = [figure](const QVariantList &r) {
            figure->setText(r.value(0).toString());
        };
        FiguresRead figures;
        const auto save = [&](const QString &n, bool checkFails) {
            name->setText(n);
            return figures.updateSave(
                {key(n),
                 {name},
                 reading,
                 [checkFails] {
                     if (checkFails)
                         throw db::Error(QStringLiteral("The table is away."));
                     return returns_1_3::StoredRows{{QStringLiteral("stored")}};
                 },
                 show,
                 key(n),
                 figure});
        };
        if (keptByARefusal) {
            forms::clearShownMessages();
            QCOMPARE(save(QStringLiteral("A"), true), UpdateSave::Refused);
            QCOMPARE(figure->text(), QStringLiteral("typed"));
        }

        forms::clearShownMessages(); // the clerk's next action reads
        figures.load(
            key(read), [] { return returns_1_3::StoredRows{{QStringLiteral("stored")}}; }, show);
        QCOMPARE(figure->text(), QStringLiteral("stored"));
        QCOMPARE(forms::shownTexts(),
                 toldAtRead.isEmpty() ? QStringList() : QStringList{toldAtRead});
        const qsizetype toldBefore = forms::shownTexts().size();
        if (!sameAction)
            forms::beginAction();
        QCOMPARE(save(read, false), rule);
        QCOMPARE(forms::shownTexts().mid(toldBefore),
                 toldAtSave.isEmpty() ? QStringList() : QStringList{toldAtSave});
        if (rule == UpdateSave::Refused)
            QTRY_COMPARE(QApplication::focusWidget(), figure->editor());
    }

    // A save refused because another workstation changed the stored returns of the choice since
    // the boxes were read (rows "sno:figure"). The row the clerk has not seen goes into the
    // boxes, an added one before one changed where it stood, and the words say how many returns
    // the choice holds; the next save is refused again while a row not seen remains, so that
    // every stored row was on screen or told before a save replaces them all. Deleted there:
    // the boxes keep what was typed, and the next Save adds them as a new return, checked
    // against none.
    void changedSinceRead_data()
    {
        QTest::addColumn<QString>("read");         // the rows the reading box found
        QTest::addColumn<QString>("now");          // the rows stored at the save
        QTest::addColumn<QStringList>("shown");    // the figure in the boxes after each refusal
        QTest::addColumn<QStringList>("messages"); // the words of each refusal

        using returns_1_3::figuresChangedText;
        QTest::newRow("changed") << "1:11"
                                 << "3:15" << QStringList{"15"}
                                 << QStringList{figuresChangedText()};
        QTest::newRow("deleted") << "1:11"
                                 << "" << QStringList{"typed"}
                                 << QStringList{returns_1_3::figuresDeletedText()};
        QTest::newRow("a row added")
            << "1:11"
            << "1:11 3:12" << QStringList{"12"} << QStringList{figuresChangedText(2, 1)};
        QTest::newRow("a row added under a lower number")
            << "2:11"
            << "1:12 2:11" << QStringList{"12"} << QStringList{figuresChangedText(2, 1)};
        QTest::newRow("an added row before a changed one")
            << "1:11"
            << "1:15 3:12" << QStringList{"12", "15"}
            << QStringList{figuresChangedText(2, 2), figuresChangedText(2, 1)};
        QTest::newRow("two rows added")
            << "1:11"
            << "1:11 3:12 4:13" << QStringList{"12", "13"}
            << QStringList{figuresChangedText(3, 2), figuresChangedText(3, 1)};
        QTest::newRow("one of two rows read changed")
            << "1:11 2:21"
            << "1:11 3:25" << QStringList{"25"} << QStringList{figuresChangedText(2, 1)};
        QTest::newRow("one of three rows read deleted")
            << "1:11 2:21 3:31"
            << "1:11 3:31" << QStringList{"11"} << QStringList{figuresChangedText(2, 0)};
        QTest::newRow("read without a row, a row added there")
            << ""
            << "3:12" << QStringList{"12"} << QStringList{figuresChangedText()};
    }
    void changedSinceRead()
    {
        QFETCH(QString, read);
        QFETCH(QString, now);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, messages);
        QWidget window;
        auto *year = new forms::TextBox(&window, QStringLiteral("year"));
        auto *reading = new forms::TextBox(&window, QStringLiteral("reads"));
        auto *figure = new forms::TextBox(&window, QStringLiteral("figure"));
        year->setText(QStringLiteral("2006"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QVariantList key{QStringLiteral("2006")};
        const auto show = [figure](const QVariantList &r) {
            figure->setText(r.value(1).toString());
        };
        const auto rows = [](const QString &text) {
            returns_1_3::StoredRows out;
            for (const QString &row : text.split(u' ', Qt::SkipEmptyParts))
                out << QVariantList{row.section(u':', 0, 0).toInt(), row.section(u':', 1)};
            return out;
        };
        const returns_1_3::StoredRows stored = rows(now);

        FiguresRead figures;
        figures.load(
            key, [&] { return rows(read); }, show);
        figure->setText(QStringLiteral("typed"));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            forms::clearShownMessages();
            // The store finds the rows now other than those the boxes were read from.
            QVERIFY(!db::sameStoredRows(figures.asRead(key).rows, stored));
            figures.changedSinceRead(db::ChangedSinceRead(key, stored), show, reading);
            QCOMPARE(forms::shownTexts(), QStringList{messages.value(i)});
            QCOMPARE(figure->text(), shown[i]);
        }
        forms::clearShownMessages();
        const UpdateSave next =
            figures.updateSave({key, {year}, reading, [stored] { return stored; }, show, key});
        QCOMPARE(next, stored.isEmpty() ? UpdateSave::NewRow : UpdateSave::ReplaceShown);
        QCOMPARE(forms::shownTexts(), QStringList());
        QVERIFY(db::sameStoredRows(figures.asRead(key).rows, stored));
    }

    // A read that puts the first of several stored returns of one choice into the boxes says
    // so, by the reading box or by the save that found the choice unread; a window whose save
    // replaces only the row shown says nothing of the others.
    void severalStoredRowsAreTold_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("bySave");
        QTest::addColumn<bool>("replacesAll");
        QTest::addColumn<QString>("message");

        const QString several = returns_1_3::severalStoredText(2);
        const QString shownNow = returns_1_3::figuresShownText();
        QTest::newRow("one row read") << 1 << false << true << "";
        QTest::newRow("two rows read") << 2 << false << true << several;
        QTest::newRow("two rows, only the one shown replaced") << 2 << false << false << "";
        QTest::newRow("two rows found by the save")
            << 2 << true << true << shownNow + u' ' + several;
        QTest::newRow("one row found by the save") << 1 << true << true << shownNow;
    }
    void severalStoredRowsAreTold()
    {
        QFETCH(int, stored);
        QFETCH(bool, bySave);
        QFETCH(bool, replacesAll);
        QFETCH(QString, message);
        QWidget window;
        auto *year = new forms::TextBox(&window, QStringLiteral("year"));
        auto *reading = new forms::TextBox(&window, QStringLiteral("reads"));
        auto *figure = new forms::TextBox(&window, QStringLiteral("figure"));
        year->setText(QStringLiteral("2006"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QVariantList key{QStringLiteral("2006")};
        const auto show = [figure](const QVariantList &r) {
            figure->setText(r.value(1).toString());
        };
        returns_1_3::StoredRows rows;
        for (int i = 1; i <= stored; ++i)
            rows << QVariantList{i, i * 11};

        FiguresRead figures;
        if (!replacesAll)
            figures.replacesShownRowOnly();
        forms::clearShownMessages();
        if (bySave)
            QCOMPARE(figures.updateSave({key, {year}, reading, [rows] { return rows; }, show, key}),
                     UpdateSave::Refused);
        else
            figures.load(
                key, [rows] { return rows; }, show);
        QCOMPARE(forms::shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(figure->text(), QStringLiteral("11"));
        // Every row found counts as seen: the next save replaces them.
        forms::beginAction();
        QCOMPARE(figures.updateSave({key, {year}, reading, [rows] { return rows; }, show, key}),
                 UpdateSave::ReplaceShown);
        QCOMPARE(figures.asRead(key).rows, rows);
    }
};

QTEST_MAIN(TestFiguresRead)
#include "tst_figuresread.moc"
