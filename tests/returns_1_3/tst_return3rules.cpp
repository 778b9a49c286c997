// The rules of the returns 3 table: the group-of-posts texts, what each return stores, the
// numbering over both body kinds, the replace of one return's row, valid votes and turnout.
#include "platform/db/db.h"
#include "returns_1_3/return3rules.h"
#include "tests/common/testdatabase.h"

#include <QtTest>

using namespace returns_1_3;

namespace {

// Fourteen different texts, so an expected row shows by its value which figure landed in which
// column; a swap of two figures could not pass. The last two carry decimals and are the
// percentages.
Return3Figures figures()
{
    return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "12.5", "13.5"};
}

// The last member, the group of posts, stays empty here. store() fills it in, while
// storedColumns() uses the key as it is and so expects an empty text at index 4.
Return3Key key(const QString &gnm = QStringLiteral("xzke"))
{
    return {QStringLiteral("2006"), QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), gnm,
            QString()};
}

// Writes one row the way a caller of the rules would, with the first figure as a marker: it lands
// in tot_vot, where stored() reads it back to tell rows apart.
void store(const QString &pcode, const Return3Key &k, const QString &first = QStringLiteral("1"),
           bool replace = false)
{
    Return3Figures f = figures();
    f[0] = first;
    Return3Key withPosts = k;
    // Must be set before the next statement, because both the key values and the row values are
    // built from this copy.
    withPosts.seatnm = groupOfPosts(pcode);
    storeReturn(return3Table(pcode), return3KeyValues(pcode, withPosts),
                return3Values(pcode, withPosts, f), replace);
}

// sno and tot_vot of every row, in stored order.
QList<QPair<int, int>> stored()
{
    QList<QPair<int, int>> out;
    // Ordered by rowid and not by sno, since numbers can repeat after a replace and would not fix
    // the order of the rows.
    db::Statement s(QStringLiteral("SELECT sno, tot_vot FROM Performa3 ORDER BY rowid"));
    for (s.exec(); !s.eof(); s.moveNext())
        out << qMakePair(int(s.integer(0)), int(s.integer(1)));
    return out;
}

} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name plus
// _data, running it once per row added there. A failed check leaves the slot at once, so later
// checks of that row are skipped. Only numberingAndReplace() needs a database.
class TestReturn3Rules : public QObject
{
    Q_OBJECT

private slots:
    // The four texts as the printed returns compare them: their lengths in stored bytes and
    // the glyph characters « and ‘ inside them.
    void groupsOfPosts_data()
    {
        QTest::addColumn<QString>("pcode");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("3(1)") << "31" << 40 << "N"
                              << QStringLiteral("lnL; xzke iapk;r rFkk iz/kku xzke iapk;r");
        QTest::newRow("3(2)") << "32" << 39 << "N"
                              << QStringLiteral("lnL; {ks«k iapk;r rFkk lnL; ftyk iapk;r");
        QTest::newRow("3(3)") << "33" << 87 << "N"
                              << QStringLiteral("v/;{k@mik/;{k ftyk iapk;r ,oa izeq[k] T;s‘B mi "
                                                "izeq[k rFkk dfu‘B mi izeq[k {ks«k iapk;r");
        // The urban return has the bare code "3" and body kind "Y"; the codes "31" to "33" are of
        // kind "N".
        QTest::newRow("urban 3") << "3" << 87 << "Y"
                                 << QStringLiteral("uxj izeq[k@mi uxj izeq[k@lHkkln] uxj fuxe "
                                                   "rFkk v/;{k@lnL;] uxj ikfydk ifj‘kn@uxj "
                                                   "iapk;r");
    }
    void groupsOfPosts()
    {
        QFETCH(QString, pcode);
        QFETCH(int, length);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QCOMPARE(groupOfPosts(pcode), text);
        // The length is checked apart from the text: if the compiler misread the encoding of these
        // literals, both sides of the comparison above could be wrong in the same way.
        QCOMPARE(groupOfPosts(pcode).size(), length);
        QCOMPARE(bodyKind(pcode), kind);
        QVERIFY(isReturn3(pcode));
        // Given by code point, so these checks do not depend on how the source file's own
        // characters are read.
        QVERIFY(groupOfPosts(QStringLiteral("32")).contains(QChar(0x00ab)));
        QVERIFY(groupOfPosts(QStringLiteral("33")).contains(QChar(0x2018)));
        QVERIFY(groupOfPosts(QStringLiteral("3")).contains(QStringLiteral("ifj\u2018kn")));
        // Return 3(4) has a window of its own and is not one of the returns of this table.
        QVERIFY(!isReturn3(QStringLiteral("34")));
    }

    // Each return stores its own figures and zeros for the others; 3(2) and 3(3) store two
    // blanks for the gram panchayat, 3(3) the text "0" for the head's percentage.
    void storedColumns_data()
    {
        QTest::addColumn<QString>("pcode");
        QTest::addColumn<QVariantList>("expected");
        const QVariantList head{"2006", "vkxjk", "cjkSyh"};
        QTest::newRow("3(1)") << "31"
                              << head + QVariantList{"xzke", "", 1,  2,  3,  4,      5,      6,  7,
                                                     8,      9,  10, 11, 12, "12.5", "13.5", "N"};
        // Figures 2, 6 and 8 become zero. The urban return drops the same three but keeps its gram
        // panchayat.
        QTest::newRow("3(2)") << "32"
                              << head + QVariantList{"  ", "", 1,  0,  3,  4,      5,      0,  7,
                                                     0,    9,  10, 11, 12, "12.5", "13.5", "N"};
        // Keeps only figures 1, 3, 5, 9 and 11 and the first percentage.
        QTest::newRow("3(3)") << "33" << head + QVariantList{"  ", "", 1, 0,  3, 0,      5,   0,  0,
                                                             0,    9,  0, 11, 0, "12.5", "0", "N"};
        QTest::newRow("urban 3") << "3" << head + QVariantList{"xzke", "", 1,      0,      3,  4,
                                                               5,      0,  7,      0,      9,  10,
                                                               11,     12, "12.5", "13.5", "Y"};
    }
    void storedColumns()
    {
        QFETCH(QString, pcode);
        QFETCH(QVariantList, expected);
        const QVariantList v = return3Values(pcode, key(), figures());
        // Three head values, gram panchayat, group of posts, twelve counts, two percentages and
        // the body kind make 20. Checked first so that the loop cannot index past the expected
        // list.
        QCOMPARE(v.size(), 20);
        // Compared as text, so a count may be held as a number or as a string; the type itself is
        // not tested.
        for (int i = 0; i < v.size(); ++i)
            QCOMPARE(v[i].toString(), expected[i].toString());
    }

    // Numbers count the rows of both body kinds; a replace deletes only the rows of its own
    // return and key (the gram panchayat is part of the key of 3(1) and the urban rows only).
    void numberingAndReplace()
    {
        TestDatabase fixture;
        QCOMPARE(nextSerial(QStringLiteral("Performa3")), 1);
        store("31", key());
        store("31", key(QStringLiteral("nwljk")));
        store("32", key());
        store("3", key());
        store("3", key(QStringLiteral("nwljk")));
        QCOMPARE(nextSerial(QStringLiteral("Performa3")), 6);
        // Replaces row 3 although the gram panchayat differs. Five rows stand before the delete,
        // so the new number is 5 + 1 = 6; counting after the delete would give 5.
        store("32", key(QStringLiteral("vU;")), QStringLiteral("70"), true); // gnm not in key
        // Again five rows stand before the delete, so this row is numbered 6 as well. Row 2, the
        // same return with another gram panchayat, stays.
        store("31", key(), QStringLiteral("80"), true);
        QCOMPARE(stored(), (QList<QPair<int, int>>{{2, 1}, {4, 1}, {5, 1}, {6, 70}, {6, 80}}));
        // A third gram panchayat still finds the 3(2) row, as the lookup uses the same key values
        // as the replace.
        Return3Key k = key(QStringLiteral("x"));
        k.seatnm = groupOfPosts(QStringLiteral("32"));
        const QVariantList row = storedReturn(return3Table("32"), return3KeyValues("32", k));
        QCOMPARE(row.value(4).toString(), QString()); // blanks are stored without trailing blanks
        // Stored columns lie one place later than in return3Values(), so the first figure is at 6.
        // value() yields an empty value for a missing column, so it is the 70 that proves a row
        // was found.
        QCOMPARE(row.value(6).toInt(), 70);
    }

    void validVotes_data()
    {
        QTest::addColumn<QString>("cast");
        QTest::addColumn<QString>("invalid");
        QTest::addColumn<QString>("valid");
        QTest::newRow("400 - 25") << "400"
                                  << "25"
                                  << "375";
        // More invalid votes than votes cast give a negative text; the result is not held at zero.
        QTest::newRow("negative") << "10"
                                  << "25"
                                  << "-15";
        QTest::newRow("empty boxes") << ""
                                     << ""
                                     << "0";
        // Blanks are skipped and reading stops at the first letter: "1 2" is 12, "2ab" is 2, and
        // 12 - 2 = 10.
        QTest::newRow("blank inside, letters after") << "1 2"
                                                     << "2ab"
                                                     << "10";
    }
    void validVotes()
    {
        QFETCH(QString, cast);
        QFETCH(QString, invalid);
        QFETCH(QString, valid);
        QCOMPARE(validVotesText(cast, invalid), valid);
    }

    // Two decimals, halves to the even digit, no trailing zeros; none without electors.
    void turnout_data()
    {
        QTest::addColumn<QString>("cast");
        QTest::addColumn<QString>("electors");
        QTest::addColumn<QString>("percent"); // "-" for none
        QTest::newRow("400 of 600") << "400"
                                    << "600"
                                    << "66.67";
        // 1 / 800 is exactly 0.125 percent, which binary floating point holds without error, so
        // this is a true half and tests the rounding rule itself.
        QTest::newRow("1 of 800, half down to even") << "1"
                                                     << "800"
                                                     << "0.12";
        QTest::newRow("5 of 800, half down to even") << "5"
                                                     << "800"
                                                     << "0.62";
        // 0.375 lies between 0.37 and 0.38 and goes to the even 8, whereas 0.625 above goes down
        // to the even 2.
        QTest::newRow("3 of 800, half up to even") << "3"
                                                   << "800"
                                                   << "0.38";
        QTest::newRow("1 of 3") << "1"
                                << "3"
                                << "33.33";
        QTest::newRow("all") << "600"
                             << "600"
                             << "100";
        QTest::newRow("half of it") << "300"
                                    << "600"
                                    << "50";
        QTest::newRow("no electors") << "400"
                                     << "0"
                                     << "-";
        // An empty box counts as zero electors, so there is no percentage here either.
        QTest::newRow("empty electors") << "400"
                                        << ""
                                        << "-";
    }
    void turnout()
    {
        QFETCH(QString, cast);
        QFETCH(QString, electors);
        QFETCH(QString, percent);
        QCOMPARE(turnoutText(cast, electors).value_or(QStringLiteral("-")), percent);
    }
};

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TestReturn3Rules)
#include "tst_return3rules.moc"
