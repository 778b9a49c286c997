// The geography windows driven through their menu items and controls: the master window for
// blocks, gram panchayats and urban bodies of rural blocks, and the urban geography window for
// districts, urban tahsils and urban bodies in its three modes.
#include "geography/dist.h"
#include "geography/mast_ent.h"
#include "platform/db/db.h"
#include "platform/db/serverfaults.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace geography {
// Declared by hand instead of through a header, so the name and parameter list here must stay the
// same as in the definition, or the test program will not link.
void registerWindows();
}

using geography::dist;
using geography::Mast_Ent;

namespace {

// Flattens a query result into one string: commas between columns, semicolons between rows, so two
// districts read "1,A;2,B". A NULL cell prints like an empty text. The row order is that of the
// query, so an expectation of several rows needs an ORDER BY.
QString rows(const QString &sql)
{
    QStringList out;
    QSqlQuery q(db::connection());
    // The error text takes the place of the data, so a comparison against expected rows fails and
    // prints the reason.
    if (!q.exec(sql))
        return q.lastError().text();
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < q.record().count(); ++c)
            cells << q.value(c).toString();
        out << cells.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char(';'));
}

// Joins the first three columns of each list row in the same comma and semicolon form as rows().
// An empty list gives an empty string, which compares equal to QString().
QString listed(forms::ListView *ls)
{
    // In the order the database returns them, which the tests do not fix.
    QStringList out;
    for (int r = 0; r < ls->rowCount(); ++r)
        out << ls->cell(r, 0) + QLatin1Char(',') + ls->cell(r, 1) + QLatin1Char(',') +
                   ls->cell(r, 2);
    out.sort();
    return out.join(QLatin1Char(';'));
}

// Two districts: A with blocks A1, A2 and gram panchayats in A1; B with block B1 and nothing else.
void seedRural()
{
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (1, 'A'), (2, 'B')"));
    // In Tah the block code comes before the district code: (1, 2, 'B1') is block 1 of district 2.
    db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 1, 'A1'), (2, 1, 'A2'), (1, 2, 'B1')"));
    // Here the order is district, block, own code, name, flag, the reverse of Tah for the first
    // two. So (1, 2, 1, 'g3', 'N') is number 1 in block A2. The 'Y' makes u1 an urban body, which
    // the gram panchayat lists must leave out.
    db::execute(QStringLiteral("INSERT INTO Grampan VALUES (1, 1, 1, 'g1', 'N'), "
                               "(1, 1, 2, 'g2', 'N'), (1, 2, 1, 'g3', 'N'), (1, 1, 3, 'u1', 'Y')"));
}

// Gives district A the tahsils T1 and T2 and district B the tahsil T3. No urban bodies are added,
// so the first one a test saves in a tahsil gets number 1.
void seedUrban()
{
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (1, 'A'), (2, 'B')"));
    // The tahsil code comes first, then the district code: T3 is tahsil 1 of district 2. T1 and T3
    // share the code 1, so a look-up that ignored the district would mix them up.
    db::execute(QStringLiteral("INSERT INTO tah1 VALUES (1, 1, 'T1'), (2, 1, 'T2'), (1, 2, 'T3')"));
}

} // namespace

// Each private slot below is one test, and a slot with a matching _data slot runs once per data
// row. The helpers drive the windows as a user would, since much of the behaviour hangs on focus
// moving between controls. A check that fails inside a helper returns from that helper alone: the
// test is marked as failed but its next lines still run.
class TestGeographyWindows : public GuiTestBase
{
    Q_OBJECT

    Mast_Ent *m = nullptr;
    // Set by openDist, as m is by openMastEnt. Closing a window does not reset these pointers, so
    // a test that closes one has to open it again before using the pointer.
    dist *d = nullptr;

    // Focus a control the way a click or Tab does, and wait until it has it.
    template <typename C> void focus(C *c)
    {
        c->setFocus();
        // The focus may sit on an editor inside the control instead of on the control itself, so a
        // focused descendant counts too. The check is repeated while events are processed, because
        // focus can arrive late or be redirected by another control's handler.
        QTRY_VERIFY2(
            QApplication::focusWidget() &&
                (QApplication::focusWidget() == c || c->isAncestorOf(QApplication::focusWidget())),
            qPrintable(c->objectName() + QStringLiteral(" wanted, focus on ") +
                       (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : QStringLiteral("nothing"))));
    }
    // Chooses an entry by name, as a user does from the open list. The focus has to come first:
    // entering the district list of the master window is what fills it, and it also drops an
    // earlier choice there.
    void pick(forms::ComboBox *box, const QString &name)
    {
        focus(box);
        // The name is looked up in the item's user data, not in its display text. findData gives
        // -1 for a name that is not listed, and the next check then reports that name.
        const int i = box->findData(name, Qt::UserRole);
        QVERIFY2(i >= 0, qPrintable(name));
        box->setListIndex(i);
    }
    // Replaces the content of the box, because the first key overwrites the selection. An empty
    // text sends no keys and so leaves the old content in place. Real key events are used so that
    // the box can alter what is typed, as it does with an apostrophe.
    void typeInto(forms::TextBox *box, const QString &text)
    {
        focus(box);
        box->selectAll();
        QTest::keyClicks(box->editor(), text);
    }
    // Types into the editable part without choosing a list entry, so names that are not in the
    // list can be entered as well. What the window makes of the name shows when the box is left or
    // the record is saved.
    void typeInto(forms::ComboBox *box, const QString &text)
    {
        focus(box);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }
    void click(forms::CommandButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

    void openMastEnt()
    {
        triggerAction(QStringLiteral("mlocmenu"));
        m = qobject_cast<Mast_Ent *>(window(QStringLiteral("Mast_Ent")));
        QVERIFY(m);
        // Waits for the district option to be set before the test goes on, so that a choice made
        // by the test comes after the window's own.
        QTRY_VERIFY(m->Option1->value());
    }
    void chooseOption(forms::OptionButton *o)
    {
        // Clicks near the left edge, at half height, where an option button usually has its mark.
        // The middle of a wide control may lie beyond its caption and miss.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        QVERIFY(o->value());
    }
    // Three menu items lead to this one window. The item sets the mode when the window is loaded;
    // if it is already open, the item just brings it forward in its old mode, as
    // distModeSetsTheForm checks.
    void openDist(const char *item)
    {
        triggerAction(QString::fromLatin1(item));
        d = qobject_cast<dist *>(window(QStringLiteral("dist")));
        QVERIFY(d);
    }

private slots:
    void initTestCase()
    {
        // Done once for the whole run and ahead of the base class set-up, before any test triggers
        // a menu item.
        geography::registerWindows();
        GuiTestBase::initTestCase();
    }
    // Qt Test calls init before and cleanup after each test, and again for each data row, so rows
    // do not build on one another.
    void init() { GuiTestBase::init(); }
    void cleanup() { GuiTestBase::cleanup(); }

    // ---- the master window ----

    void masterOpensOnTheDistrictOption()
    {
        openMastEnt();
        QCOMPARE(m->windowTitle(),
                 QStringLiteral("Master Entry For Zila, Vikas Khand and Gram Panchyat"));
        // False while one of the geography windows is open; distModeSetsTheForm checks that it
        // turns true again on closing.
        QVERIFY(!shell::first_visible());
        QVERIFY(m->Text1->isVisible() && !m->Combo1->isVisible() && !m->Text2->isVisible());
        QTRY_VERIFY(m->Text1->editor()->hasFocus());
        QCOMPARE(m->Frame2->caption(), QStringLiteral("ftyk"));

        // Coming back from another window returns it to the district option.
        chooseOption(m->Option3);
        // The master window stays open behind the other one. That is why m is still used below
        // without being fetched again.
        triggerAction(QStringLiteral("mdis"));
        QVERIFY(window(QStringLiteral("dist")));
        triggerAction(QStringLiteral("mlocmenu"));
        QTRY_VERIFY(m->Option1->value());
        QVERIFY(m->Text1->isVisible() && !m->Combo2->isVisible());

        // Command2 closes the window, after which the look-up by name finds nothing.
        click(m->Command2);
        QVERIFY(!window(QStringLiteral("Mast_Ent")));
    }

    // The rows cover options 2 to 4; the district option is checked by
    // masterOpensOnTheDistrictOption.
    void masterOptionsShowTheirBoxes_data()
    {
        QTest::addColumn<int>("option");
        // One digit per control in the order named, 1 for visible. "011000" means that Combo1 and
        // Text2 show and the other four are hidden.
        QTest::addColumn<QString>("shown"); // of Text1 Combo1 Text2 Combo2 Label3 Text3
        QTest::addColumn<QString>("label3");
        QTest::newRow("block") << 2 << "011000"
                               << "";
        QTest::newRow("gram panchayat") << 3 << "010111"
                                        << "xzke iapk;r dk uke";
        QTest::newRow("urban body") << 4 << "010111"
                                    << "uxj fudk; dk uke";
    }
    void masterOptionsShowTheirBoxes()
    {
        QFETCH(int, option);
        QFETCH(QString, shown);
        QFETCH(QString, label3);
        openMastEnt();
        // The data counts options from 1, the array from 0, hence the minus one below.
        forms::OptionButton *o[] = {m->Option1, m->Option2, m->Option3, m->Option4};
        chooseOption(o[option - 1]);
        // The frame takes over the caption of the chosen option, so the expected text is read from
        // the button.
        QCOMPARE(m->Frame2->caption(), o[option - 1]->caption());
        const QWidget *w[] = {m->Text1, m->Combo1, m->Text2, m->Combo2, m->Label3, m->Text3};
        QString got;
        for (const QWidget *x : w)
            got += x->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(got, shown);
        // The block row leaves this empty because Label3 is hidden there and its caption does not
        // matter.
        if (!label3.isEmpty())
            QCOMPARE(m->Label3->caption(), label3);
    }

    // Follows the chain district, block, name, Save. Choosing an entry fills the next list and
    // moves the focus on, and leaving a box early is redirected to the next step. The list below
    // the boxes depends on the option as well as on the district.
    void masterCascade()
    {
        seedRural();
        openMastEnt();
        chooseOption(m->Option3);
        focus(m->Combo1);
        QCOMPARE(items(m->Combo1), QStringList({"A", "B"}));
        QCOMPARE(m->Combo1->text(), QString()); // nothing chosen until picked
        // One choice does three things, each checked below: it fills the block list without
        // choosing a block, moves the focus there and lists what the district holds.
        m->Combo1->setListIndex(0);
        QCOMPARE(items(m->Combo2), QStringList({"A1", "A2"}));
        QCOMPARE(m->Combo2->text(), QString());
        QTRY_VERIFY(m->Combo2->hasFocus());
        QCOMPARE(listed(m->ls1), QStringLiteral("A,A1,g1;A,A1,g2;A,A2,g3"));

        // Leaving the block list goes to the name; leaving the name goes to Save.
        m->Combo2->setListIndex(1);
        m->Combo1->setFocus(); // a click elsewhere still lands on the name box
        QTRY_VERIFY(m->Text3->editor()->hasFocus());
        // The district is still chosen although the focus was requested for its list. Staying in
        // that list would have emptied it, as masterEnteringTheDistrictListDropsTheChoice shows.
        QCOMPARE(m->Combo1->text(), QStringLiteral("A"));
        // The same request again, now made from the name box, ends on Save.
        m->Combo1->setFocus();
        QTRY_VERIFY(m->Command1->hasFocus());

        // The urban body option lists the urban bodies; the block option the gram panchayats.
        chooseOption(m->Option4);
        pick(m->Combo1, QStringLiteral("A"));
        // Of the four seeded rows just u1 carries the 'Y' flag, so it stands alone here and is
        // absent from the gram panchayat lists.
        QCOMPARE(listed(m->ls1), QStringLiteral("A,A1,u1"));
        chooseOption(m->Option2);
        pick(m->Combo1, QStringLiteral("B"));
        QTRY_VERIFY(m->Text2->editor()->hasFocus());
        QCOMPARE(listed(m->ls1), QString()); // B has blocks but no gram panchayat
        pick(m->Combo1, QStringLiteral("A"));
        QCOMPARE(listed(m->ls1), QStringLiteral("A,A1,g1;A,A1,g2;A,A2,g3"));

        // The district option lists the gram panchayats of the district typed in Text1.
        chooseOption(m->Option1);
        typeInto(m->Text1, QStringLiteral("A"));
        // The look-up runs when Text1 is left, so the focus has to move away before the list is
        // compared.
        focus(m->Option2);
        QCOMPARE(listed(m->ls1), QStringLiteral("A,A1,g1;A,A1,g2;A,A2,g3"));
        chooseOption(m->Option1);
        typeInto(m->Text1, QStringLiteral("Z"));
        focus(m->Option2);
        // An unknown district empties the list; the rows of A from the previous look-up must not
        // remain.
        QCOMPARE(listed(m->ls1), QString());
        // The listing goes through a database view, which is still there afterwards.
        QVERIFY(db::viewExists(QStringLiteral("Mast_view")));
    }

    void masterBlankBoxesAreRefusedInOrder_data()
    {
        QTest::addColumn<int>("option");
        // One message per press of Save, in order. The last is the success message, so the length
        // of the list also sets the number of steps: three for a block, four for the others.
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("block") << 2
                               << QStringList{"District Can't be blank",
                                              "Block Name Can't be blank", "Record Insert"};
        QTest::newRow("gram panchayat")
            << 3
            << QStringList{"District Can't be blank", "Block Can't be blank",
                           "Gram Panchayat Name Can't be blank", "Record Saved"};
        QTest::newRow("urban body")
            << 4
            << QStringList{"District Can't be blank", "Block Can't be blank",
                           "Nagar Nikaya Name Can't be blank", "Record Saved"};
    }
    void masterBlankBoxesAreRefusedInOrder()
    {
        QFETCH(int, option);
        QFETCH(QStringList, messages);
        seedRural();
        // Both tables are joined into one string, so a row written by mistake to either of them
        // shows up in the comparison.
        const QString before = rows(QStringLiteral("SELECT * FROM Tah")) + '|' +
                               rows(QStringLiteral("SELECT * FROM Grampan"));
        openMastEnt();
        forms::OptionButton *o[] = {m->Option1, m->Option2, m->Option3, m->Option4};
        chooseOption(o[option - 1]);
        forms::TextBox *name = option == 2 ? m->Text2 : m->Text3;

        // Fill one box more before each save, top to bottom.
        for (int step = 0; step < messages.size(); ++step) {
            // With option 3 the steps are: nothing filled, district B, block B1, then the name.
            // Option 2 has no block list, so its step 2 is already the last and fills the name.
            if (step == 1)
                pick(m->Combo1, QStringLiteral("B"));
            if (step == 2 && option != 2)
                pick(m->Combo2, QStringLiteral("B1"));
            if (step == messages.size() - 1)
                typeInto(name, QStringLiteral("new"));
            // Clears earlier messages so that the comparison below sees exactly what this press of
            // Save produced.
            forms::clearShownMessages();
            click(m->Command1);
            QCOMPARE(forms::shownTexts(), QStringList{messages[step]});
            // The last step is left out because that save does insert a row.
            if (step < messages.size() - 1)
                QCOMPARE(rows(QStringLiteral("SELECT * FROM Tah")) + '|' +
                             rows(QStringLiteral("SELECT * FROM Grampan")),
                         before);
        }
        QCOMPARE(name->text(), QString()); // emptied after the save
        // The district choice outlives the save, so a further name can be entered under it
        // straight away.
        QCOMPARE(m->Combo1->text(), QStringLiteral("B"));
        QVERIFY(o[option - 1]->value());
    }

    // A save refused for a box the clerk passed over puts the clerk in that box with its list
    // filled, as moving there does, whenever the window is active again after the message.
    void refusalPutsTheClerkInTheNamedBoxWithItsList_data()
    {
        // The columns name the window, the expected message, the box that must get the focus and
        // the entries its list must then hold.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("location, block option, no district") << "Mast_Ent"
                                                             << "District Can't be blank"
                                                             << "Combo1" << QStringList{"A", "B"};
        QTest::newRow("urban body, no tahsil") << "dist"
                                               << "Tahsil Can't be blank"
                                               << "Combo2" << QStringList{"T1", "T2"};
    }
    void refusalPutsTheClerkInTheNamedBoxWithItsList()
    {
        // In this method the local names window and listed hide the helper functions of the same
        // names. The windows are therefore reached through openMastEnt and openDist.
        QFETCH(QString, window);
        QFETCH(QString, message);
        QFETCH(QString, box);
        QFETCH(QStringList, listed);
        forms::Form *f = nullptr;
        forms::TextBox *name = nullptr;
        forms::CommandButton *save = nullptr;
        if (window == QLatin1String("Mast_Ent")) {
            seedRural();
            openMastEnt();
            // The test is about where the focus lands, so the window is made active before any
            // control is used.
            activate();
            chooseOption(m->Option2);
            f = m;
            name = m->Text2;
            save = m->Command1;
        } else {
            seedUrban();
            openDist("nnnm");
            activate();
            // The district is given and the tahsil left blank, so the tahsil is the first box the
            // save can complain about.
            typeInto(d->Combo1, QStringLiteral("A"));
            f = d;
            name = d->Text3;
            save = d->Command1;
        }
        // Clicks straight into the name box, passing over the box that is still empty.
        QTest::mouseClick(name->editor(), Qt::LeftButton);
        QTest::keyClicks(name->editor(), QStringLiteral("new"));
        // The focus is expected to move once the message has been answered and the window is
        // active again, so this test does not use the plain click helper.
        QCOMPARE(clickAnsweringMessages(save), QStringList{message});
        // Both the focus and the list may arrive after the click has returned, so they are polled
        // instead of checked once.
        QTRY_COMPARE(focusedControl(), box);
        QTRY_COMPARE(items(f->findChild<forms::ComboBox *>(box)), listed);
        QCOMPARE(name->text(), QStringLiteral("new"));
    }

    // A new code follows the codes already used within its parent: blocks count per district, gram
    // panchayats per block. The expected rows are spelled out in full, so a number taken from the
    // wrong parent is noticed.
    void masterNumbersBlocksAndGramPanchayats()
    {
        seedRural();
        openMastEnt();

        // Blocks: codes per district, the first of a district is 1.
        chooseOption(m->Option2);
        // B already has block 1, so B2 becomes 2. A has blocks 1 and 2, so A3 becomes 3. Numbering
        // across all districts would have given 4 and 5 instead.
        pick(m->Combo1, QStringLiteral("B"));
        typeInto(m->Text2, QStringLiteral("B2"));
        click(m->Command1);
        pick(m->Combo1, QStringLiteral("A"));
        typeInto(m->Text2, QStringLiteral("A3"));
        click(m->Command1);
        QCOMPARE(forms::shownTexts(), QStringList({"Record Insert", "Record Insert"}));
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Tah ORDER BY dcd, tcd")),
                 QStringLiteral("1,1,A1;2,1,A2;3,1,A3;1,2,B1;2,2,B2"));

        // A district without blocks gets 1.
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (3, 'C')"));
        // C was added to the table while the window was open. It can be picked because entering
        // the district list reads the districts again.
        pick(m->Combo1, QStringLiteral("C"));
        typeInto(m->Text2, QStringLiteral("C1"));
        click(m->Command1);
        QCOMPARE(rows(QStringLiteral("SELECT tcd FROM Tah WHERE dcd = 3")), QStringLiteral("1"));

        // Gram panchayats: per block; urban bodies take the next gram panchayat's number.
        const auto add = [&](forms::OptionButton *o, const QString &block, const QString &name) {
            // The option is chosen for each record, since it decides whether the row is stored
            // with 'N' or 'Y'.
            chooseOption(o);
            pick(m->Combo1, QStringLiteral("B"));
            pick(m->Combo2, block);
            typeInto(m->Text3, name);
            click(m->Command1);
        };
        add(m->Option4, QStringLiteral("B1"), QStringLiteral("u-first")); // before any: 1
        add(m->Option3, QStringLiteral("B1"), QStringLiteral("gA"));      // 1
        add(m->Option3, QStringLiteral("B1"), QStringLiteral("gB"));      // 2
        // The block's gram panchayats are at 2 by now, so the urban body gets 3. It does not count
        // as a gram panchayat itself, which is why gC also becomes 3. District, block and number
        // together therefore do not identify a row; the flag is needed too.
        add(m->Option4, QStringLiteral("B1"), QStringLiteral("u-next"));  // 3
        add(m->Option3, QStringLiteral("B1"), QStringLiteral("gC"));      // 3 as well
        add(m->Option3, QStringLiteral("B2"), QStringLiteral("gD"));      // other block: 1
        // Rows may share all their codes, such as u-next and gC, so sorting by code would leave
        // their order open. Insertion order settles it.
        QCOMPARE(rows(QStringLiteral("SELECT tcd, gcd, grampan, city FROM Grampan WHERE dcd = 2 "
                                     "ORDER BY ") +
                      TestDatabase::insertionOrder()),
                 QStringLiteral("1,1,u-first,Y;1,1,gA,N;1,2,gB,N;1,3,u-next,Y;1,3,gC,N;2,1,gD,N"));

        // The list was refreshed by the save: the district's gram panchayats.
        QCOMPARE(listed(m->ls1), QStringLiteral("B,B1,gA;B,B1,gB;B,B1,gC;B,B2,gD"));
        // The option and both choices stay; the name box is empty.
        QVERIFY(m->Option3->value());
        QCOMPARE(m->Combo2->text(), QStringLiteral("B2"));
        QCOMPARE(m->Text3->text(), QString());
    }

    void masterEnteringTheDistrictListDropsTheChoice()
    {
        seedRural();
        openMastEnt();
        chooseOption(m->Option2);
        pick(m->Combo1, QStringLiteral("A"));
        // The apostrophe is typed on purpose: the box turns it into the character U+201D, and that
        // is the form which is stored.
        typeInto(m->Text2, QStringLiteral("new'one"));
        focus(m->Combo1); // empties the list and its choice
        QCOMPARE(m->Text2->text(), QStringLiteral("new\u201Done"));
        QCOMPARE(m->Combo1->text(), QString());
        click(m->Command1);
        QCOMPARE(forms::shownTexts(), QStringList{"District Can't be blank"});
        QCOMPARE(m->Text2->text(), QStringLiteral("new\u201Done")); // kept for the next try
        pick(m->Combo1, QStringLiteral("A"));
        // The name is not typed again; the save uses the text kept from the refused try. A has
        // blocks 1 and 2, so the new one is found under code 3, which no other block has.
        click(m->Command1);
        QCOMPARE(rows(QStringLiteral("SELECT tnm FROM Tah WHERE tcd = 3")),
                 QStringLiteral("new\u201Done"));
    }

    // In the district option Save inserts nothing and points to the menu item that adds districts.
    // The empty table afterwards confirms it.
    void masterDistrictOptionAddsNoDistrict()
    {
        openMastEnt();
        typeInto(m->Text1, QStringLiteral("A"));
        click(m->Command1);
        QCOMPARE(forms::shownTexts(),
                 QStringList{"New districts are added through Nagar Nigam/Palika, Master, New "
                             "District."});
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM Dist")), QStringLiteral("0"));
    }

    // ---- the urban geography window ----

    void distModeSetsTheForm_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("mode");
        // One digit per control in the order named. "10111000" shows Label1, Combo1, Label2 and
        // Text2: a district is chosen and a tahsil name typed.
        QTest::addColumn<QString>("shown"); // Label1 Text1 Combo1 Label2 Text2 Combo2 Label3 Text3
        QTest::newRow("New District") << "mdis"
                                      << "D"
                                      << "11000000";
        QTest::newRow("New Tahsil") << "mta"
                                    << "T"
                                    << "10111000";
        QTest::newRow("New Nagar Nigam") << "nnnm"
                                         << "N"
                                         << "10110111";
    }
    void distModeSetsTheForm()
    {
        QFETCH(QString, item);
        QFETCH(QString, mode);
        QFETCH(QString, shown);
        seedUrban();
        openDist(qPrintable(item));
        QCOMPARE(shell::mode, mode);
        QCOMPARE(d->windowTitle(), QStringLiteral("Form1"));
        QVERIFY(!shell::first_visible());
        const QWidget *w[] = {d->Label1, d->Text1,  d->Combo1, d->Label2,
                              d->Text2,  d->Combo2, d->Label3, d->Text3};
        QString got;
        for (const QWidget *x : w)
            got += x->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(got, shown);
        // Here the districts are listed as soon as the window has opened, without the box being
        // entered by the test. The district mode hides this box, so its content is not checked.
        if (mode != QLatin1String("D"))
            QCOMPARE(items(d->Combo1), QStringList({"A", "B"}));

        // Another of the three items while the window is open only brings it forward: it keeps
        // the form it was loaded with and saves in that form.
        triggerAction(mode == QLatin1String("D") ? QStringLiteral("mta") : QStringLiteral("mdis"));
        // Asks the window for the mode it was loaded with. The control check below confirms that
        // its layout has not changed either.
        QCOMPARE(d->loadedMode(), mode);
        // Position 1 of the string is the digit for Text1, the box that shows in district mode
        // alone.
        QCOMPARE(d->Text1->isVisible(), shown[1] == QLatin1Char('1'));
        click(d->Command5);
        QVERIFY(shell::first_visible());
        // Once the window has been closed, the same menu item does load it in the new mode.
        openDist(mode == QLatin1String("D") ? "mta" : "mdis");
        QCOMPARE(d->loadedMode(),
                 mode == QLatin1String("D") ? QStringLiteral("T") : QStringLiteral("D"));
    }

    // The window opens with the clerk in the district box: the first move on from it, by Tab or
    // by a click, looks up the district typed there, so the urban body window's tahsil box lists
    // that district's tahsils; the first time after sign-in, and again for another district.
    void distLooksUpTheDistrictTheClerkStartsIn_data()
    {
        // Each row is a menu item combined with a way of leaving the district box: the Tab key or
        // a mouse click.
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("byTab");
        QTest::newRow("New Nagar Nigam, Tab") << "nnnm" << true;
        QTest::newRow("New Nagar Nigam, click") << "nnnm" << false;
        QTest::newRow("New Tahsil, Tab") << "mta" << true;
        QTest::newRow("New Tahsil, click") << "mta" << false;
    }
    void distLooksUpTheDistrictTheClerkStartsIn()
    {
        QFETCH(QString, item);
        QFETCH(bool, byTab);
        seedUrban();
        const bool bodies = item == QLatin1String("nnnm");
        // Two rounds in one run: A has T1 and T2, B has T3. The second round would catch a look-up
        // that works just once or keeps the codes of the first district.
        const QList<std::pair<QString, QStringList>> rounds{{"A", {"T1", "T2"}}, {"B", {"T3"}}};
        for (const auto &[district, tahsils] : rounds) {
            openDist(qPrintable(item));
            activate();
            QTRY_COMPARE(focusedControl(), QStringLiteral("Combo1"));
            // Set up after the focus has settled and before typing, so it counts just the moves
            // away from the box that this round causes.
            QSignalSpy left(d->Combo1, &forms::ComboBox::LostFocus);
            // The keys go to whatever has the focus, not to a named control. If the window did not
            // open in the district box, the text would end up elsewhere.
            QTest::keyClicks(QApplication::focusWidget(), district);
            if (byTab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else if (bodies)
                QTest::mouseClick(d->Combo2->lineEdit(), Qt::LeftButton);
            else
                QTest::mouseClick(d->Text2->editor(), Qt::LeftButton);
            QTRY_COMPARE(focusedControl(),
                         bodies ? QStringLiteral("Combo2") : QStringLiteral("Text2"));
            QCOMPARE(left.count(), 1);
            // The code found by the look-up is read from state reached through the class, not
            // through the window d. The seed gives A the code 1 and B the code 2.
            QCOMPARE(dist::st().dist_code, std::optional<int>(district == u"A" ? 1 : 2));
            if (bodies)
                QCOMPARE(items(d->Combo2), tahsils);
            // The window is closed so that the next round starts with a freshly opened one.
            click(d->Command5);
            QVERIFY(!window(QStringLiteral("dist")));
        }
    }

    // Goes through a blank name, a new name, the same name again and a second new name. The
    // messages are not cleared in between, so the single comparison also checks their order.
    void distAddsDistricts()
    {
        openDist("mdis");
        click(d->Command1);
        typeInto(d->Text1, QStringLiteral("A'x"));
        click(d->Command1);
        click(d->Command1); // the same name again, the box kept its text
        typeInto(d->Text1, QStringLiteral("B"));
        click(d->Command1);
        QCOMPARE(forms::shownTexts(), QStringList({"District Name Can't be blank", "Record Saved",
                                                   "District Name already exist", "Record Saved"}));
        // B gets 2, so the refused duplicate used up no number.
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Dist ORDER BY dcd")),
                 QStringLiteral("1,A\u201Dx;2,B"));
        // Saving districts leaves the list empty, and the view behind the urban body list is not
        // created.
        QCOMPARE(d->ls1->rowCount(), 0);
        QVERIFY(!db::viewExists(QStringLiteral("Mast_view1")));
    }

    // The server ends the program's session (a restart, a dropped network) between two saves of
    // one window: the second save is stored, the window was not opened again.
    void distSavesAfterTheSessionEnded()
    {
        // Ending a session from outside needs a real database server; without one the test is
        // skipped, not failed.
        if (!TestDatabase::onServer())
            QSKIP("needs the test server (scripts/test_server.sh)");
        openDist("mdis");
        typeInto(d->Text1, QStringLiteral("A"));
        click(d->Command1);
        // The connection the window has been using is gone from here on, so the next save has to
        // work on a new one.
        TestDatabase::endSession();
        typeInto(d->Text1, QStringLiteral("B"));
        click(d->Command1);
        // Exactly two messages: the lost session is not reported to the user.
        QCOMPARE(forms::shownTexts(), QStringList({"Record Saved", "Record Saved"}));
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Dist ORDER BY dcd")),
                 QStringLiteral("1,A;2,B"));
    }

    // The server stops answering the window's session: a list and a save each give up after the
    // time limit and say so in words while the window keeps running (its timers fire) and keeps
    // what was typed; once the server answers again the same window saves, once.
    void distWhileTheServerDoesNotAnswer()
    {
        if (!TestDatabase::onServer())
            QSKIP("needs the test server (scripts/test_server.sh)");
        seedUrban();
        // Kept until the end of the test, so the listing and both saves run under the same limits.
        const ServerTimeLimitsForTest limits(10, 500, 500);
        openDist("nnnm");
        typeInto(d->Combo1, QStringLiteral("A"));
        int ticks = 0;
        QTimer ticker;
        // The counter can grow just while events are being processed, so it shows whether the
        // window stays responsive during a wait.
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(20);
        {
            // The braces bound the outage: when this object is destroyed at the closing brace, the
            // server answers again.
            const StoppedServer stopped(StoppedServer::Session);
            focus(d->Combo2); // lists the district's urban tahsils
        }
        QVERIFY(ticks > 2);
        QCOMPARE(items(d->Combo2), QStringList());
        // The list is still empty after the failed look-up, but the name can be typed, and the
        // save looks the tahsil up by that name.
        typeInto(d->Combo2, QStringLiteral("T1"));
        typeInto(d->Text3, QStringLiteral("N1"));
        // Set back to zero so that the ticks of the first outage do not count for the second.
        ticks = 0;
        {
            const StoppedServer stopped(StoppedServer::Session);
            click(d->Command1);
        }
        QVERIFY(ticks > 2);
        QCOMPARE(d->Text3->text(), QStringLiteral("N1"));
        // Nothing is typed again before this press, so the save has to work from the text kept in
        // the boxes.
        click(d->Command1);
        // The save stops at its look-up of the district, a read before anything is written.
        const QString silent = QLatin1String(db::kNoAnswerReadMessage);
        // The first notice comes from the tahsil listing, the second from the save during the
        // outage.
        QCOMPARE(forms::shownTexts(), QStringList({silent, silent, "Record Saved"}));
        // A single row, so the interrupted save left nothing behind.
        QCOMPARE(rows(QStringLiteral("SELECT dcd, tcd, nnm FROM nagar")), QStringLiteral("1,1,N1"));
    }

    void distRefusesTheHundredthDistrict()
    {
        // Fills each code from 1 to 99, so there is no gap that a new district could take.
        for (int c = 1; c <= 99; ++c)
            db::execute(QStringLiteral("INSERT INTO Dist VALUES (?, ?)"),
                        {c, QStringLiteral("d%1").arg(c)});
        openDist("mdis");
        typeInto(d->Text1, QStringLiteral("new"));
        click(d->Command1);
        QCOMPARE(forms::shownTexts(),
                 QStringList{"No more districts can be added: district codes run from 1 to 99 "
                             "and all of them are in use."});
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM Dist")), QStringLiteral("99"));
    }

    // Covers the blank checks, numbering within a district and the rule for duplicate names.
    void distAddsUrbanTahsils()
    {
        seedUrban();
        openDist("mta");
        click(d->Command1);
        typeInto(d->Combo1, QStringLiteral("B"));
        click(d->Command1);
        typeInto(d->Text2, QStringLiteral("T4"));
        click(d->Command1);
        typeInto(d->Text2, QStringLiteral("T5"));
        click(d->Command1);
        // T1 belongs to A while B is the district typed here, so a tahsil name may not repeat even
        // across districts.
        typeInto(d->Text2, QStringLiteral("T1")); // used in district A
        click(d->Command1);
        QCOMPARE(forms::shownTexts(),
                 QStringList({"District Can't be blank", "Tahsil Name Can't be blank",
                              "Record Saved", "Record Saved", "Tahsil Name already exist"}));
        // The first column is the tahsil code. T3 holds 1 in district B, so T4 and T5 become 2 and
        // 3, and the refused T1 adds no row.
        QCOMPARE(rows(QStringLiteral("SELECT * FROM tah1 WHERE dcd = 2 ORDER BY tcd")),
                 QStringLiteral("1,2,T3;2,2,T4;3,2,T5"));
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (3, 'C')"));
        // C was inserted after the window had loaded its district list. Typing the name is enough,
        // because it is looked up in the database, and the first tahsil of C gets code 1.
        typeInto(d->Combo1, QStringLiteral("C"));
        typeInto(d->Text2, QStringLiteral("T6"));
        click(d->Command1);
        QCOMPARE(rows(QStringLiteral("SELECT tcd, dcd FROM tah1 WHERE tnm = 'T6'")),
                 QStringLiteral("1,3"));
        QCOMPARE(d->ls1->rowCount(), 0);
    }

    void distTypedNamesThatAreNoUnitAreRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("district");
        QTest::addColumn<QString>("tahsil");
        QTest::addColumn<QString>("message");
        QTest::newRow("tahsil, no such district")
            << "mta"
            << "Z"
            << ""
            << "District not found: choose a district from the list";
        QTest::newRow("body, no such district")
            << "nnnm"
            << "Z"
            << "T1"
            << "District not found: choose a district from the list";
        QTest::newRow("body, no such tahsil")
            << "nnnm"
            << "A"
            << "Tx"
            << "Tahsil not found: choose a tahsil of the district from the list";
        // T3 does exist, but under district B. A look-up by name alone would accept it and pair it
        // with district A.
        QTest::newRow("body, tahsil of another district")
            << "nnnm"
            << "A"
            << "T3"
            << "Tahsil not found: choose a tahsil of the district from the list";
        QTest::newRow("body, no tahsil") << "nnnm"
                                         << "A"
                                         << ""
                                         << "Tahsil Can't be blank";
    }
    void distTypedNamesThatAreNoUnitAreRefused()
    {
        QFETCH(QString, item);
        QFETCH(QString, district);
        QFETCH(QString, tahsil);
        QFETCH(QString, message);
        seedUrban();
        openDist(qPrintable(item));
        // An earlier look-up found district B and its tahsil T3.
        typeInto(d->Combo1, QStringLiteral("B"));
        // Leaves the window with B and T3 looked up. If a later failed look-up kept those codes,
        // the save would go to the wrong district instead of being refused.
        if (item == QLatin1String("nnnm")) {
            focus(d->Combo2);
            QCOMPARE(items(d->Combo2), QStringList{"T3"});
        }
        typeInto(d->Combo1, district);
        if (item == QLatin1String("nnnm"))
            focus(d->Combo2);
        // The row without a tahsil skips the typing, so the box stays blank for the save.
        if (!tahsil.isEmpty())
            typeInto(d->Combo2, tahsil);
        typeInto(item == QLatin1String("mta") ? d->Text2 : d->Text3, QStringLiteral("new"));
        // The refusal has to leave both tables as they were, whichever of them the mode would
        // write to.
        const QString before = rows(QStringLiteral("SELECT * FROM tah1")) + '|' +
                               rows(QStringLiteral("SELECT * FROM nagar"));
        click(d->Command1);
        QCOMPARE(forms::shownTexts(), QStringList{message});
        QCOMPARE(rows(QStringLiteral("SELECT * FROM tah1")) + '|' +
                     rows(QStringLiteral("SELECT * FROM nagar")),
                 before);
    }

    // Checks the three blank messages in order, then numbering within a tahsil, the duplicate rule
    // and the list shown after a save.
    void distAddsUrbanBodiesAndListsThem()
    {
        seedUrban();
        openDist("nnnm");
        QCOMPARE(d->ls1->columnCount(), 3);
        click(d->Command1);
        typeInto(d->Combo1, QStringLiteral("A"));
        focus(d->Combo2);
        focus(d->Combo2);
        QCOMPARE(items(d->Combo2), QStringList({"T1", "T2"})); // once each
        click(d->Command1);
        // Sets the tahsil from code instead of by keys. The name box is still empty, so this save
        // stops at the name.
        d->Combo2->setText(QStringLiteral("T2"));
        click(d->Command1);
        const auto add = [&](const QString &tahsil, const QString &name) {
            typeInto(d->Combo2, tahsil);
            typeInto(d->Text3, name);
            click(d->Command1);
        };
        add(QStringLiteral("T2"), QStringLiteral("n1"));
        add(QStringLiteral("T2"), QStringLiteral("n2"));
        add(QStringLiteral("T1"), QStringLiteral("n3"));
        // The name is refused under T1 although n1 is stored under T2, so it may not repeat within
        // the district.
        add(QStringLiteral("T1"), QStringLiteral("n1")); // used under T2
        QCOMPARE(forms::shownTexts(),
                 QStringList({"District Can't be blank", "Tahsil Can't be blank",
                              "Nikaya Name Can't be blank", "Record Saved", "Record Saved",
                              "Record Saved", "Nikaya Name already exist"}));
        // The columns are own code, tahsil, district and name. n1 and n2 are 1 and 2 in tahsil 2,
        // and n3 starts again at 1 in tahsil 1.
        QCOMPARE(
            rows(QStringLiteral("SELECT * FROM nagar ORDER BY ") + TestDatabase::insertionOrder()),
            QStringLiteral("1,2,1,n1;2,2,1,n2;1,1,1,n3"));
        QCOMPARE(d->Text3->text(), QStringLiteral("n1")); // the boxes keep their text
        QCOMPARE(listed(d->ls1), QStringLiteral("A,T1,n3;A,T2,n1;A,T2,n2"));

        // Another district's bodies are its own list.
        typeInto(d->Combo1, QStringLiteral("B"));
        add(QStringLiteral("T3"), QStringLiteral("n4"));
        QCOMPARE(listed(d->ls1), QStringLiteral("B,T3,n4"));
        // The view holds the district listed last; the rows of A are no longer in it.
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Mast_view1")), QStringLiteral("B,T3,n4"));
    }

    // A save that the database refuses says why, never "Record Saved" or "Record Insert", and
    // keeps what was typed.
    void refusedSaveSaysWhy_data()
    {
        // The table name is also what the test uses to choose the window, the boxes to fill and
        // the column to search.
        QTest::addColumn<QString>("table");
        QTest::newRow("district") << "Dist";
        QTest::newRow("urban tahsil") << "tah1";
        QTest::newRow("urban body") << "nagar";
        QTest::newRow("block") << "Tah";
        QTest::newRow("gram panchayat") << "Grampan";
    }
    void refusedSaveSaysWhy()
    {
        QFETCH(QString, table);
        seedUrban();
        // seedUrban adds no rural blocks, and the gram panchayat row needs one to pick.
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 1, 'A1')"));
        // Comes after the seeding, because the seeds insert into some of the same tables and would
        // be refused too.
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"), table,
                             QStringLiteral("the disk is full"));
        forms::TextBox *name = nullptr;
        forms::CommandButton *save = nullptr;
        if (table == QLatin1String("Tah") || table == QLatin1String("Grampan")) {
            openMastEnt();
            const bool block = table == QLatin1String("Tah");
            chooseOption(block ? m->Option2 : m->Option3);
            pick(m->Combo1, QStringLiteral("A"));
            if (!block)
                pick(m->Combo2, QStringLiteral("A1"));
            name = block ? m->Text2 : m->Text3;
            save = m->Command1;
        } else {
            openDist(table == QLatin1String("Dist")   ? "mdis"
                     : table == QLatin1String("tah1") ? "mta"
                                                      : "nnnm");
            // The district mode has no parent to fill in; the other two need a district, and an
            // urban body needs a tahsil as well.
            if (table != QLatin1String("Dist"))
                typeInto(d->Combo1, QStringLiteral("A"));
            if (table == QLatin1String("nagar"))
                typeInto(d->Combo2, QStringLiteral("T1"));
            name = table == QLatin1String("Dist")   ? d->Text1
                   : table == QLatin1String("tah1") ? d->Text2
                                                    : d->Text3;
            save = d->Command1;
        }
        typeInto(name, QStringLiteral("new"));
        click(save);
        const QStringList shown = forms::shownTexts();
        // One message in total, so no success message follows the refusal.
        QCOMPARE(shown.size(), 1);
        // The reason may be wrapped in other words, so it is searched for instead of compared as a
        // whole.
        QVERIFY2(shown[0].contains(QStringLiteral("the disk is full")), qPrintable(shown[0]));
        QCOMPARE(name->text(), QStringLiteral("new"));
        // The name column differs by table: dnm for districts, nnm for urban bodies, grampan for
        // gram panchayats, and tnm for both Tah and tah1.
        QCOMPARE(
            rows(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 'new'")
                     .arg(table, table == QLatin1String("Dist")      ? QStringLiteral("dnm")
                                 : table == QLatin1String("nagar")   ? QStringLiteral("nnm")
                                 : table == QLatin1String("Grampan") ? QStringLiteral("grampan")
                                                                     : QStringLiteral("tnm"))),
            QStringLiteral("0"));
    }
};

// Provides main() with the application object that widgets need. The include below brings in the
// generated meta-object code, which is required because the Q_OBJECT class is defined in a source
// file, so its name has to follow this file's name.
QTEST_MAIN(TestGeographyWindows)
#include "tst_geography_windows.moc"
