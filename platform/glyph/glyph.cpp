/*
 * Converts text between the glyph codes of a Kruti font and Unicode Devanagari, using one table
 * that is loaded on first use and only read afterwards. Towards Unicode, doubled strokes are
 * collapsed, the codes are split by longest match, and signs typed out of reading order are moved
 * through private markers: first the i-sign, then the reph, then the remaining pairs. Towards
 * codes, the text is taken one consonant cluster at a time, and the first character without a
 * spelling fails the whole text. A process-wide flag makes shown() give the codes unconverted.
 */
#include "platform/glyph/glyph.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QWidget>

#include <atomic>

using namespace Qt::StringLiterals;

namespace glyph {

namespace {

std::atomic<bool> s_raw{false};

// Markers placed by the tokeniser and resolved by the reordering steps (private use area).
constexpr char16_t kMarkI = 0xE000;     // i-sign typed before its cluster
constexpr char16_t kMarkRephI = 0xE001; // reph + i-sign typed before the cluster
constexpr char16_t kMarkReph = 0xE002;  // reph typed after its syllable

constexpr char16_t kVirama = 0x094D;
constexpr char16_t kNukta = 0x093C;
constexpr char16_t kAnusvara = 0x0902;
constexpr char16_t kCandrabindu = 0x0901;
constexpr char16_t kVisarga = 0x0903;
constexpr char16_t kRa = 0x0930;
constexpr char16_t kSignAa = 0x093E;
constexpr char16_t kSignI = 0x093F;

bool isConsonant(QChar c)
{
    // The second range holds the letters that have a nukta built in.
    const char16_t u = c.unicode();
    return (u >= 0x0915 && u <= 0x0939) || (u >= 0x0958 && u <= 0x095F);
}
bool isVowelSign(QChar c)
{
    // The virama, 0x094D, lies just past the range, so code that skips vowel signs stops at it.
    const char16_t u = c.unicode();
    return (u >= 0x093E && u <= 0x094C) || u == 0x0962 || u == 0x0963;
}
bool isNasal(QChar c)
{
    return c.unicode() == kAnusvara || c.unicode() == kCandrabindu;
}
bool isAscii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 0x7E)
            return false;
    return true;
}

// One row of the table: the codes typed and the text they stand for. The value of a half letter
// ends in a virama, which tokenise cuts off when the full letter is meant.
struct Entry
{
    QString key;
    QString value;
    bool half = false;
};

struct Table
{
    // Entries by their first glyph code, longest key first.
    QHash<char16_t, QList<Entry>> byFirst;
    // Unicode -> glyph codes, for fromUnicode.
    QHash<QString, QString> full; // consonants (with nukta), independent vowels
    QHash<QString, QString> half; // consonant + virama
    QHash<QString, QString> conjunct;
    QHash<QChar, QString> single; // vowel signs, signs, digits, punctuation

    Table();
};

// Prefer a key that can be typed (ASCII), then a shorter one, then the first listed.
template <typename K> void offer(QHash<K, QString> &map, const K &value, const QString &key)
{
    auto it = map.find(value);
    if (it == map.end()) {
        map.insert(value, key);
        return;
    }
    // A two-code ASCII key replaces a one-code key outside ASCII, but not the other way round. At
    // equal rank and length the key already held stays.
    const bool a = isAscii(key), b = isAscii(*it);
    if ((a && !b) || (a == b && key.size() < it->size()))
        *it = key;
}

Table::Table()
{
    QFile f(QStringLiteral(":/glyph/krutidev010.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("glyph table resource missing");
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // Starts at 1 because the first line holds no entry. Lines with fewer than three fields or an
    // empty key, such as a blank last line, are skipped.
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList fields = lines[n].split(u'\t');
        if (fields.size() < 3 || fields[0].isEmpty())
            continue;
        // Values are brought to NFC because fromUnicode looks up text in that form; otherwise
        // letters with a nukta could miss their entry.
        Entry e{fields[0], fields[1].normalized(QString::NormalizationForm_C),
                fields[2] == u"half"};
        const QString &kind = fields[2];
        // Glyphs that carry an i-sign or a reph become markers placed by the reordering steps.
        static const QHash<QString, QString> markers = {
            {u"f"_s, QString(QChar(kMarkI))},
            {u"Ç"_s, QString(QChar(kMarkI)) + QChar(kAnusvara)},
            {u"Æ"_s, QString(QChar(kMarkRephI))},
            {u"É"_s, QString(QChar(kMarkRephI)) + QChar(kAnusvara)},
            {u"Z"_s, QString(QChar(kMarkReph))},
            {u"Ê"_s, QString(QChar(0x0940)) + QChar(kMarkReph)},
            {u"±"_s, QString(QChar(kMarkReph)) + QChar(kAnusvara)},
        };
        // The marker replaces the table's value before the entry is stored, so tokenise emits
        // markers and never an i-sign or reph still in typing order.
        if (auto m = markers.constFind(e.key); m != markers.cend())
            e.value = *m;
        byFirst[e.key.at(0).unicode()].append(e);

        // Fills the maps for the way back. single is looked up by one character, so longer values
        // stay out. So does "f", which fromUnicode writes itself ahead of the cluster.
        if (kind == u"consonant" || kind == u"vowel")
            offer(full, e.value, e.key);
        else if (kind == u"half")
            offer(half, e.value, e.key);
        else if ((kind == u"matra" || kind == u"sign" || kind == u"digit" || kind == u"punct") &&
                 e.value.size() == 1 && e.key != u"f")
            offer(single, e.value.at(0), e.key);
    }
    // tokenise takes the first key that matches, so longer keys must stand first or a short one
    // would hide them. The stable sort keeps the table's order among keys of equal length.
    for (auto &list : byFirst)
        std::stable_sort(list.begin(), list.end(), [](const Entry &a, const Entry &b) {
            return a.key.size() > b.key.size();
        });

    // Spelling choices where the table's preference (typeable, short) is not the usual one.
    full.insert(u"ऊ"_s, u"Å"_s);
    single.insert(QChar(0x0941), u"q"_s);
    single.insert(QChar(kVirama), u"~"_s);
    single.insert(QChar(0x0964), u"A"_s);
    single.insert(QChar(0x0970), u"ñ"_s);
    single.insert(QChar(0x093D), u"·"_s);
    single.insert(QChar(u':'), u"%"_s);
    single.insert(QChar(u'-'), u"&"_s);
    single.insert(QChar(u'.'), u"-"_s);
    // These three vowel signs take two codes, the stroke "k" and an upper stroke. fixOrder joins
    // such pairs in the other direction.
    single.insert(QChar(0x0949), u"kW"_s);
    single.insert(QChar(0x094B), u"ks"_s);
    single.insert(QChar(0x094C), u"kS"_s);
    static const char16_t *const conj[][2] = {
        {u"क्ष", u"{k"}, {u"त्र", u"«k"}, {u"ज्ञ", u"K"},  {u"श्र", u"J"},  {u"द्य", u"|"},
        {u"द्व", u"}"},  {u"द्ध", u")"},  {u"द्द", u"í"},  {u"ट्ट", u"ê"},  {u"ट्ठ", u"ë"},
        {u"ड्ड", u"ì"},  {u"ड्ढ", u"ï"},  {u"ह्न", u"à"},  {u"ह्य", u"á"},  {u"ह्म", u"ã"},
        {u"ह्र", u"ºz"}, {u"छ्य", u"Nî"}, {u"ट्य", u"Vî"}, {u"ठ्य", u"Bî"}, {u"ड्य", u"Mî"},
        {u"ढ्य", u"<î"}};
    // Keys are consonants joined by viramas, the same form in which fromUnicode joins the
    // consonants it looks up.
    for (const auto &c : conj)
        conjunct.insert(QString::fromUtf16(c[0]), QString::fromUtf16(c[1]));
}

const Table &table()
{
    // Built by the first caller; C++ makes other threads wait until it is ready. A missing table
    // resource ends the program here.
    static const Table t;
    return t;
}

void replaceAll(QString &s, QStringView from, QStringView to)
{
    // Repeats because one pass may leave new matches: "aaaa" becomes "aa" and only then "a". The
    // replacement must not contain the searched text, or the loop would never end.
    while (s.contains(from))
        s.replace(from.toString(), to.toString());
}

// End of the consonant cluster that starts at j: consonant (+ nukta), then any number of
// virama + consonant (+ nukta).
qsizetype clusterEnd(const QString &t, qsizetype j)
{
    const qsizetype n = t.size();
    qsizetype k = j + 1;
    if (k < n && t[k].unicode() == kNukta)
        ++k;
    while (k + 1 < n && t[k].unicode() == kVirama && isConsonant(t[k + 1])) {
        k += 2;
        if (k < n && t[k].unicode() == kNukta)
            ++k;
    }
    return k;
}

QString tokenise(const QString &s)
{
    const Table &tab = table();
    QString out;
    out.reserve(s.size() * 2);
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const auto it = tab.byFirst.constFind(s[i].unicode());
        const Entry *hit = nullptr;
        if (it != tab.byFirst.cend()) {
            // The keys come longest first, so the first match is the longest.
            for (const Entry &e : *it) {
                if (QStringView(s).sliced(i).startsWith(e.key)) {
                    hit = &e;
                    break;
                }
            }
        }
        // A code that starts no key is copied through unchanged.
        if (!hit) {
            out += s[i++];
            continue;
        }
        i += hit->key.size();
        // A half letter followed by the stroke "k" is the full letter.
        if (hit->half && i < n && s[i] == u'k') {
            // Cutting the last character removes the virama. The "k" is used up here, so it does
            // not also come out as a vowel sign.
            out += QStringView(hit->value).chopped(1);
            ++i;
        } else {
            out += hit->value;
        }
    }
    return out;
}

// The i-sign goes after the cluster it is typed before (with a reph in front for Æ/É).
QString placeISign(const QString &t)
{
    if (!t.contains(QChar(kMarkI)) && !t.contains(QChar(kMarkRephI)))
        return t;
    QString r;
    r.reserve(t.size() + 4);
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = t[i].unicode();
        if (c != kMarkI && c != kMarkRephI) {
            r += t[i++];
            continue;
        }
        qsizetype j = i + 1;
        QString nasal;
        // A nasal that came with the marker is held back, to be written after the i-sign.
        while (j < n && isNasal(t[j]))
            nasal += t[j++];
        // Here the reph needs no marker: ra and virama go straight in front of the cluster.
        if (c == kMarkRephI)
            r += QChar(kRa), r += QChar(kVirama);
        // The marker followed by क, virama, ष becomes क, virama, ष, ि. With no consonant next, the
        // sign is written where it stands.
        if (j < n && isConsonant(t[j])) {
            const qsizetype k = clusterEnd(t, j);
            r += QStringView(t).sliced(j, k - j);
            i = k;
        } else {
            i = j;
        }
        r += QChar(kSignI);
        r += nasal;
    }
    return r;
}

// The reph goes before the syllable it is typed after: left over vowel signs, nasals,
// visarga and nukta, over the consonant, then over each virama + consonant pair.
QString placeReph(const QString &t)
{
    if (!t.contains(QChar(kMarkReph)))
        return t;
    QString o;
    o.reserve(t.size() + 4);
    // The output so far holds the whole syllable before the marker, so the reph can be inserted by
    // walking back through it.
    for (QChar c : t) {
        if (c.unicode() != kMarkReph) {
            o += c;
            continue;
        }
        qsizetype j = o.size();
        // For का and a reph marker, j starts at 2, steps over the vowel sign to 1 and over the
        // consonant to 0, giving र्का.
        while (j > 0 && (isVowelSign(o[j - 1]) || isNasal(o[j - 1]) ||
                         o[j - 1].unicode() == kVisarga || o[j - 1].unicode() == kNukta))
            --j;
        if (j > 0 && isConsonant(o[j - 1])) {
            --j;
            while (j >= 2 && o[j - 1].unicode() == kVirama) {
                // j stands on a consonant with a virama before it, so the previous consonant is at
                // j - 2, or at j - 3 if a nukta lies between. For क्ष, j goes from 2 to 0.
                qsizetype k = j - 2;
                if (o[k].unicode() == kNukta && k >= 1)
                    --k;
                if (!isConsonant(o[k]))
                    break;
                j = k;
            }
        }
        o.insert(j, u"र्"_s);
    }
    return o;
}

void fixOrder(QString &t)
{
    // A nasal typed before a vowel sign goes after it.
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        // As the loop moves on, it carries a nasal past several vowel signs in a row. This must
        // come before the pairs below, since a nasal between two strokes would keep them from
        // joining.
        if (isNasal(t[i]) && isVowelSign(t[i + 1]))
            std::swap(t[i], t[i + 1]);
    }
    // Strokes that build a vowel sign or an independent vowel.
    static const char16_t *const pairs[][2] = {
        {u"ाे", u"ो"},
        {u"ाै", u"ौ"},
        {u"ाॅ", u"ॉ"},
        {u"अा", u"आ"},
        {u"आे", u"ओ"},
        {u"आै", u"औ"},
        {u"अो", u"ओ"},
        {u"अौ", u"औ"},
        {u"आॅ", u"ऑ"},
        {u"एे", u"ऐ"},
        {u"एॅ", u"ऍ"},
        // Display fixes: aa-stroke typed before a rakar, doubled rakar.
        {u"्र्र", u"्र"},
        {u"ा्र", u"्रा"}};
    // The order of the pairs counts, because one result can feed a later pair: अ, ा, े first
    // becomes अ, ो and then ओ.
    for (const auto &p : pairs) {
        const QStringView from(p[0]);
        if (t.contains(from))
            replaceAll(t, from, QStringView(p[1]));
    }
    // A visarga after a blank is a colon.
    if (t.contains(QChar(kVisarga)))
        t.replace(u" ः"_s, u" :"_s);
}

} // namespace

QString toUnicode(const QString &codes)
{
    if (codes.isEmpty())
        return codes;
    QString s = codes;
    // Strokes typed twice land on the same spot; a reph typed right after the i-sign belongs
    // to the syllable of that i-sign.
    if (s.contains(u"aa"))
        replaceAll(s, u"aa", u"a");
    // Must run before the "fZ" step: "fZZ" becomes "fZ" and then one glyph. Otherwise a second Z
    // would be left over and place another reph.
    if (s.contains(u"ZZ"))
        replaceAll(s, u"ZZ", u"Z");
    // Relies on "aa" being collapsed already: "saas" becomes "sas" and then "sa".
    if (s.contains(u"sas"))
        replaceAll(s, u"sas", u"sa");
    if (s.contains(u"fZ"))
        s.replace(u"fZ"_s, u"Æ"_s);

    // placeReph walks back over vowel signs, so it finds the i-signs already in their final place
    // behind the cluster.
    QString t = placeReph(placeISign(tokenise(s)));
    fixOrder(t);
    // Only a nukta or a combining mark copied through can change under NFC.
    for (QChar c : t) {
        const char16_t u = c.unicode();
        // Other text goes back without the cost of normalising.
        if (u == kNukta || (u >= 0x0300 && (u < 0x0900 || u > 0x097F)))
            return t.normalized(QString::NormalizationForm_C);
    }
    return t;
}

bool hasDevanagari(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0900 && c.unicode() <= 0x097F)
            return true;
    return false;
}

QString fromUnicode(const QString &unicode, bool *ok)
{
    if (ok)
        *ok = true;
    // Text without Devanagari, the empty string included, comes back as it is and counts as a
    // success.
    if (!hasDevanagari(unicode))
        return unicode;
    const Table &tab = table();
    QString s = unicode.normalized(QString::NormalizationForm_C);
    // The two zero-width joiners go, because one standing between a virama and a consonant would
    // split the cluster below.
    s.remove(QChar(0x200C));
    s.remove(QChar(0x200D));

    QString out;
    bool good = true;
    auto fail = [&] { good = false; };
    auto fullOf = [&](const QString &c) {
        const auto it = tab.full.constFind(c);
        if (it != tab.full.cend())
            return *it;
        // A nukta letter without its own entry is spelled as its base letter followed by "+".
        if (c.size() == 2 && c[1].unicode() == kNukta) {
            const auto b = tab.full.constFind(c.first(1));
            if (b != tab.full.cend())
                return *b + u'+';
        }
        fail();
        return QString();
    };
    auto halfOf = [&](const QString &c) {
        const auto it = tab.half.constFind(c + QChar(kVirama));
        // Without a half form, the full letter followed by the virama code "~" is used.
        return it != tab.half.cend() ? *it : fullOf(c) + u'~';
    };

    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && good) {
        const QChar c = s[i];
        if (isConsonant(c)) {
            QStringList cons;
            qsizetype j = i;
            // A nukta stays with its consonant, so each item of cons is one letter of one or two
            // characters.
            auto readConsonant = [&] {
                QString one(s[j++]);
                if (j < n && s[j].unicode() == kNukta)
                    one += s[j++];
                cons << one;
            };
            readConsonant();
            while (j + 1 < n && s[j].unicode() == kVirama && isConsonant(s[j + 1])) {
                ++j;
                readConsonant();
            }
            bool finalVirama = false;
            // A virama that no consonant follows: the last letter must then keep it, and no vowel
            // sign is read.
            if (j < n && s[j].unicode() == kVirama)
                finalVirama = true, ++j;
            QChar vowel;
            if (!finalVirama && j < n && isVowelSign(s[j]))
                vowel = s[j++];
            QString marks;
            while (j < n && (isNasal(s[j]) || s[j].unicode() == kVisarga))
                marks += tab.single.value(s[j++]);
            i = j;

            // A leading ra counts as a reph only when another consonant follows. For र्क, cons
            // shrinks to क, and "Z" is written after it further down.
            const bool reph = cons.size() >= 2 && cons.first() == QString(QChar(kRa));
            if (reph)
                cons.removeFirst();
            bool rakar = false;
            // A closing ra becomes a rakar stroke under the letter before it, unless the two have
            // a conjunct entry. So प्र takes the stroke, while त्र stays whole for the lookup
            // below.
            if (cons.size() >= 2 && cons.last() == QString(QChar(kRa)) &&
                !tab.conjunct.contains(cons[cons.size() - 2] + QChar(kVirama) + QChar(kRa))) {
                rakar = true;
                cons.removeLast();
            }
            // The i-sign is typed before its cluster, so it goes out ahead of it.
            if (vowel.unicode() == kSignI)
                out += u'f';
            const qsizetype m = cons.size();
            QString clusterCodes;
            for (qsizetype k = 0; k < m;) {
                bool matched = false;
                // Tries three consonants, then two, so that a longer conjunct wins over a shorter
                // one.
                for (qsizetype len = std::min<qsizetype>(3, m - k); len >= 2 && !matched; --len) {
                    const QString u = cons.mid(k, len).join(QChar(kVirama));
                    const auto it = tab.conjunct.constFind(u);
                    if (it == tab.conjunct.cend())
                        continue;
                    // Inside a cluster a conjunct must be in half form: it loses its closing "k"
                    // or gains "~". For क्ष्म no entry of three matches; क्ष matches with "{k" and
                    // is written "{", then म follows in full.
                    if (k + len == m && !finalVirama)
                        clusterCodes += *it;
                    else
                        clusterCodes += it->endsWith(u'k') ? it->chopped(1) : *it + u'~';
                    k += len;
                    matched = true;
                }
                if (matched)
                    continue;
                if (k == m - 1 && !finalVirama)
                    clusterCodes += fullOf(cons[k]);
                else
                    clusterCodes += halfOf(cons[k]);
                ++k;
            }
            if (rakar) {
                static const QString stemless = u"टठडढछ"_s;
                // The rakar has been taken out of cons, so its last item is the letter that
                // carries the stroke. The five listed letters take a different stroke code.
                clusterCodes += stemless.contains(cons.last().at(0)) ? u"ª"_s : u"z"_s;
            }
            // Ra alone with the u or uu sign has one code for both. The vowel is then cleared, so
            // that it is not written a second time below.
            if (m == 1 && !rakar && cons.first() == QString(QChar(kRa)) &&
                (vowel.unicode() == 0x0941 || vowel.unicode() == 0x0942)) {
                clusterCodes = vowel.unicode() == 0x0941 ? u"#"_s : u":"_s;
                vowel = QChar();
            }
            out += clusterCodes;
            // The i-sign is left out here because its "f" is already written.
            if (!vowel.isNull() && vowel.unicode() != kSignI) {
                const auto it = tab.single.constFind(vowel);
                if (it == tab.single.cend())
                    fail();
                else
                    out += *it;
            }
            // The reph follows the vowel sign and comes before nasals and visarga.
            if (reph)
                out += u'Z';
            out += marks;
            continue;
        }
        ++i;
        // Blanks, ASCII digits and "!" stand for themselves and skip the table.
        if (c.isSpace() || (c >= u'0' && c <= u'9') || c == u'!') {
            out += c;
        } else if (const auto v = tab.full.constFind(QString(c)); v != tab.full.cend()) {
            out += *v; // independent vowel
        } else if (c.unicode() == kSignI) {
            out += u'f';
        } else if (const auto g = tab.single.constFind(c); g != tab.single.cend()) {
            out += *g;
        } else {
            fail();
        }
    }
    if (ok)
        *ok = good;
    // A failure gives an empty string rather than the part converted so far; ok tells it from
    // empty input.
    return good ? out : QString();
}

QString fromUnicode(const QString &unicode)
{
    // Without ok, a failure shows only as an empty result for text that was not empty.
    return fromUnicode(unicode, nullptr);
}

QFont hindiFont(qreal pointSize)
{
    QFont f(QStringLiteral("Noto Sans Devanagari"));
    f.setPointSizeF(pointSize);
    return f;
}

void setShowRawCodes(bool on)
{
    // exchange gives the former value, so setting the same state again repaints nothing.
    if (s_raw.exchange(on) == on)
        return;
    // Without a QApplication, as in a console program, there are no widgets to refresh.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    for (QWidget *w : QApplication::allWidgets()) {
        // Codes and converted text differ in width, so layouts must ask for the size again, and a
        // repaint alone would not do.
        w->updateGeometry();
        w->update();
    }
}

bool showRawCodes()
{
    return s_raw;
}

QString shown(const QString &codes)
{
    return showRawCodes() ? codes : toUnicode(codes);
}

} // namespace glyph
