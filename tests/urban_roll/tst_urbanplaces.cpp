// The urban location cascade and the next serial of a place.
#include "platform/db/db.h"
#include "tests/common/testdatabase.h"
#include "urban_roll/urbanplaces.h"

#include <QtTest>

#include <memory>

using namespace urban_roll;

// Checks each location lookup, from district down to place code, and then the serial proposal.
// Every test gets its own freshly seeded database, so voters inserted by one test cannot shift the
// serials another expects.
class TestUrbanPlaces : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (7, 'eFkqjk')"));
        // Places u1001 and u1002 of tahsil "lnj" differ only in code and the last two columns; the
        // other rows each vary a part, body or tahsil. District "eFkqjk" gets no place.
        db::execute(
            QStringLiteral("INSERT INTO ele_loc_nigam VALUES "
                           "('vkxjk', 'lnj', 'uxj1', '05@02@u1001', '1', 3, 'c1', 's1'), "
                           "('vkxjk', 'lnj', 'uxj1', '05@02@u1002', '1', 3, 'c2', 's2'), "
                           "('vkxjk', 'lnj', 'uxj1', '05@02@u1003', '2', 4, 'c3', 's3'), "
                           "('vkxjk', 'lnj', 'uxj2', '05@02@u1004', '1', 3, 'c4', 's4'), "
                           "('vkxjk', 'fdjkoyh', 'uxj3', '05@03@u1001', '1', 1, 'c5', 's5')"));
    }
    void cleanup() { m_db.reset(); }

    void cascade()
    {
        // Districts are expected in the order 5, 7, not by name, while tahsils come back sorted
        // although "lnj" was inserted first.
        QCOMPARE(districts(), (QStringList{"vkxjk", "eFkqjk"})); // also one without places
        QCOMPARE(tahsils("vkxjk"), (QStringList{"fdjkoyh", "lnj"}));
        QCOMPARE(tahsils("eFkqjk"), QStringList{});
        QCOMPARE(urbanBodies("vkxjk", "lnj"), (QStringList{"uxj1", "uxj2"}));
        QCOMPARE(parts("vkxjk", "lnj", "uxj1"), (QStringList{"1", "2"}));
        // Two places share ward 3, yet it is listed once.
        QCOMPARE(wards("vkxjk", "lnj", "uxj1", "1"), QStringList{"3"});
        // Two places that share every choice both appear.
        QCOMPARE(placeCodes("vkxjk", "lnj", "uxj1", "1", "3"),
                 (QStringList{"05@02@u1001", "05@02@u1002"}));
        // Ward 4 exists, but only in part 2, so part 1 with ward 4 matches nothing.
        QCOMPARE(placeCodes("vkxjk", "lnj", "uxj1", "1", "4"), QStringList{});
        // A name with an apostrophe is a value like any other.
        QCOMPARE(urbanBodies("vk'xjk", "lnj"), QStringList{});
    }

    void nextSerialOfAPlace()
    {
        QCOMPARE(nextSerial("05@02@u1001"), 1);
        // The gap tells the rules apart: highest plus one gives 38, a count would give 4 and the
        // first free serial 3.
        for (int sno : {1, 2, 37})
            db::execute(QStringLiteral("INSERT INTO Voter_list_nigam VALUES ('05@02@u1001', ?, "
                                       "3, 'h', 'n', 'f', 'iq0', 30)"),
                        {sno});
        QCOMPARE(nextSerial("05@02@u1001"), 38);
        QCOMPARE(nextSerial("05@02@u1001 "), 38); // trailing blanks do not count
        QCOMPARE(nextSerial("05@02@u1002"), 1);
    }
};

QTEST_MAIN(TestUrbanPlaces)
#include "tst_urbanplaces.moc"
