// The dense serial numbers of the original roll: next serial, append, insert at a serial,
// delete with renumbering, each write whole or not at all; the numbers taken from the serial and
// age boxes; and the place look-ups of the roll windows.
#include "platform/db/db.h"
#include "rolls/voterrules.h"
#include "rural_roll/placecascade.h"
#include "rural_roll/serials.h"
#include "tests/common/testdatabase.h"

#include <QtTest>

#include <functional>

using namespace rolls;
using namespace rural_roll;

namespace {

// The two codes differ only in their last part, so a write that matched less than the whole code
// would also disturb the other place.
const QString kPlace = QStringLiteral("05@03@001");
const QString kOther = QStringLiteral("05@03@002");

// Writes the rows with plain SQL, so the starting serials do not depend on the functions under
// test. Voter i is named "v" and i, which means that after a renumbering the name still tells the
// old serial: "4:v3" is the voter who moved from 3 to 4. A count of 0 adds nothing.
void addVoters(const QString &cd, int count)
{
    for (int i = 1; i <= count; ++i)
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES (?, ?, '1', 'h', ?, 'f', "
                                   "'iq0', 40, NULL)"),
                    {cd, i, QStringLiteral("v%1").arg(i)});
}

// "sno:nm" of the place's voters in serial order.
QStringList roll(const QString &cd)
{
    QStringList out;
    // The flags ask for ascending serials and for the mark as a ninth field. Field 1 is the serial
    // and field 4 the name.
    for (const QStringList &r : placeVoterRows(cd, false, true))
        out << r[1] + u':' + r[4];
    return out;
}

// Number, name, age and mark differ from those addVoters() writes, so a voter written by the code
// under test can be told from the seeded ones.
Voter newVoter(const QString &cd, int sno)
{
    return Voter{cd,
                 sno,
                 QStringLiteral("7"),
                 QStringLiteral("h"),
                 QStringLiteral("new"),
                 QStringLiteral("f"),
                 kFemale,
                 30,
                 QStringLiteral("X")};
}

// A trigger that makes the database refuse a statement on the voters' table.
void refuse(const QString &event)
{
    // To be called after addVoters(): with INSERT refused, the seeding itself would fail.
    TestDatabase::refuse(QStringLiteral("refuse"), event, QStringLiteral("Voter_list"),
                         QStringLiteral("refused"));
}

} // namespace

// The rule behind these cases is that the serials of a place run from 1 to n without a gap, each
// place on its own. A case that needs data creates its own TestDatabase first, seeds voters with
// plain SQL, calls one of the writing functions and compares the whole roll afterwards. Several
// also seed or read a second place to see that it stays as it was. A serial outside the allowed
// range is answered with false, while a stale voter or a refusing database raises an exception; in
// all three the roll must stay unchanged.
class TestSerials : public QObject
{
    Q_OBJECT

private slots:
    void nextSerial_data()
    {
        QTest::addColumn<int>("voters");
        QTest::addColumn<int>("next");
        QTest::newRow("no voters") << 0 << 1;
        QTest::newRow("one") << 1 << 2;
        QTest::newRow("57") << 57 << 58;
    }
    void nextSerial()
    {
        QFETCH(int, voters);
        QFETCH(int, next);
        TestDatabase fixture;
        addVoters(kPlace, voters);
        // More voters than in any row, so a look-up that ignored the place would give 91.
        addVoters(kOther, 90); // another place does not count
        // Qualified because this slot has the same name and would hide the function.
        QCOMPARE(rural_roll::nextSerial(kPlace), next);
        QCOMPARE(rural_roll::nextSerial(kPlace + QStringLiteral("  ")), next); // trailing blanks
        // A place without voters has no last serial at all, rather than 0.
        QCOMPARE(lastSerial(kPlace).has_value(), voters > 0);
    }

    // With five voters the serials 1 to 6 are allowed. An insert at 3 moves v3, v4 and v5 from 3,
    // 4, 5 to 4, 5, 6 and puts the new voter at 3; at 6 nothing has to move.
    void insertAt_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QStringList>("after");
        const QStringList untouched{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5"};
        QTest::newRow("at 1") << 1 << true
                              << QStringList{"1:new", "2:v1", "3:v2", "4:v3", "5:v4", "6:v5"};
        QTest::newRow("at 3") << 3 << true
                              << QStringList{"1:v1", "2:v2", "3:new", "4:v3", "5:v4", "6:v5"};
        QTest::newRow("at 6, one past the end")
            << 6 << true << QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5", "6:new"};
        QTest::newRow("at 9 would leave a gap") << 9 << false << untouched;
        QTest::newRow("at 0 would leave no 1") << 0 << false << untouched;
        QTest::newRow("negative") << -2 << false << untouched;
    }
    void insertAt()
    {
        QFETCH(int, k);
        QFETCH(bool, written);
        QFETCH(QStringList, after);
        TestDatabase fixture;
        addVoters(kPlace, 5);
        addVoters(kOther, 3);
        QCOMPARE(insertVoterAt(newVoter(kPlace, k)), written);
        QCOMPARE(roll(kPlace), after);
        QCOMPARE(roll(kOther), (QStringList{"1:v1", "2:v2", "3:v3"}));
        if (written) {
            // Exactly one voter may hold the serial; two would mean that the old holder was not
            // shifted away.
            const QList<Voter> v = votersAt(kPlace, k);
            QCOMPARE(v.size(), 1);
            QCOMPARE(v[0].del.toString(), QStringLiteral("X"));
            QCOMPARE(v[0].sex, kFemale);
        }
    }

    // On a server the insert is a few statements, each one round trip: begin, the place's
    // next serial (with the lock that guards it), the shift, the insert, commit.
    void insertAtSerialOneTakesFewStatements()
    {
        if (!ServerStatementLog::available())
            QSKIP("needs the test server's log");
        TestDatabase fixture;
        addVoters(kPlace, 30);
        // Done before the log starts, so whatever the connection sends on first using the table is
        // not counted. It also brings the place to 31 voters.
        QVERIFY(insertVoterAt(newVoter(kPlace, 30))); // the connection meets the table
        const ServerStatementLog log;
        QVERIFY(insertVoterAt(newVoter(kPlace, 1)));
        const QStringList sent = log.statements();
        // Inserting at 1 moves all 31 voters, so one statement per moved voter would go far beyond
        // the limit. The log is read before roll() sends a query of its own.
        QVERIFY2(sent.size() <= 6, qPrintable(sent.join(u'\n')));
        QCOMPARE(roll(kPlace).first(), QStringLiteral("1:new"));
    }

    void insertIntoAnEmptyPlace()
    {
        TestDatabase fixture;
        // In an empty place 1 is the only serial allowed. The refused insert must leave nothing
        // behind, or the next one would not meet an empty place.
        QVERIFY(!insertVoterAt(newVoter(kPlace, 2)));
        QVERIFY(insertVoterAt(newVoter(kPlace, 1)));
        QCOMPARE(roll(kPlace), QStringList{"1:new"});
    }

    // Deleting 2 of 5 takes v2 away and moves v3, v4 and v5 down to 2, 3 and 4. Deleting the last
    // voter moves nobody.
    void deleteAt_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first") << 1 << QStringList{"1:v2", "2:v3", "3:v4", "4:v5"};
        QTest::newRow("second") << 2 << QStringList{"1:v1", "2:v3", "3:v4", "4:v5"};
        QTest::newRow("last") << 5 << QStringList{"1:v1", "2:v2", "3:v3", "4:v4"};
    }
    void deleteAt()
    {
        QFETCH(int, k);
        QFETCH(QStringList, after);
        TestDatabase fixture;
        addVoters(kPlace, 5);
        addVoters(kOther, 3);
        // The voter is passed as loaded, not just by serial, so that the delete can tell whether
        // the stored row is still the same.
        QCOMPARE(deleteVoter(votersAt(kPlace, k).value(0)), 1);
        QCOMPARE(roll(kPlace), after);
        QCOMPARE(roll(kOther), (QStringList{"1:v1", "2:v2", "3:v3"}));
    }

    // A voter loaded before someone else renumbered the place is not stored as loaded any more:
    // neither the voter now at its number nor any other is deleted or changed, and the refusal
    // gives the voter now at that number.
    void loadedVoterRenumberedMeanwhile()
    {
        TestDatabase fixture;
        addVoters(kPlace, 5);
        const Voter loaded = votersAt(kPlace, 4).value(0);
        QCOMPARE(deleteVoter(votersAt(kPlace, 2).value(0)), 1); // v4 is now 3, v5 is 4
        // Gives a different text for each outcome: the name of the voter now at the serial, an
        // empty string when the exception carries any number of rows other than one, and
        // "(written)" when nothing was thrown.
        const auto refused = [](const std::function<void()> &write) {
            try {
                write();
            } catch (const db::ChangedSinceRead &e) {
                return e.rowsNow().size() == 1 ? voterOf(e.rowsNow().first()).nm : QString();
            }
            return QStringLiteral("(written)");
        };
        QCOMPARE(refused([&] { deleteVoter(loaded); }), QStringLiteral("v5"));
        QCOMPARE(refused([&] { modifyVoter(loaded, newVoter(kPlace, 4)); }), QStringLiteral("v5"));
        // The roll as the first delete left it: neither refused write touched v5, who now has the
        // loaded serial 4, nor v4, who moved to 3.
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:v3", "3:v4", "4:v5"}));
    }

    // Old data may give two voters one serial number: each is deleted or changed alone, and
    // the numbers move only when the serial becomes free.
    void repeatedSerialFromOldData()
    {
        TestDatabase fixture;
        addVoters(kPlace, 3);
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES (?, 2, '1', 'h', 'twin', 'f', "
                                   "'iq0', 40, NULL)"),
                    {kPlace});
        QCOMPARE(votersAt(kPlace, 2).size(), 2);
        Voter twin;
        // Picked by name, so the test does not depend on the order in which voters of one serial
        // come back.
        for (const Voter &v : votersAt(kPlace, 2))
            if (v.nm == QLatin1String("twin"))
                twin = v;
        QCOMPARE(modifyVoter(twin, newVoter(kPlace, 2)), 1);
        QCOMPARE(roll(kPlace).filter(QStringLiteral("v2")).size(), 1);
        // Loaded again because the change made the earlier copy stale; deleting with that one
        // would be refused like the writes in loadedVoterRenumberedMeanwhile().
        for (const Voter &v : votersAt(kPlace, 2)) // the twin as changed
            if (v.nm == QLatin1String("new"))
                twin = v;
        QCOMPARE(deleteVoter(twin), 1);
        // v2 still holds serial 2, so v3 has to stay at 3. Moving it down now would create a new
        // pair at 2. The next delete frees the serial, and v3 then becomes 2.
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:v2", "3:v3"}));
        QCOMPARE(deleteVoter(votersAt(kPlace, 2).value(0)), 1);
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:v3"}));
    }

    // Old rows with empty fields (nulls) are still the voter as loaded.
    void voterWithEmptyFields()
    {
        // In SQL a comparison with null is not true even for two nulls, so matching the loaded
        // fields with a plain "=" would miss this row and report it as changed. Both the change
        // and the delete have to get this right.
        TestDatabase fixture;
        addVoters(kPlace, 2);
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES (?, 3, NULL, NULL, 'n', NULL, "
                                   "'iq0', NULL, NULL)"),
                    {kPlace});
        const Voter loaded = votersAt(kPlace, 3).value(0);
        QCOMPARE(modifyVoter(loaded, newVoter(kPlace, 3)), 1);
        db::execute(
            QStringLiteral("UPDATE Voter_list SET vno = NULL, add_hno = NULL WHERE sno = 3"));
        QCOMPARE(deleteVoter(votersAt(kPlace, 3).value(0)), 1);
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:v2"}));
    }

    // With two voters the only serial accepted is 3. Unlike insertVoterAt(), an append does not
    // shift anyone to make room, so a serial in use is refused.
    void appendTakesOnlyTheNextSerial()
    {
        TestDatabase fixture;
        addVoters(kPlace, 2);
        QVERIFY(!appendVoter(newVoter(kPlace, 2))); // taken
        QVERIFY(!appendVoter(newVoter(kPlace, 4))); // a gap
        QVERIFY(!appendVoter(newVoter(kPlace, 0)));
        QVERIFY(appendVoter(newVoter(kPlace, 3)));
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:v2", "3:new"}));
    }

    // A write the database refuses half-way leaves every serial as it was.
    void failedWritesChangeNothing_data()
    {
        // The refused statement is the second step of each write: the insert has already shifted
        // the later voters, and the delete has already removed its row. That first step must be
        // undone as well. In the op column 0 is insertVoterAt() and 1 is deleteVoter().
        QTest::addColumn<QString>("refused");
        QTest::addColumn<int>("op");
        QTest::newRow("insert after the shift") << "INSERT" << 0;
        QTest::newRow("shift after the delete") << "UPDATE" << 1;
    }
    void failedWritesChangeNothing()
    {
        QFETCH(QString, refused);
        QFETCH(int, op);
        TestDatabase fixture;
        addVoters(kPlace, 4);
        refuse(refused);
        // A refusing database comes out as db::Error, not as the false returned for a serial out
        // of range. The casts discard the two results and give both branches the same type.
        QVERIFY_THROWS_EXCEPTION(db::Error, op == 0 ? (void)insertVoterAt(newVoter(kPlace, 2))
                                                    : (void)deleteVoter(votersAt(kPlace, 2)[0]));
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:v2", "3:v3", "4:v4"}));
    }

    void modifyKeepsCodeAndSerial()
    {
        TestDatabase fixture;
        addVoters(kPlace, 3);
        // The new values carry another place and serial 9 on purpose. modifyVoter() must keep the
        // code and serial of the loaded voter, so the change lands at 2 of kPlace and kOther stays
        // empty.
        Voter v = newVoter(kOther, 9);
        v.del = QStringLiteral(" ");
        QCOMPARE(modifyVoter(votersAt(kPlace, 2).value(0), v), 1);
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:new", "3:v3"}));
        // Texts are stored without trailing blanks: the blank mark reads back empty.
        QCOMPARE(votersAt(kPlace, 2).value(0).del.toString(), QString());
        QCOMPARE(roll(kOther), QStringList{});
    }

    void listsInEitherOrderWithOrWithoutTheMark()
    {
        TestDatabase fixture;
        addVoters(kPlace, 3);
        const QList<QStringList> down = placeVoterRows(kPlace, true, false);
        QCOMPARE(down.size(), 3);
        // Eight fields without the mark, starting with the highest serial; asking for the mark
        // adds it as a ninth at index 8.
        QCOMPARE(down[0], (QStringList{kPlace, "3", "1", "h", "v3", "f", "iq0", "40"}));
        QCOMPARE(placeVoterRows(kPlace, false, true)[0].size(), 9);
        QCOMPARE(placeVoterRows(kPlace, false, true)[0][8], QString()); // null mark
    }

    // Blanks are dropped before reading, so "1 2" is 12, and a trailing dot is accepted. A real
    // fraction, a comma or a number beyond the range of int gives no serial. The -1 is only this
    // table's way to write "none".
    void typedSerial_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: none
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("3.") << "3." << 3;
        QTest::newRow("dot") << "." << -1;
        QTest::newRow("blank inside") << "1 2" << 12;
        QTest::newRow("comma") << "1,2" << -1;
        QTest::newRow("fraction") << "2.5" << -1;
        QTest::newRow("too large") << "99999999999" << -1;
    }
    void typedSerial()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        const std::optional<int> s = rolls::typedSerial(text);
        QCOMPARE(s.value_or(-1), value);
    }

    // The accepted ages are 18 to 104. 17.9 is refused although it would round to 18, so the lower
    // limit holds for the number as typed. A half goes to the even neighbour, which keeps 104.5 at
    // 104 and within the limit.
    void ageRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("age"); // -1: refused
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("17") << "17" << -1;
        QTest::newRow("17.9") << "17.9" << -1;
        QTest::newRow("18") << "18" << 18;
        QTest::newRow("18.") << "18." << 18;
        QTest::newRow("104") << "104" << 104;
        QTest::newRow("104.5 rounds to even") << "104.5" << 104;
        QTest::newRow("105") << "105" << -1;
        QTest::newRow("blank inside") << "2 5" << 25;
        QTest::newRow("letters after digits") << "25abc" << -1;
    }
    void ageRule()
    {
        QFETCH(QString, text);
        QFETCH(int, age);
        QCOMPARE(acceptedAge(text).value_or(-1), age);
    }

    // Two gram panchayats of one name in two blocks, each with villages, centres and stations.
    void placeListsKeepToTheChosenGramPanchayat()
    {
        TestDatabase fixture;
        db::execute(
            QStringLiteral("INSERT INTO ele_loc VALUES "
                           "('05@03@001', 'vkxjk', 'cjkSyh', 'jkeiqj', 'xk1', 'dsUnz1', 'LFky1'), "
                           "('05@03@002', 'vkxjk', 'cjkSyh', 'jkeiqj', 'xk1', 'dsUnz1', 'LFky2'), "
                           "('05@03@003', 'vkxjk', 'cjkSyh', 'jkeiqj', 'xk2', 'dsUnz2', 'LFky1'), "
                           "('05@04@001', 'vkxjk', 'cksn', 'jkeiqj', 'xk1', 'dsUnz1', 'LFky1')"));
        // Starts in the first block; the fourth station has the same gram panchayat, village,
        // centre and station names but lies in another block, so a look-up that left out the block
        // would mix them.
        PlaceNames p{QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("jkeiqj"),
                     QStringLiteral("xk1"),   QStringLiteral("dsUnz1"), QStringLiteral("LFky1")};
        QCOMPARE(villageNames(p), (QStringList{"xk1", "xk2"}));
        QCOMPARE(centreNames(p), QStringList{"dsUnz1"});
        // Choosing the whole gram panchayat lifts the limit to one village, so the centre of xk2
        // joins the list. The centre chosen in p still applies to the stations and to the code.
        p.village = kWholeGrampan;
        QCOMPARE(centreNames(p), (QStringList{"dsUnz1", "dsUnz2"}));
        QCOMPARE(stationNames(p), (QStringList{"LFky1", "LFky2"}));
        QCOMPARE(stationCode(p).value_or(QString()), QStringLiteral("05@03@001"));
        p.tah = QStringLiteral("cksn");
        QCOMPARE(stationCode(p).value_or(QString()), QStringLiteral("05@04@001"));
        p.station = QStringLiteral("LFky2");
        // LFky2 exists only in the other block, so there is no code, rather than that of a station
        // with the same name elsewhere.
        QVERIFY(!stationCode(p));
        // All stations of the gram panchayat whatever the village; 05@04@001 is left out because
        // its block differs.
        QCOMPARE(
            placeCodes(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("jkeiqj")),
            (QStringList{"05@03@001", "05@03@002", "05@03@003"}));
    }
};

// These cases open no window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestSerials)
#include "tst_serials.moc"
