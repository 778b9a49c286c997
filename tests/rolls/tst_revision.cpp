// Rules of the roll revision: what a save of each kind writes (the entry and the place's copy in
// ele_loc1 with its flags, in one transaction), the change and the deletion of the entry read
// (and of nothing else, nor of an entry changed or deleted since), the deletion of a kind's
// entries at a serial, the list and the last serial, and the number rules of the boxes.
#include "platform/db/db.h"
#include "rolls/revision.h"
#include "tests/common/testdatabase.h"

#include <QTest>

using namespace rolls;

namespace {

const RevisionPlace kPlace{QStringLiteral("ftyk"), QStringLiteral("fo"),  QStringLiteral("xzke"),
                           QStringLiteral("l"),    QStringLiteral("d 1"), QStringLiteral("L 1")};

RevisionEntry entry(const QString &cd, int sno, const QString &nm = QStringLiteral("jke"))
{
    return {cd,
            sno,
            QStringLiteral("3"),
            QStringLiteral("12"),
            nm,
            QStringLiteral("f"),
            QStringLiteral("iq0"),
            30};
}

RevisionKind kind(const QString &letter)
{
    return revisionKind(letter).value();
}

// The flags of the place's ele_loc1 rows, "-" for NULL: "P--" has the addition flag only.
QStringList flags(const QString &cd)
{
    QStringList out;
    db::Statement s(QStringLiteral("SELECT par, san, apm FROM ele_loc1 WHERE cd = ?"), {cd});
    for (s.exec(); !s.eof(); s.moveNext()) {
        QString f;
        for (int c = 0; c < 3; ++c)
            f += s.isNull(c) ? QStringLiteral("-") : s.text(c);
        out << f;
    }
    return out;
}

// The place's entries as "sno/type/yr/nm", in serial order.
QStringList entries(const QString &cd)
{
    QStringList out;
    db::Statement s(QStringLiteral("SELECT sno, type, yr, nm FROM Voter_list1 WHERE cd = ? "
                                   "ORDER BY sno, type, yr"),
                    {cd});
    for (s.exec(); !s.eof(); s.moveNext())
        out << QStringList{s.text(0), s.text(1), s.text(2), s.text(3)}.join(u'/');
    return out;
}

} // namespace

class TestRevision : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private slots:
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void kinds_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("flag");
        QTest::newRow("addition") << "P" << QStringLiteral("ifjo/kZu") << "par";
        QTest::newRow("correction") << "S" << QStringLiteral("la'kks/ku") << "san";
        QTest::newRow("deletion") << "A" << QStringLiteral("viektZu@foyksiu") << "apm";
    }
    void kinds()
    {
        QFETCH(QString, letter);
        QFETCH(QString, name);
        QFETCH(QString, flag);
        const std::optional<RevisionKind> k = revisionKind(letter);
        QVERIFY(k);
        QCOMPARE(k->name, name);
        QCOMPARE(k->flagColumn, flag);
        QCOMPARE(revisionKindLetter(name), letter);
    }

    void unknownKinds()
    {
        QVERIFY(!revisionKind(QString()));
        QVERIFY(!revisionKind(QStringLiteral("p")));
        QCOMPARE(revisionKindLetter(QStringLiteral("ifjo")), QString());
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value"); // -1 for none
        QTest::newRow("empty is 0") << "" << 0 << 100 << 0;
        QTest::newRow("blanks inside skipped") << " 1 2 " << 0 << 100 << 12;
        QTest::newRow("letters after a number") << " 7 yrs" << 0 << 100 << -1;
        QTest::newRow("thousands separator") << "1,5" << 0 << 100 << -1;
        QTest::newRow("not a number") << "abc" << 0 << 100 << -1;
        QTest::newRow("half rounds to even, down") << "2.5" << 0 << 100 << 2;
        QTest::newRow("half rounds to even, up") << "3.5" << 0 << 100 << 4;
        QTest::newRow("upper bound") << "32767" << -32768 << 32767 << 32767;
        QTest::newRow("beyond 16 bits") << "32768" << -32768 << 32767 << -1;
        QTest::newRow("huge") << "1e40" << -32768 << 32767 << -1;
        QTest::newRow("below the range") << "-1" << 0 << 100 << -1;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        const std::optional<int> n = wholeNumber(text, min, max);
        QCOMPARE(n.has_value(), value != -1);
        if (n)
            QCOMPARE(*n, value);
    }

    void years_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year"); // -1 for none
        QTest::newRow("listed year") << "2006" << 2006;
        QTest::newRow("blanks around") << " 2010 " << 2010;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letters") << "20o6" << -1;
        QTest::newRow("decimal") << "2006.5" << -1;
        QTest::newRow("sign") << "-2006" << -1;
        QTest::newRow("beyond 32 bits") << "99999999999" << -1;
    }
    void years()
    {
        QFETCH(QString, text);
        QFETCH(int, year);
        const std::optional<int> y = yearNumber(text);
        QCOMPARE(y.has_value(), year != -1);
        if (y)
            QCOMPARE(*y, year);
    }

    // The first entry of a place copies it with its kind's flag; entries of the other kinds set
    // their flags on the same row (one row per place), so the revised roll lists them all.
    void firstEntryCopiesThePlace_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second"); // after an entry of kind P (or S for P)
        QTest::newRow("addition") << "P"
                                  << "P--"
                                  << "PS-";
        QTest::newRow("correction") << "S"
                                    << "-S-"
                                    << "PS-";
        QTest::newRow("deletion") << "A"
                                  << "--A"
                                  << "P-A";
    }
    void firstEntryCopiesThePlace()
    {
        QFETCH(QString, letter);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString cd = QStringLiteral("01@02@1");
        insertRevisionEntry(entry(cd, 5), kind(letter), 2006, kPlace);
        QCOMPARE(flags(cd), QStringList{first});
        QCOMPARE(entries(cd), QStringList{"5/" + letter + "/2006/jke"});
        db::Statement s(QStringLiteral("SELECT * FROM ele_loc1"));
        s.exec();
        for (int c = 0; c < 7; ++c)
            QCOMPARE(s.text(c), (QStringList{cd} + kPlace).at(c));
        db::Statement v(QStringLiteral("SELECT * FROM Voter_list1"));
        v.exec();
        QCOMPARE(v.text(2), QStringLiteral("3"));
        QCOMPARE(v.text(3), QStringLiteral("12"));
        QCOMPARE(v.text(5), QStringLiteral("f"));
        QCOMPARE(v.text(6), QStringLiteral("iq0"));
        QCOMPARE(v.integer(7), 30);

        // The same kind again adds no second place row; another kind adds its flag.
        insertRevisionEntry(entry(cd, 6), kind(letter), 2007, kPlace);
        QCOMPARE(flags(cd), QStringList{first});
        const QString other =
            letter == QLatin1String("P") ? QStringLiteral("S") : QStringLiteral("P");
        insertRevisionEntry(entry(cd, 7), kind(other), 2007, kPlace);
        QCOMPARE(flags(cd), QStringList{second});
        QCOMPARE(entries(cd).size(), 3);
    }

    // A place already copied keeps its names: later entries do not rewrite them.
    void laterEntriesKeepThePlaceCopy()
    {
        const QString cd = QStringLiteral("01@02@1");
        insertRevisionEntry(entry(cd, 1), kind("P"), 2006, kPlace);
        insertRevisionEntry(entry(cd, 2), kind("A"), 2006, {"x", "x", "x", "x", "x", "x"});
        QCOMPARE(db::scalar(QStringLiteral("SELECT tah FROM ele_loc1 WHERE cd = ?"), {cd}),
                 QVariant(QStringLiteral("fo")));
    }

    // A failed entry leaves no place copy behind (and a failed copy no entry).
    void failedSaveWritesNothing()
    {
        const QString cd = QStringLiteral("01@02@1");
        TestDatabase::refuse(QStringLiteral("no_entries"), QStringLiteral("INSERT"),
                             QStringLiteral("Voter_list1"), QStringLiteral("disk full"));
        QVERIFY_THROWS_EXCEPTION(db::Error,
                                 insertRevisionEntry(entry(cd, 1), kind("S"), 2006, kPlace));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc1")).toInt(), 0);
        TestDatabase::allow(QStringLiteral("no_entries"), QStringLiteral("Voter_list1"));

        insertRevisionEntry(entry(cd, 1), kind("P"), 2006, kPlace);
        TestDatabase::refuse(QStringLiteral("no_flags"), QStringLiteral("UPDATE"),
                             QStringLiteral("ele_loc1"), QStringLiteral("locked"));
        QVERIFY_THROWS_EXCEPTION(db::Error,
                                 insertRevisionEntry(entry(cd, 2), kind("A"), 2006, kPlace));
        QCOMPARE(entries(cd), QStringList{"1/P/2006/jke"});
        QCOMPARE(flags(cd), QStringList{"P--"});
    }

    // Texts are stored as typed, apostrophes included (a Hindi letter in the glyph encoding).
    void textsAreStoredAsTyped()
    {
        const QString cd = QStringLiteral("01@02@1");
        const RevisionPlace place{"d'", "t'", "g'", "i'", "c'", "s'"};
        RevisionEntry e = entry(cd, 1, QStringLiteral("jk'e"));
        e.vno = QStringLiteral("'; DROP --"); // as wide as the column
        insertRevisionEntry(e, kind("P"), 2006, place);
        QCOMPARE(entries(cd), QStringList{"1/P/2006/jk'e"});
        QCOMPARE(db::scalar(QStringLiteral("SELECT vno FROM Voter_list1")).toString(), e.vno);
        QCOMPARE(db::scalar(QStringLiteral("SELECT poll_placenmcd FROM ele_loc1")).toString(),
                 QStringLiteral("s'"));
    }

    // A change or a deletion reaches the entry read alone: its place, serial, particulars, kind
    // and year (two rows equal in all of them are one entry and go together), where it still
    // stands as read; the entries beside it at its serial (another year, kind or particulars,
    // another place) stay. One changed or deleted since is left as it stands now, and what
    // stands there is told: one entry (shown), several, or none.
    void changeAndDeleteTheEntryRead_data()
    {
        QTest::addColumn<bool>("remove");       // a deletion, else a change
        QTest::addColumn<QString>("since");     // another workstation's write since the read
        QTest::addColumn<QStringList>("after"); // the place's entries after
        QTest::addColumn<int>("found");         // SinceRead
        QTest::addColumn<QString>("now");       // the name of the entry shown now, "" none
        const QStringList kept{"4/P/2005/b", "4/S/2006/c", "9/P/2006/d"};
        QTest::newRow("change as read")
            << false << QString()
            << QStringList{"4/P/2005/b", "4/S/2006/c", "6/P/2006/n", "6/P/2006/n", "9/P/2006/d"}
            << int(SinceRead::AsRead) << "a";
        QTest::newRow("delete as read")
            << true << QString() << kept << int(SinceRead::AsRead) << "a";
        const QString changed =
            QStringLiteral("UPDATE Voter_list1 SET age = 31 WHERE cd = '01@02@1' AND nm = 'a'");
        QTest::newRow("change, changed since")
            << false << changed
            << QStringList{"4/P/2005/b", "4/P/2006/a", "4/P/2006/a", "4/S/2006/c", "9/P/2006/d"}
            << int(SinceRead::Changed) << "a";
        QTest::newRow("delete, changed since")
            << true << changed
            << QStringList{"4/P/2005/b", "4/P/2006/a", "4/P/2006/a", "4/S/2006/c", "9/P/2006/d"}
            << int(SinceRead::Changed) << "a";
        QTest::newRow("change, changed since and another entry added beside it")
            << false
            << changed + QStringLiteral(";INSERT INTO Voter_list1 (cd, sno, nm, type, yr) "
                                        "VALUES ('01@02@1', 4, 'e', 'P', 2006)")
            << QStringList{"4/P/2005/b", "4/P/2006/a", "4/P/2006/a",
                           "4/P/2006/e", "4/S/2006/c", "9/P/2006/d"}
            << int(SinceRead::Changed) << "";
        const QString gone =
            QStringLiteral("DELETE FROM Voter_list1 WHERE cd = '01@02@1' AND nm = 'a'");
        QTest::newRow("change, deleted since")
            << false << gone << kept << int(SinceRead::Gone) << "";
        QTest::newRow("delete, deleted since")
            << true << gone << kept << int(SinceRead::Gone) << "";
    }
    void changeAndDeleteTheEntryRead()
    {
        QFETCH(bool, remove);
        QFETCH(QString, since);
        QFETCH(QStringList, after);
        QFETCH(int, found);
        QFETCH(QString, now);
        const QString cd = QStringLiteral("01@02@1");
        const QString other = QStringLiteral("01@02@2");
        insertRevisionEntry(entry(cd, 4, QStringLiteral("a")), kind("P"), 2006, kPlace);
        insertRevisionEntry(entry(cd, 4, QStringLiteral("a")), kind("P"), 2006, kPlace);
        insertRevisionEntry(entry(cd, 4, QStringLiteral("b")), kind("P"), 2005, kPlace);
        insertRevisionEntry(entry(cd, 4, QStringLiteral("c")), kind("S"), 2006, kPlace);
        insertRevisionEntry(entry(cd, 9, QStringLiteral("d")), kind("P"), 2006, kPlace);
        insertRevisionEntry(entry(other, 4, QStringLiteral("a")), kind("P"), 2006, kPlace);
        QStringList row;
        for (const QStringList &r : revisionEntries(cd, QStringLiteral("P")))
            if (r.at(4) == QLatin1String("a"))
                row = r;
        const ListedEntry read = listedEntry(row, QStringLiteral("P"));
        QCOMPARE(listCells(read), row);
        for (const QString &sql : since.split(u';', Qt::SkipEmptyParts))
            db::execute(sql);

        const EntryNow done = remove ? deleteListedEntry(read)
                                     : changeListedEntry(read, entry(cd, 6, QStringLiteral("n")));
        QCOMPARE(int(done.found), found);
        QCOMPARE(done.now ? done.now->entry.nm : QString(), now);
        if (done.found == SinceRead::Changed && done.now)
            QCOMPARE(done.now->entry.age, 31); // as stored now
        QCOMPARE(entries(cd), after);
        QCOMPARE(entries(other), QStringList{"4/P/2006/a"});
        QCOMPARE(flags(cd), QStringList{"PS-"}); // the place copy stays
    }

    // The entry a list row shows, as stored now: found as listed with nulls read as the list
    // shows them (an empty text, 0); told changed or gone since the list was read.
    void entryOfAListRow()
    {
        const QString cd = QStringLiteral("01@02@1");
        db::execute(QStringLiteral("INSERT INTO Voter_list1 (cd, sno, nm, type, yr) "
                                   "VALUES (?, 3, 'a', 'S', 2006)"),
                    {cd});
        const QStringList cells = revisionEntries(cd, QStringLiteral("S")).value(0);
        QCOMPARE(cells, (QStringList{cd, "3", "", "", "a", "", "", "", "2006"}));
        const ListedEntry listed = listedEntry(cells, QStringLiteral("S"));
        QCOMPARE(int(storedAsListed(listed).found), int(SinceRead::AsRead));
        QCOMPARE(int(storedAsListed(listedEntry(cells, QStringLiteral("P"))).found),
                 int(SinceRead::Gone));
        db::execute(QStringLiteral("UPDATE Voter_list1 SET age = 40"));
        const EntryNow now = storedAsListed(listed);
        QCOMPARE(int(now.found), int(SinceRead::Changed));
        QCOMPARE(now.now->entry.age, 40);
        // A change of it reaches the null columns too.
        QCOMPARE(int(changeListedEntry(*now.now, entry(cd, 3, QStringLiteral("z"))).found),
                 int(SinceRead::AsRead));
        QCOMPARE(entries(cd), QStringList{"3/S/2006/z"});
    }

    // Deleting by place and serial takes the entries of one kind, of every year; nothing is
    // renumbered and the place copy stays.
    void deleteTheKindAtASerial()
    {
        const QString cd = QStringLiteral("01@02@1");
        insertRevisionEntry(entry(cd, 4, QStringLiteral("a")), kind("S"), 2006, kPlace);
        insertRevisionEntry(entry(cd, 4, QStringLiteral("b")), kind("S"), 2005, kPlace);
        insertRevisionEntry(entry(cd, 4, QStringLiteral("c")), kind("A"), 2007, kPlace);
        insertRevisionEntry(entry(cd, 5, QStringLiteral("d")), kind("S"), 2006, kPlace);
        insertRevisionEntry(entry(QStringLiteral("01@02@2"), 4), kind("S"), 2006, kPlace);
        QCOMPARE(deleteKindEntries(cd, 4, QStringLiteral("S")), 2);
        QCOMPARE(entries(cd), (QStringList{"4/A/2007/c", "5/S/2006/d"}));
        QCOMPARE(deleteKindEntries(cd, 4, QStringLiteral("S")), 0);
        QCOMPARE(entries(QStringLiteral("01@02@2")).size(), 1);
        QCOMPARE(flags(cd), QStringList{"-SA"});
    }

    // The list holds the place's entries of one kind, every year, by serial; the last serial is
    // taken over every kind once the kind has entries, from the original roll before.
    void listAndLastSerial()
    {
        const QString cd = QStringLiteral("01@02@1");
        db::execute(QStringLiteral("INSERT INTO Voter_list (cd, sno) VALUES (?, 40), (?, 41), "
                                   "('01@02@2', 90)"),
                    {cd, cd});
        QVERIFY(revisionEntries(cd, QStringLiteral("P")).isEmpty());
        QCOMPARE(lastRevisionSerial(cd, false), std::optional<qint64>(41));
        QCOMPARE(lastRevisionSerial(QStringLiteral("09@09@9"), false), std::nullopt);

        insertRevisionEntry(entry(cd, 44), kind("P"), 2007, kPlace);
        insertRevisionEntry(entry(cd, 42), kind("P"), 2006, kPlace);
        insertRevisionEntry(entry(cd, 50), kind("A"), 2006, kPlace);
        const QList<QStringList> rows = revisionEntries(cd + u' ', QStringLiteral("P"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0), (QStringList{cd, "42", "3", "12", "jke", "f", "iq0", "30", "2006"}));
        QCOMPARE(rows.at(1).at(1), QStringLiteral("44"));
        QCOMPARE(rows.at(1).at(8), QStringLiteral("2007"));
        QCOMPARE(lastRevisionSerial(cd, true), std::optional<qint64>(50));
        QCOMPARE(revisionEntries(cd, QStringLiteral("S")).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRevision)
#include "tst_revision.moc"
