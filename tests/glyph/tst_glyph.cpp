#include "platform/glyph/glyph.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Vector
{
    QString kruti, unicode, source;
};

QList<Vector> vectors()
{
    static const QList<Vector> all = [] {
        QList<Vector> v;
        QFile f(QStringLiteral(GLYPH_VECTORS));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", GLYPH_VECTORS);
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList c = lines[i].split(u'\t');
            if (c.size() >= 3)
                v.append({c[0], c[1], c[2]});
        }
        return v;
    }();
    return all;
}

// Vectors whose expected text depends on the optional display fixes (aa-stroke before a rakar,
// doubled rakar) or on अ + ा → आ; the converter applies them.
const QSet<QString> kDisplayFixVectors = {u"xkze iapk;r dk uke"_s, u"lfEefyr xkze"_s,
                                          u"gkjs gq, izzFke mEehnokj dk uke"_s, u"vakdyu"_s};

// Vectors whose stored spelling is not the one fromUnicode() writes (see glyph.h): other glyphs
// for the same letter (= for त्र, Ø for क्र, Á ç for प्र, “ ” for श्, ‘ for ष्, Ñ — – â for
// कृ दृ हृ, ô Ù é ê for conjuncts, Ä for घ, æ Ý for द्र फ्र, ‚ for ॉ), the one-glyph i-sign and
// reph forms (Æ Ê ± Ç, "fZ"), and strokes typed twice or in another order (aa, kk, Uk, Lk, kz,
// zz, eas, vak) that draw the same text.
const QSet<QString> kRespelled = {
    u"L=h"_s,
    u"f=Lrjh; iapk;r fuokZpd ukekoyh"_s,
    u"vuqØekad"_s,
    u"irk ¼x`g Ø0@ekS0 ;fn dksbZ gks½"_s,
    u"fyax¼L=h@iq#\"k½"_s,
    u"fyax L=h@iq#\"k"_s,
    u"iwjd lwph Ádkj"_s,
    u"dqy L=h ernkrk"_s,
    u"okMZ Ø0 la0"_s,
    u"vk; ¼okfZ\"kd #0 esa½"_s,
    u"okfZ\"kd vk;"_s,
    u"Ñf\"k"_s,
    u"vÑf\"k"_s,
    u"Ø0 la0"_s,
    u"foØ; dj ¼dsoy LokfeRo ds izdj.k esa½"_s,
    u"ikB;Øe dk fooj.k"_s,
    u"izknsf”kd fuokZpu {ks«kksa dk fooj.k"_s,
    u"funsZ“ku i«kksa dh fcØh"_s,
    u"izkIr@tek uke funsZ“ku i«k"_s,
    u"fujLr fd;s x;s uke funsZ“ku i«k"_s,
    u"oS/k uke funsZ“ku i«k"_s,
    u"okil fy;s x;s uke funsZ“ku i«k"_s,
    u"lfojks/k fuokZpu gsrq mEehnokjksa ds uke funsZ“ku i«k"_s,
    u"funsZ'ku i=ksa dh fcØh"_s,
    u"v/;{k@mik/;{k ftyk iapk;r ,oa izeq[k] T;s‘B mi izeq[k rFkk dfu‘B mi izeq[k {ks«k iapk;r"_s,
    u"uxj izeq[k@mi uxj izeq[k@lHkkln] uxj fuxe rFkk v/;{k@lnL;] uxj ikfydk ifj‘kn@uxj iapk;r"_s,
    u"fuokZpu dk;Z eas vfu;ferrk gsrq mRrjnk;h vf/kdkfj;ksa@deZpkfj;ksa ds laca/k esa lwpuk"_s,
    u"ikfjokfjd dk fooj.k thfor cPpksa dh laa[;k"_s,
    u"LUkkrd"_s,
    u"vk; ds Lkzksr dk C;ksjk nsus okys izR;kkf'k;ksa dh la[;k"_s,
    u"Ø- la-"_s,
    u"okfZ\"kd vk; #0 esa"_s,
    u"{ks= iapk;r@okMZ la[;k"_s,
    u"xkze iapk;r dk uke"_s,
    u"lfEefyr xkze"_s,
    u"gkjs gq, izzFke mEehnokj dk uke"_s,
    u"vakdyu"_s,
    u"izek.k i="_s,
    u"LorU="_s,
    u"eq[;ea=h"_s,
    u"{ks="_s,
    u"—i;k"_s,
    u"–f\"V"_s,
    u"ân;"_s,
    u"iôk"_s,
    u"mÙke"_s,
    u"vé"_s,
    u"ikVÊ"_s,
    u"/kkÆed"_s,
    u"iw.kk±d"_s,
    u"Çdrq"_s,
    u"v‚fQl"_s,
    u"M‚DVj"_s,
    u"dsUæ"_s,
    u"Ýkal"_s,
    u"Øe"_s,
    u"çkFkZuk"_s,
    u"Áknsf'kd"_s,
    u"Äj"_s,
    u"iq0@L=h"_s,
    u"fØ;k"_s,
    u"\"kMîa="_s,
};

// Text with no Devanagari is taken as codes by fromUnicode(), so punctuation alone cannot come
// back through it.
const QSet<QString> kNoDevanagari = {u"4$6¾10"_s};

} // namespace

class TestGlyph : public QObject
{
    Q_OBJECT
private slots:
    void toUnicode_data();
    void toUnicode();
    void questionMarkedVectorsAreTheListedOnes();
    void roundTrip_data();
    void roundTrip();
    void fromUnicodeWholeOrNothing_data();
    void fromUnicodeWholeOrNothing();
    void timing();
};

void TestGlyph::toUnicode_data()
{
    QTest::addColumn<QString>("kruti");
    QTest::addColumn<QString>("unicode");
    for (const Vector &v : vectors())
        QTest::addRow("%s", qPrintable(v.kruti)) << v.kruti << v.unicode;
}

void TestGlyph::toUnicode()
{
    QFETCH(QString, kruti);
    QFETCH(QString, unicode);
    QCOMPARE(glyph::toUnicode(kruti), unicode);
}

void TestGlyph::questionMarkedVectorsAreTheListedOnes()
{
    QSet<QString> marked;
    for (const Vector &v : vectors())
        if (v.source.startsWith(u"? "))
            marked.insert(v.kruti);
    QCOMPARE(marked, kDisplayFixVectors);
}

void TestGlyph::roundTrip_data()
{
    QTest::addColumn<QString>("kruti");
    for (const Vector &v : vectors())
        QTest::addRow("%s", qPrintable(v.kruti)) << v.kruti;
}

void TestGlyph::roundTrip()
{
    QFETCH(QString, kruti);
    const QString shown = glyph::toUnicode(kruti);
    bool ok = false;
    const QString codes = glyph::fromUnicode(shown, &ok);
    QVERIFY2(ok, qPrintable(shown));
    if (kNoDevanagari.contains(kruti)) {
        QCOMPARE(codes, shown);
        return;
    }
    // The codes typed back from the shown text draw the same text ...
    QCOMPARE(glyph::toUnicode(codes), shown);
    // ... and are the stored codes, unless the stored text uses another spelling.
    if (!kRespelled.contains(kruti))
        QCOMPARE(codes, kruti);
    else
        QVERIFY2(codes != kruti, "listed as respelled but round-trips exactly");
}

void TestGlyph::fromUnicodeWholeOrNothing_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("codes");
    QTest::newRow("district") << u"जिला"_s << true << u"ftyk"_s;
    QTest::newRow("female") << u"स्त्री"_s << true << u"L«kh"_s;
    QTest::newRow("reph and i-sign") << u"कीर्ति"_s << true << u"dhfrZ"_s;
    QTest::newRow("punctuation") << u"क्र. सं. (1), ग्राम-पंचायत?"_s << true
                                 << u"dz- la- ¼1½] xzke&iapk;r\\"_s;
    QTest::newRow("devanagari digits") << u"२००५"_s << true << u"„åå‡"_s;
    QTest::newRow("not devanagari") << u"Kestavo 2005"_s << true << u"Kestavo 2005"_s;
    QTest::newRow("latin letter inside") << u"राम abc"_s << false << QString();
    QTest::newRow("sign with no glyph") << u"ॐ नमः"_s << false << QString();
}

void TestGlyph::fromUnicodeWholeOrNothing()
{
    QFETCH(QString, unicode);
    QFETCH(bool, ok);
    QFETCH(QString, codes);
    bool converted = !ok;
    const QString got = glyph::fromUnicode(unicode, &converted);
    QCOMPARE(converted, ok);
    QCOMPARE(got, codes);
    QCOMPARE(got.isNull(), !ok);
}

// Not a timed test: prints how long a district list's worth of names takes to convert.
void TestGlyph::timing()
{
    QStringList names;
    const QList<Vector> all = vectors();
    for (int i = 0; names.size() < 10000; ++i)
        names << all[i % all.size()].kruti.left(24);
    QElapsedTimer t;
    t.start();
    qsizetype total = 0;
    for (const QString &n : names)
        total += glyph::toUnicode(n).size();
    qInfo("toUnicode on %lld names: %lld ms", qlonglong(names.size()), qlonglong(t.elapsed()));
    QVERIFY(total > 0);
}

QTEST_GUILESS_MAIN(TestGlyph)
#include "tst_glyph.moc"
