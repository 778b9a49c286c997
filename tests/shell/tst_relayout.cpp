// A window that a menu item lays out afresh (the other mode of a return, the other variant of
// the member results, another seat tier, another revision kind of either roll) while the clerk has
// typed into it and not saved: the clerk is asked first. Cancel keeps the window as it is, OK lays
// it out afresh; with nothing typed, or what was typed saved, it is laid out afresh without a word.
#include "app/registerall.h"
#include "tests/common/guitestbase.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

const QString kQuestion = QStringLiteral("The entries typed in this window have not been saved. "
                                         "Open it afresh for the item chosen and lose them?");

// What the clerk types into: the editor of a text box or of an editable combo box.
QWidget *editorOf(QWidget *box)
{
    if (auto *t = qobject_cast<forms::TextBox *>(box))
        return t->editor();
    if (auto *c = qobject_cast<forms::ComboBox *>(box))
        return c->lineEdit();
    return nullptr;
}

QString valueOf(const QWidget *box)
{
    return box->property("value").toString();
}

forms::Form *activeWindow()
{
    QMdiSubWindow *sub = forms::host()->activeSubWindow();
    return sub ? qobject_cast<forms::Form *>(sub->widget()) : nullptr;
}

} // namespace

class TestRelayout : public GuiTestBase
{
    Q_OBJECT

    forms::Form *open(const QString &item, const QString &name)
    {
        triggerAction(item);
        return window(name);
    }

    // The clerk types text into the named box of the window, as at the keyboard.
    QWidget *typeInto(forms::Form *w, const QString &boxName, const QString &text)
    {
        auto *box = w->findChild<QWidget *>(boxName);
        QWidget *editor = box ? editorOf(box) : nullptr;
        if (!editor)
            return nullptr;
        activate();
        forms::setFocus(box);
        QTest::keyClicks(editor, text);
        return box;
    }

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        GuiTestBase::init();
        storeOnePlaceOfEachKind();
    }
    void cleanup() { GuiTestBase::cleanup(); }

    void anotherItemOverTypedEntries_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::newRow("4(1) entry, then update") << "mfp41"
                                                 << "mup41"
                                                 << "Performa41"
                                                 << "Text1";
        QTest::newRow("4(1) update, then entry") << "mup41"
                                                 << "mfp41"
                                                 << "Performa41"
                                                 << "Text1";
        QTest::newRow("3(4) entry, then update") << "mnp34"
                                                 << "mup34"
                                                 << "Performa34"
                                                 << "Text2";
        QTest::newRow("3(1) update, then entry") << "mnuper31"
                                                 << "mper31"
                                                 << "Performa3"
                                                 << "Text1";
        QTest::newRow("BDC member, then ward member") << "mnureskhetra"
                                                      << "mnuresmember"
                                                      << "Result_member"
                                                      << "Text1";
        QTest::newRow("pradhan seats, then kshetra member seats") << "mgram"
                                                                  << "mkmem"
                                                                  << "Seat_Res_Det"
                                                                  << "Text1";
        QTest::newRow("revision additions, then corrections (editable box)") << "mpar"
                                                                             << "msan"
                                                                             << "Entry_Mod1"
                                                                             << "Combo1";
        QTest::newRow("urban revision additions, then deletions") << "mpv"
                                                                  << "mrv"
                                                                  << "Voter_Entry_nigam_rev"
                                                                  << "Text5";
    }
    void anotherItemOverTypedEntries()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, name);
        QFETCH(QString, box);

        // Nothing typed: laid out afresh for each item, without a word.
        forms::Form *first = open(from, name);
        QVERIFY(first);
        QVERIFY(open(to, name) != first);
        forms::Form *w = open(from, name);
        QVERIFY(w);
        QCOMPARE(forms::shownTexts(), QStringList());

        QWidget *typed = typeInto(w, box, QStringLiteral("12"));
        QVERIFY(typed);
        QCOMPARE(valueOf(typed), QStringLiteral("12"));

        // Cancel: the window stays as it is, in front, the clerk in the box typed into.
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbCancel);
        triggerAction(to);
        QCOMPARE(forms::shownTexts(), QStringList{kQuestion});
        QCOMPARE(window(name), w);
        QCOMPARE(valueOf(typed), QStringLiteral("12"));
        QCOMPARE(activeWindow(), w);
        QCOMPARE(focusedPlace(), name + u'.' + box);

        // OK: laid out afresh for the item, the typing gone.
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK);
        triggerAction(to);
        QCOMPARE(forms::shownTexts(), QStringList{kQuestion});
        forms::Form *fresh = window(name);
        QVERIFY(fresh && fresh != w);
        auto *freshBox = fresh->findChild<QWidget *>(box);
        QVERIFY(freshBox);
        QCOMPARE(valueOf(freshBox), QString());

        // Filled by the program only (a load, a reset): nothing to ask about.
        forms::clearShownMessages();
        freshBox->setProperty("value", QStringLiteral("7"));
        QVERIFY(open(from, name) != fresh);
        QCOMPARE(forms::shownTexts(), QStringList());
    }

    // What was typed and then saved is no unsaved entry: the other item lays the window out
    // afresh without a question.
    void savedEntriesAskNothing_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("picks"); // lists whose first item is picked, in order
        QTest::addColumn<QStringList>("boxes"); // boxes typed into
        QTest::addColumn<QString>("saved");
        QTest::newRow("return 10, entry then update")
            << "mfp10"
            << "mup10"
            << "Performa10" << QStringList{"Combo1", "Combo2"}
            << QStringList{"Text1", "Text2", "Text3", "Text4"} << "Record Saved";
        QTest::newRow("zila panchayat seats, then pramukh seats")
            << "mzilmem"
            << "mpram"
            << "Seat_Res_Det" << QStringList() << QStringList{"Text1"} << "Record Insert";
    }
    void savedEntriesAskNothing()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, name);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, boxes);
        QFETCH(QString, saved);
        forms::Form *w = open(from, name);
        QVERIFY(w);
        activate();
        for (const QString &list : picks) {
            auto *box = w->findChild<forms::ComboBox *>(list);
            QVERIFY(box);
            box->setFocus();
            QVERIFY(box->listCount() > 0);
            pick(box, box->list(0));
        }
        for (const QString &box : boxes)
            QVERIFY(typeInto(w, box, QStringLiteral("5")));
        forms::clearShownMessages();
        w->findChild<forms::CommandButton *>(QStringLiteral("Command6"))->click();
        QCOMPARE(forms::shownTexts(), QStringList{saved});

        forms::clearShownMessages();
        QVERIFY(open(to, name) != w);
        QCOMPARE(forms::shownTexts(), QStringList());
    }
};

QTEST_MAIN(TestRelayout)
#include "tst_relayout.moc"
