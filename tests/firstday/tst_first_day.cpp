// An office's first day on an empty database, through the real windows and by keys alone: the
// district, block and gram panchayat, a rural polling place with its number typed after the code
// prefix, two voters of the roll, a correction of the revision, the location-wise counts of the
// block and the printed roll of the place. The stored rows are checked after each step.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "shell/reportviewers.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QTest>

class TestFirstDay : public GuiTestBase
{
    Q_OBJECT

    forms::Form *w = nullptr;
    QStringList shown; // the messages shown since the last step that looked at them

    // Opens the window through its menu item and waits until the clerk is in it.
    void open(const char *item, const char *window)
    {
        triggerAction(QString::fromLatin1(item));
        w = forms::findForm(QString::fromLatin1(window));
        QVERIFY2(w, window);
        QTRY_VERIFY2(w->isAncestorOf(QApplication::focusWidget()), window);
    }
    template <typename T = QWidget> T *ctl(const char *name) const
    {
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning() << "no control" << name;
        return c;
    }
    // The control the clerk is in (a box's editor counts as its box).
    QString here() const { return focusedControl(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *f = QApplication::focusWidget();
        QVERIFY(f);
        QTest::keyClick(f, k, m);
    }
    void type(const QString &text)
    {
        QWidget *f = QApplication::focusWidget();
        QVERIFY(f);
        QTest::keyClicks(f, text);
    }
    // Tab (or Shift+Tab) until the clerk is in the named control.
    void tabTo(const char *name, bool back = false)
    {
        for (int i = 0; i < 30 && here() != QLatin1String(name); ++i)
            key(back ? Qt::Key_Backtab : Qt::Key_Tab);
        QCOMPARE(here(), QString::fromLatin1(name));
    }
    // Enter in the box the clerk is in; the chain must lead to `next`.
    void enterTo(const char *next)
    {
        key(Qt::Key_Return);
        QTRY_COMPARE(here(), QString::fromLatin1(next));
    }
    // The first item of the choice list the clerk is in, chosen with the arrow key.
    void firstItem(const QString &expected)
    {
        auto *box = ctl<forms::ComboBox>(qPrintable(here()));
        QVERIFY(box);
        key(Qt::Key_Down); // its Click may move the clerk on
        QCOMPARE(box->text(), expected);
    }
    // Space on the button the clerk is in; the messages it shows are kept in `shown`.
    void press(const char *button)
    {
        QCOMPARE(here(), QString::fromLatin1(button));
        forms::clearShownMessages();
        key(Qt::Key_Space);
        shown = forms::shownTexts();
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
        activate();
    }
    void cleanup()
    {
        w = nullptr;
        GuiTestBase::cleanup();
    }

    void firstDayByKeys()
    {
        // The district: Nagar Nigam/Palika, Master, New District.
        open("mdis", "dist");
        tabTo("Text1");
        type(QStringLiteral("vkxjk"));
        tabTo("Command1");
        press("Command1");
        QCOMPARE(shown, QStringList{"Record Saved"});
        const QStringList districts =
            column(QStringLiteral("SELECT dcd FROM Dist WHERE dnm = ?"), {QStringLiteral("vkxjk")});
        QCOMPARE(districts.size(), 1);
        const int dcd = districts.first().toInt();

        // The block, then the gram panchayat: Polling Details, Location, their options.
        open("mlocmenu", "Mast_Ent");
        tabTo("Option1", true);
        key(Qt::Key_Right);
        QCOMPARE(here(), QStringLiteral("Option2"));
        tabTo("Combo1");
        firstItem(QStringLiteral("vkxjk")); // the block box is next
        QTRY_COMPARE(here(), QStringLiteral("Text2"));
        type(QStringLiteral("cjkSyh"));
        tabTo("Command1");
        press("Command1");
        QCOMPARE(shown, QStringList{"Record Insert"});
        const QStringList blocks =
            column(QStringLiteral("SELECT tcd FROM Tah WHERE dcd = ? AND tnm = ?"),
                   {dcd, QStringLiteral("cjkSyh")});
        QCOMPARE(blocks.size(), 1);
        const int tcd = blocks.first().toInt();

        tabTo("Option2", true);
        key(Qt::Key_Right);
        QCOMPARE(here(), QStringLiteral("Option3"));
        tabTo("Combo1");
        firstItem(QStringLiteral("vkxjk"));
        QTRY_COMPARE(here(), QStringLiteral("Combo2"));
        firstItem(QStringLiteral("cjkSyh"));
        key(Qt::Key_Tab); // leaving the block box puts the clerk in the name box
        QTRY_COMPARE(here(), QStringLiteral("Text3"));
        type(QStringLiteral("xk1"));
        key(Qt::Key_Tab);
        press("Command1");
        QCOMPARE(shown, QStringList{"Record Saved"});
        QCOMPARE(column(QStringLiteral("SELECT grampan || '|' || city FROM Grampan "
                                       "WHERE dcd = ? AND tcd = ?"),
                        {dcd, tcd}),
                 QStringList{"xk1|N"});

        // The rural polling place, its number typed after the prefix the window writes.
        const QString prefix = QStringLiteral("%1@%2@")
                                   .arg(dcd, 2, 10, QLatin1Char('0'))
                                   .arg(tcd, 2, 10, QLatin1Char('0'));
        const QString place = prefix + QStringLiteral("001");
        open("mbooth", "Entry");
        QTRY_COMPARE(here(), QStringLiteral("Combo1"));
        firstItem(QStringLiteral("vkxjk"));
        enterTo("Combo2");
        firstItem(QStringLiteral("cjkSyh"));
        enterTo("Combo3");
        firstItem(QStringLiteral("xk1"));
        enterTo("meb1");
        QCOMPARE(ctl<forms::TextBox>("meb1")->text(), prefix);
        type(QStringLiteral("001"));
        enterTo("Text1");
        type(QStringLiteral("xzke"));
        enterTo("Text2");
        type(QStringLiteral("dsUnz"));
        enterTo("Text3");
        type(QStringLiteral("LFky"));
        enterTo("Command6");
        press("Command6");
        QCOMPARE(shown, QStringList{"RECORD SAVED"});
        QCOMPARE(column(QStringLiteral("SELECT cd || '|' || dist || '|' || tah || '|' || grampan "
                                       "|| '|' || inc_gram || '|' || poll_statnmcd || '|' || "
                                       "poll_placenmcd FROM ele_loc")),
                 QStringList{place + QStringLiteral("|vkxjk|cjkSyh|xk1|xzke|dsUnz|LFky")});

        // Two voters of the roll at the place: Voter Details, Voter Details.
        open("mvot", "Voter_Entry");
        tabTo("Combo1", true);
        firstItem(QStringLiteral("vkxjk"));
        enterTo("Combo2");
        firstItem(QStringLiteral("cjkSyh"));
        enterTo("Combo3");
        firstItem(QStringLiteral("xk1"));
        enterTo("Combo5");
        firstItem(place);
        enterTo("Text2");
        QCOMPARE(ctl<forms::TextBox>("Text2")->text(), QStringLiteral("1")); // proposed
        enterTo("Text3");
        type(QStringLiteral("1"));
        enterTo("Text4");
        type(QStringLiteral("12"));
        enterTo("Text5");
        type(QStringLiteral("jke"));
        enterTo("Text6");
        type(QStringLiteral("n\"kjFk"));
        enterTo("Combo4");
        enterTo("Text8");
        type(QStringLiteral("33"));
        enterTo("Command6");
        press("Command6");
        QCOMPARE(shown, QStringList{"RECORD SAVED"});
        // The next voter of the place: the clerk is in the name box, the serial proposed.
        QTRY_COMPARE(here(), QStringLiteral("Text5"));
        QCOMPARE(ctl<forms::TextBox>("Text2")->text(), QStringLiteral("2"));
        type(QStringLiteral("lhrk"));
        enterTo("Text6");
        type(QStringLiteral("jke"));
        enterTo("Combo4");
        key(Qt::Key_Down); // the other sex
        QCOMPARE(ctl<forms::ComboBox>("Combo4")->text(), QStringLiteral("L=h"));
        enterTo("Text8");
        type(QStringLiteral("25"));
        enterTo("Command6");
        press("Command6");
        QCOMPARE(shown, QStringList{"RECORD SAVED"});
        const QString voters =
            QStringLiteral("SELECT cd || '|' || sno || '|' || vno || '|' || add_hno || '|' || nm "
                           "|| '|' || fh_nm || '|' || sex || '|' || age FROM %1 ORDER BY sno");
        QCOMPARE(column(voters.arg(QStringLiteral("Voter_list"))),
                 (QStringList{place + QStringLiteral("|1|1|12|jke|n\"kjFk|iq0|33"),
                              place + QStringLiteral("|2|1|12|lhrk|jke|L=h|25")}));

        // A correction of the revision: Voter Details, Re-evaluated Voter Details, Sansodhan.
        open("msan", "Entry_Mod1");
        QTRY_COMPARE(here(), QStringLiteral("Combo1"));
        firstItem(QStringLiteral("vkxjk"));
        enterTo("Combo2");
        firstItem(QStringLiteral("cjkSyh"));
        enterTo("Combo3");
        firstItem(QStringLiteral("xk1"));
        enterTo("Combo4");
        firstItem(QStringLiteral("xzke"));
        enterTo("Combo5");
        firstItem(QStringLiteral("dsUnz"));
        enterTo("Combo6");
        firstItem(QStringLiteral("LFky"));
        enterTo("Text2"); // leaving the station box chooses the place
        QCOMPARE(ctl<forms::TextBox>("Text1")->text(), place);
        type(QStringLiteral("1"));
        tabTo("Text3");
        type(QStringLiteral("1"));
        tabTo("Text4");
        type(QStringLiteral("12"));
        tabTo("Text5");
        type(QStringLiteral("jkeyky"));
        tabTo("Text6");
        type(QStringLiteral("n\"kjFk"));
        tabTo("Text7");
        firstItem(QStringLiteral("L=h"));
        key(Qt::Key_Down); // the second item: male
        tabTo("Text8");
        type(QStringLiteral("34"));
        tabTo("Command1");
        press("Command1");
        QCOMPARE(shown, QStringList{});
        QTRY_COMPARE(here(), QStringLiteral("Text2"));
        QCOMPARE(column(voters.arg(QStringLiteral("Voter_list1"))),
                 QStringList{place + QStringLiteral("|1|1|12|jkeyky|n\"kjFk|iq0|34")});
        QCOMPARE(column(QStringLiteral("SELECT type || '|' || yr FROM Voter_list1")),
                 QStringList{"S|2006"});
        QCOMPARE(column(QStringLiteral("SELECT cd || '|' || coalesce(san, '') FROM ele_loc1")),
                 QStringList{place + QStringLiteral("|S")});

        // The location-wise counts of the block: Details, Location Wise Summary.
        open("mser", "search");
        tabTo("Option1", true);
        key(Qt::Key_Right);
        QCOMPARE(here(), QStringLiteral("Option2"));
        key(Qt::Key_Space); // no option is chosen yet: the arrow only moved the focus
        QVERIFY(ctl<forms::OptionButton>("Option2")->value());
        tabTo("Combo1");
        firstItem(QStringLiteral("vkxjk"));
        tabTo("Combo2");
        firstItem(QStringLiteral("cjkSyh"));
        tabTo("Text2"); // entering the total box counts
        QCOMPARE(ctl<forms::TextBox>("Text2")->text(), QStringLiteral("2"));
        QCOMPARE(ctl<forms::TextBox>("Text3")->text(), QStringLiteral("1"));
        QCOMPARE(ctl<forms::TextBox>("Text4")->text(), QStringLiteral("1"));

        // The printed roll of the place: Report, Voter List, Original Voter List.
        open("mvotmenu", "poll_rep");
        tabTo("Combo3", true);
        firstItem(QStringLiteral("vkxjk"));
        tabTo("Combo2");
        firstItem(QStringLiteral("cjkSyh"));
        tabTo("Combo1");
        firstItem(QStringLiteral("LFky"));
        tabTo("Command1");
        press("Command1");
        QCOMPARE(shown, QStringList{});
        QTRY_VERIFY(viewer(QStringLiteral("polling")));
        QCOMPARE(printed(QStringLiteral("polling"), QStringLiteral("Serial")),
                 (QStringList{"1", "2"}));
        QCOMPARE(printed(QStringLiteral("polling"), QStringLiteral("Name")),
                 (QStringList{"jke", "lhrk"}));
    }
};

QTEST_MAIN(TestFirstDay)
#include "tst_first_day.moc"
