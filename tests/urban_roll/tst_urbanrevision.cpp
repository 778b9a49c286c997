// The rules of the urban revision and of the printed urban rolls: serial proposals, the entry
// with its place copy in one transaction, the two views (exactly the chosen rows) and the
// report of each kind.
#include "platform/db/db.h"
#include "platform/report/report.h"
#include "tests/common/testdatabase.h"
#include "urban_roll/urbanrevision.h"
#include "urban_roll/urbanrollprint.h"

#include <QSqlRecord>
#include <QtTest>

#include <memory>

using namespace urban_roll;

namespace {

const QString kCd = QStringLiteral("05@02@u1001");

const RevisionKind &kind(const char *letter)
{
    return *rolls::kindOfLetter(QString::fromLatin1(letter));
}

QStringList rows(const QString &sql)
{
    QStringList out;
    db::Statement s(sql);
    for (s.exec(); !s.eof(); s.moveNext())
        out << s.text(0);
    return out;
}

void addVoters(const QString &table, const QString &cd, const QList<int> &serials,
               const QString &type = {}, int yr = 2007)
{
    for (int sno : serials) {
        if (type.isEmpty())
            db::execute(QStringLiteral("INSERT INTO Voter_list_nigam VALUES (?, ?, 3, 'h', ?, 'f', "
                                       "'iq0', 30)"),
                        {cd, sno, QStringLiteral("o%1").arg(sno)});
        else
            db::execute(QStringLiteral("INSERT INTO %1 VALUES (?, ?, 'h', ?, 'f', 'iq0', 30, ?, ?)")
                            .arg(table),
                        {cd, sno, QStringLiteral("r%1").arg(sno), type, yr});
    }
}

} // namespace

class TestUrbanRevision : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        // "LFky 1" is the station of two places of tahsil "lnj", of a place of another tahsil
        // and of a place of another district.
        db::execute(QStringLiteral(
            "INSERT INTO ele_loc_nigam VALUES "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1001', '1', 3, 'dsUnz 1', 'LFky 1'), "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1002', '2', 4, 'dsUnz 1', 'LFky 1'), "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1003', '2', 4, 'dsUnz 2', 'LFky 3'), "
            "('vkxjk', 'fdjkoyh', 'uxj3', '05@03@u1001', '1', 1, 'dsUnz 5', 'LFky 1'), "
            "('eFkqjk', 'lnj', 'uxj9', '07@02@u1001', '1', 5, 'dsUnz 9', 'LFky 1')"));
    }
    void cleanup() { m_db.reset(); }

    // Original roll serials, revision serials -> the proposal when the place is chosen and the
    // proposal after a save.
    void serialProposals_data()
    {
        QTest::addColumn<QList<int>>("original");
        QTest::addColumn<QList<int>>("revision");
        QTest::addColumn<int>("onChoice");
        QTest::addColumn<int>("afterSave");
        QTest::newRow("no voters") << QList<int>{} << QList<int>{} << 1 << 1;
        QTest::newRow("original up to 37") << QList<int>{1, 2, 37} << QList<int>{} << 38 << 1;
        // Entries numbered on from the original roll: a place chosen again carries on after them
        // instead of giving serial 58 a second time.
        QTest::newRow("additions after the roll")
            << QList<int>{57} << QList<int>{58, 59} << 60 << 60;
        // Entries of voters of the roll (deletions, corrections) keep their own serials.
        QTest::newRow("deletions within the roll") << QList<int>{57} << QList<int>{5} << 58 << 6;
        QTest::newRow("entries only") << QList<int>{} << QList<int>{3} << 4 << 4;
    }
    void serialProposals()
    {
        QFETCH(QList<int>, original);
        QFETCH(QList<int>, revision);
        QFETCH(int, onChoice);
        QFETCH(int, afterSave);
        addVoters(QStringLiteral("Voter_list_nigam"), kCd, original);
        addVoters(QStringLiteral("Voter_list_nigam1"), kCd, revision, QStringLiteral("P"));
        // Another place's rows do not count.
        addVoters(QStringLiteral("Voter_list_nigam"), QStringLiteral("05@02@u1002"), {500});
        addVoters(QStringLiteral("Voter_list_nigam1"), QStringLiteral("05@02@u1002"), {600},
                  QStringLiteral("A"));
        QCOMPARE(revisionSerialProposal(kCd), onChoice);
        QCOMPARE(revisionSerialProposal(kCd + QStringLiteral("  ")), onChoice);
        QCOMPARE(nextRevisionSerial(kCd), afterSave);
    }

    // The first entry copies the place's own row with the kind's flag; a later entry of another
    // kind only sets that kind's flag; entries are filed under the place's stored code.
    void entriesAndPlaceCopy()
    {
        UrbanRevisionEntry e{kCd + QStringLiteral(" "),
                             58,
                             QStringLiteral("12"),
                             QStringLiteral("jke"),
                             QStringLiteral("'ke"),
                             QStringLiteral("iq0"),
                             30};
        insertUrbanRevisionEntry(e, kind("S"), 2007);
        const auto copy = [] {
            db::Statement s(QStringLiteral("SELECT * FROM ele_loc_nigam1"));
            QStringList out;
            for (s.exec(); !s.eof(); s.moveNext()) {
                QStringList cells;
                for (int c = 0; c < 11; ++c)
                    cells << (s.isNull(c) ? QStringLiteral("-") : s.text(c));
                out << cells.join(u'|');
            }
            return out;
        };
        QCOMPARE(copy(), QStringList{"vkxjk|lnj|uxj1|05@02@u1001|1|3|dsUnz 1|LFky 1|-|S|-"});
        e.sno = 59;
        e.nm = QStringLiteral("ubZ");
        insertUrbanRevisionEntry(e, kind("P"), 2008);
        insertUrbanRevisionEntry(e, kind("P"), 2008); // the same entry again is stored again
        QCOMPARE(copy(), QStringList{"vkxjk|lnj|uxj1|05@02@u1001|1|3|dsUnz 1|LFky 1|P|S|-"});

        db::Statement s(QStringLiteral("SELECT cd, sno, hno, nm, fhnm, sex, age, type, yr "
                                       "FROM Voter_list_nigam1 ORDER BY rowid"));
        QStringList stored;
        for (s.exec(); !s.eof(); s.moveNext()) {
            QStringList cells;
            for (int c = 0; c < 9; ++c)
                cells << s.text(c);
            stored << cells.join(u'|');
        }
        QCOMPARE(stored, (QStringList{"05@02@u1001|58|12|jke|'ke|iq0|30|S|2007",
                                      "05@02@u1001|59|12|ubZ|'ke|iq0|30|P|2008",
                                      "05@02@u1001|59|12|ubZ|'ke|iq0|30|P|2008"}));
    }

    // A code that no place has, or a write that fails half way, leaves both tables as they were.
    void failedEntryWritesNothing()
    {
        UrbanRevisionEntry e{QStringLiteral("05@02@u9999"), 1, {}, QStringLiteral("jke"), {},
                             QStringLiteral("iq0"),         30};
        QVERIFY_THROWS_EXCEPTION(db::Error, insertUrbanRevisionEntry(e, kind("P"), 2007));
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"),
                             QStringLiteral("Voter_list_nigam1"), QStringLiteral("refused"));
        e.cd = kCd;
        try {
            insertUrbanRevisionEntry(e, kind("P"), 2007);
            QFAIL("the entry was accepted");
        } catch (const db::Error &error) {
            QVERIFY2(error.message().contains(QStringLiteral("refused")),
                     qPrintable(error.message()));
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc_nigam1")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Voter_list_nigam1")).toInt(), 0);
    }

    void choiceLists()
    {
        QCOMPARE(placeDistricts(), (QStringList{"eFkqjk", "vkxjk"}));
        QCOMPARE(placeStations(QStringLiteral("vkxjk"), QStringLiteral("lnj")),
                 (QStringList{"LFky 1", "LFky 3"})); // each once
        UrbanRevisionEntry e{kCd, 58, {}, QStringLiteral("jke"), {}, QStringLiteral("iq0"), 30};
        insertUrbanRevisionEntry(e, kind("A"), 2007);
        e.cd = QStringLiteral("05@02@u1002");
        insertUrbanRevisionEntry(e, kind("A"), 2007);
        e.cd = QStringLiteral("05@02@u1003");
        insertUrbanRevisionEntry(e, kind("P"), 2007);
        QCOMPARE(revisedStations(QStringLiteral("vkxjk"), QStringLiteral("lnj"), kind("A")),
                 QStringList{"LFky 1"}); // two flagged places, listed once
        QCOMPARE(revisedStations(QStringLiteral("vkxjk"), QStringLiteral("lnj"), kind("P")),
                 QStringList{"LFky 3"});
        QCOMPARE(revisedStations(QStringLiteral("vkxjk"), QStringLiteral("lnj"), kind("S")),
                 QStringList{});
    }

    // temp11 holds the voters of the station's places of the chosen district and tahsil only.
    void originalRollView()
    {
        addVoters(QStringLiteral("Voter_list_nigam"), kCd, {1, 2});
        addVoters(QStringLiteral("Voter_list_nigam"), QStringLiteral("05@02@u1002"), {1});
        addVoters(QStringLiteral("Voter_list_nigam"), QStringLiteral("05@02@u1003"), {1});
        addVoters(QStringLiteral("Voter_list_nigam"), QStringLiteral("05@03@u1001"), {1});
        addVoters(QStringLiteral("Voter_list_nigam"), QStringLiteral("07@02@u1001"), {1});
        createOriginalRollView(QStringLiteral("vkxjk"), QStringLiteral("lnj"),
                               QStringLiteral("LFky 1"));
        QCOMPARE(viewColumns(QStringLiteral("temp11")),
                 (QStringList{"dist", "tah", "nnm", "cd", "bno", "vno", "poll_statnmcd",
                              "poll_placenmcd", "sno", "hno", "nm", "fhnm", "sex", "age"}));
        QCOMPARE(rows(QStringLiteral("SELECT cd || '/' || sno FROM temp11 ORDER BY cd, sno")),
                 (QStringList{"05@02@u1001/1", "05@02@u1001/2", "05@02@u1002/1"}));
        // A station text with an apostrophe is a value like any other.
        createOriginalRollView(QStringLiteral("vkxjk"), QStringLiteral("lnj"),
                               QStringLiteral("LFky' 1"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM temp11")).toInt(), 0);
    }

    // temp12 holds the entries of the chosen kind and year at the station's places flagged for
    // the kind; entries of another kind at the same place are left out.
    void revisedRollView_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("additions 2007") << "P" << 2007 << QStringList{"05@02@u1001/58/2007"};
        QTest::newRow("additions 2008") << "P" << 2008 << QStringList{"05@02@u1001/60/2008"};
        QTest::newRow("deletions 2007")
            << "A" << 2007 << QStringList{"05@02@u1001/4/2007", "05@02@u1002/9/2007"};
        QTest::newRow("corrections") << "S" << 2007 << QStringList{};
        QTest::newRow("year without entries") << "A" << 2010 << QStringList{};
    }
    void revisedRollView()
    {
        QFETCH(QString, letter);
        QFETCH(int, year);
        QFETCH(QStringList, expected);
        const auto add = [](const QString &cd, int sno, const char *k, int yr) {
            insertUrbanRevisionEntry(
                {cd, sno, {}, QStringLiteral("n"), {}, QStringLiteral("iq0"), 30}, kind(k), yr);
        };
        add(kCd, 58, "P", 2007);
        add(kCd, 60, "P", 2008);
        add(kCd, 4, "A", 2007);
        add(QStringLiteral("05@02@u1002"), 9, "A", 2007);
        add(QStringLiteral("05@02@u1003"), 7, "A", 2007); // another station
        add(QStringLiteral("05@03@u1001"), 8, "A", 2007); // the same station text elsewhere
        add(QStringLiteral("07@02@u1001"), 6, "A", 2007);
        createRevisedRollView(QStringLiteral("vkxjk"), QStringLiteral("lnj"),
                              QStringLiteral("LFky 1"), *rolls::kindOfLetter(letter), year);
        QCOMPARE(viewColumns(QStringLiteral("temp12")),
                 (QStringList{"dist", "tah", "nnm", "cd", "bno", "vno", "poll_statnmcd",
                              "poll_placenmcd", "par", "san", "apm", "sno", "hno", "nm", "fhnm",
                              "sex", "age", "yr"}));
        QCOMPARE(rows(QStringLiteral("SELECT cd || '/' || sno || '/' || yr FROM temp12 "
                                     "ORDER BY cd, sno")),
                 expected);
    }

    void reportOfEachKind_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("report");
        QTest::newRow("deletions") << "A"
                                   << "com_pollNIGAM_apm";
        QTest::newRow("additions") << "P"
                                   << "com_pollNIGAM_par";
        QTest::newRow("corrections") << "S"
                                     << "com_pollNIGAM_san";
    }
    void reportOfEachKind()
    {
        QFETCH(QString, letter);
        QFETCH(QString, report);
        const RevisionKind &k = *rolls::kindOfLetter(letter);
        QCOMPARE(revisedRollReport(k), report);
        const report::Layout layout = report::loadDefinition(report);
        QCOMPARE(layout.view, QStringLiteral("temp12"));
        QCOMPARE(report::loadDefinition(kOriginalRollReport).view, QStringLiteral("temp11"));
    }
};

QTEST_MAIN(TestUrbanRevision)
#include "tst_urbanrevision.moc"
