// The dense serial numbers of the original urban roll: append, insert at a serial, delete with
// renumbering, each write whole or not at all; change and delete of a voter as it was loaded;
// and the place check of a typed code.
#include "platform/db/db.h"
#include "tests/common/testdatabase.h"
#include "urban_roll/urbanvoters.h"

#include <QtTest>

#include <functional>

using namespace urban_roll;

namespace {

const QString kPlace = QStringLiteral("05@02@u1001");
const QString kOther = QStringLiteral("05@02@u1002");

void addVoters(const QString &cd, int count)
{
    db::Transaction t;
    for (int i = 1; i <= count; ++i)
        db::execute(QStringLiteral("INSERT INTO Voter_list_nigam VALUES (?, ?, '3', 'h', ?, 'f', "
                                   "'iq0', 40)"),
                    {cd, i, QStringLiteral("v%1").arg(i)});
    t.commit();
}

// "sno:nm" of the place's voters in serial order.
QStringList roll(const QString &cd)
{
    QStringList out;
    const QList<QStringList> rows = placeVoterRows(cd);
    for (auto r = rows.crbegin(); r != rows.crend(); ++r)
        out << (*r)[1] + u':' + (*r)[4];
    return out;
}

Voter newVoter(const QString &cd, int sno)
{
    return Voter{cd,
                 sno,
                 QStringLiteral("3"),
                 QStringLiteral("h'k"),
                 QStringLiteral("new"),
                 QStringLiteral("f"),
                 QStringLiteral("L=h"),
                 30};
}

// A trigger that makes the database refuse a statement on the urban roll.
void refuse(const QString &event)
{
    TestDatabase::refuse(QStringLiteral("refuse"), event, QStringLiteral("Voter_list_nigam"),
                         QStringLiteral("refused"));
}

} // namespace

class TestUrbanVoters : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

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
        QTest::newRow("at 0") << 0 << false << untouched;
    }
    void insertAt()
    {
        QFETCH(int, k);
        QFETCH(bool, written);
        QFETCH(QStringList, after);
        addVoters(kPlace, 5);
        addVoters(kOther, 3);
        QCOMPARE(insertVoterAt(newVoter(kPlace, k)), written);
        QCOMPARE(roll(kPlace), after);
        QCOMPARE(roll(kOther), (QStringList{"1:v1", "2:v2", "3:v3"}));
        if (written) {
            const QList<Voter> v = votersAt(kPlace, k);
            QCOMPARE(v.size(), 1);
            QCOMPARE(v[0].hno, QStringLiteral("h'k")); // an apostrophe is a value like any other
            QCOMPARE(v[0].sex, QStringLiteral("L=h"));
        }
    }

    void insertIntoAnEmptyPlace()
    {
        QVERIFY(!insertVoterAt(newVoter(kPlace, 2)));
        QVERIFY(insertVoterAt(newVoter(kPlace, 1)));
        QCOMPARE(roll(kPlace), QStringList{"1:new"});
    }

    void deleteAt_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first") << 1 << QStringList{"1:v2", "2:v3", "3:v4", "4:v5", "5:v6"};
        QTest::newRow("third") << 3 << QStringList{"1:v1", "2:v2", "3:v4", "4:v5", "5:v6"};
        QTest::newRow("last") << 6 << QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5"};
    }
    void deleteAt()
    {
        QFETCH(int, k);
        QFETCH(QStringList, after);
        addVoters(kPlace, 6);
        addVoters(kOther, 3);
        QCOMPARE(deleteVoter(votersAt(kPlace, k).value(0)), 1);
        QCOMPARE(roll(kPlace), after);
        QCOMPARE(roll(kOther), (QStringList{"1:v1", "2:v2", "3:v3"}));
    }

    void appendTakesOnlyTheNextSerial()
    {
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
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("insert");
        QTest::newRow("insert after the shift") << "INSERT" << true;
        QTest::newRow("shift after the delete") << "UPDATE" << false;
    }
    void failedWritesChangeNothing()
    {
        QFETCH(QString, refused);
        QFETCH(bool, insert);
        addVoters(kPlace, 4);
        refuse(refused);
        QVERIFY_THROWS_EXCEPTION(db::Error, insert ? (void)insertVoterAt(newVoter(kPlace, 2))
                                                   : (void)deleteVoter(votersAt(kPlace, 2)[0]));
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:v2", "3:v3", "4:v4"}));
    }

    // A ward that is no whole number is refused by every write before it moves a serial.
    void wardThatIsNoNumberIsNeverWritten()
    {
        addVoters(kPlace, 4);
        Voter v = newVoter(kPlace, 2);
        v.vno = QStringLiteral("3a");
        QVERIFY_THROWS_EXCEPTION(db::Error, insertVoterAt(v));
        v.sno = 5;
        QVERIFY_THROWS_EXCEPTION(db::Error, appendVoter(v));
        QVERIFY_THROWS_EXCEPTION(db::Error, modifyVoter(votersAt(kPlace, 2).value(0), v));
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:v2", "3:v3", "4:v4"}));
        QCOMPARE(votersAt(kPlace, 2).value(0).vno, QStringLiteral("3"));
    }

    // The ward column holds numbers; a voter loaded with its ward as text is still found, and
    // one with no particulars (old data) too.
    void loadedVoterIsFoundWithItsWard()
    {
        addVoters(kPlace, 2);
        db::execute(QStringLiteral("INSERT INTO Voter_list_nigam (cd, sno) VALUES (?, 3)"),
                    {kPlace});
        const Voter second = votersAt(kPlace, 2).value(0);
        QCOMPARE(second.vno, QStringLiteral("3"));
        QCOMPARE(modifyVoter(second, newVoter(kOther, 9)), 1); // code and serial stay
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:new", "3:"}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT typeof(vno) FROM Voter_list_nigam WHERE "
                                           "sno = 2")),
                 QVariant(QStringLiteral("integer")));
        QCOMPARE(deleteVoter(votersAt(kPlace, 3).value(0)), 1);
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:new"}));
    }

    // A voter loaded before someone else renumbered the place is not stored as loaded any more:
    // neither the voter now at its number nor any other is deleted or changed, and the refusal
    // gives the voter now at that number.
    void loadedVoterRenumberedMeanwhile()
    {
        addVoters(kPlace, 5);
        const Voter loaded = votersAt(kPlace, 4).value(0);
        QCOMPARE(deleteVoter(votersAt(kPlace, 2).value(0)), 1);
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
        QCOMPARE(roll(kPlace), (QStringList{"1:v1", "2:v3", "3:v4", "4:v5"}));
    }

    void urbanPlaces()
    {
        db::execute(QStringLiteral("INSERT INTO ele_loc_nigam VALUES ('vkxjk', 'lnj', 'uxj1', "
                                   "'05@02@u1001', '1', 3, 'c1', 's1')"));
        QVERIFY(isUrbanPlace(kPlace));
        QVERIFY(isUrbanPlace(kPlace + QStringLiteral(" "))); // trailing blanks do not count
        QVERIFY(!isUrbanPlace(kOther));
        QVERIFY(!isUrbanPlace(QString()));
    }
};

QTEST_GUILESS_MAIN(TestUrbanVoters)
#include "tst_urbanvoters.moc"
