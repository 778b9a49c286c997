#include "rural_roll/votersearch.h"

#include "platform/db/db.h"

#include <algorithm>
#include <limits>

namespace rural_roll {

namespace {

// Voters of one place under one serial number (the roll allows it) in a fixed order, so that
// every page's statement lists them alike and the next page can skip those already listed
// (a server returns equal rows in any order).
const QString kTieOrder = QStringLiteral("b.nm, b.fh_nm, b.vno, b.add_hno, b.sex, b.age");

// Stands for a missing serial number in the order and in the page boundary.
constexpr qint64 kNoSerial = std::numeric_limits<qint32>::min() - qint64(1);
// A boundary after every serial number of a place: its voters are all listed.
constexpr qint64 kAfterLastSerial = std::numeric_limits<qint32>::max() + qint64(1);
// The search reads a window of places at a time, so that its statement probes the voters'
// indexes once per place whatever the database estimates the matches to be: a screen's rows
// usually come from the first window; a window that runs short is followed by a wider one.
constexpr int kMaxWindowPlaces = 4096;

QString rightTrimmed(QString text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// A serial prefix of digits without a leading zero: every serial that begins with it is at
// least the prefix's own number.
std::optional<qint64> serialFloor(const QString &prefix)
{
    if (prefix.isEmpty() || prefix.size() > 10 || prefix.front() == u'0')
        return std::nullopt;
    for (QChar c : prefix)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return prefix.toLongLong();
}

} // namespace

std::optional<QString> prefixSuccessor(const QString &prefix)
{
    QString s = prefix;
    while (!s.isEmpty()) {
        const char16_t c = s.back().unicode();
        if (c < 0xD7FF || (c >= 0xE000 && c < 0xFFFF)) {
            s.back() = QChar(char16_t(c + 1));
            return s;
        }
        s.chop(1);
    }
    return std::nullopt;
}

VoterSearch::VoterSearch(Field field, const QString &prefix) : m_field(field), m_prefix(prefix) {}

QString VoterSearch::pageSql() const
{
    QString sql =
        QStringLiteral(
            "SELECT a.dist, a.tah, a.grampan, a.cd, a.inc_gram, a.poll_statnmcd, a.poll_placenmcd, "
            "b.sno, b.vno, b.add_hno, b.nm, b.fh_nm, b.sex, b.age "
            "FROM (SELECT * FROM ele_loc WHERE cd >= ? ORDER BY cd LIMIT ?) a "
            "CROSS JOIN Voter_list b "
            "WHERE a.cd = b.cd AND NOT (a.cd = ? AND coalesce(b.sno, %1) < ?) ")
            .arg(kNoSerial);
    if (m_field == Name) {
        if (m_prefix.isEmpty()) {
            sql += QStringLiteral("AND b.nm IS NOT NULL ");
        } else {
            sql += QStringLiteral("AND b.nm >= ? ");
            if (prefixSuccessor(m_prefix))
                sql += QStringLiteral("AND b.nm < ? ");
            sql += QStringLiteral("AND substr(b.nm, 1, %1) || '.' = ? ").arg(m_prefix.size());
        }
        // Within a place the order of serial numbers is sorted, not read from an index: the
        // index on (cd, nm) that finds the names must drive the search.
        sql +=
            QStringLiteral("ORDER BY a.cd, coalesce(b.sno, %1), %2 ").arg(kNoSerial).arg(kTieOrder);
    } else {
        if (m_prefix.isEmpty()) {
            sql += QStringLiteral("AND b.sno IS NOT NULL ");
        } else {
            if (serialFloor(m_prefix))
                sql += QStringLiteral("AND b.sno >= ? ");
            sql += QStringLiteral("AND substr(CAST(b.sno AS TEXT), 1, %1) || '.' = ? ")
                       .arg(m_prefix.size());
        }
        sql += QStringLiteral("ORDER BY a.cd, b.sno, %1 ").arg(kTieOrder);
    }
    return sql + QStringLiteral("LIMIT ?");
}

// The typed text is compared with the beginning of each name or serial with a closing mark, so
// that its trailing blanks count (bound texts lose trailing blanks, stored ones have none).
QVariantList VoterSearch::pageValues(int limit) const
{
    QVariantList v;
    v << m_lastCd << m_windowPlaces << m_lastCd << (m_started ? m_lastSno : kNoSerial);
    if (m_field == Name) {
        if (!m_prefix.isEmpty()) {
            v << rightTrimmed(m_prefix);
            if (const auto next = prefixSuccessor(m_prefix))
                v << *next;
            v << m_prefix + u'.';
        }
    } else if (!m_prefix.isEmpty()) {
        if (const auto floor = serialFloor(m_prefix))
            v << *floor;
        v << m_prefix + u'.';
    }
    v << limit + m_tiesListed;
    return v;
}

QList<QStringList> VoterSearch::nextPage(int limit)
{
    // A page that cannot be read whole leaves the search where it was, so that asking again
    // reads the same page: no row is lost or listed twice.
    const VoterSearch before = *this;
    try {
        return readPage(limit);
    } catch (...) {
        *this = before;
        throw;
    }
}

QList<QStringList> VoterSearch::readPage(int limit)
{
    QList<QStringList> rows;
    while (!m_done && rows.size() < limit) {
        const QString windowFrom = m_lastCd;
        if (readWindow(limit - int(rows.size()), rows))
            continue; // the window held enough rows
        // The window's places are exhausted: the next window begins after its last place,
        // twice as wide, until there are no more places.
        const QStringList window =
            db::column(QStringLiteral("SELECT cd FROM ele_loc WHERE cd >= ? ORDER BY cd LIMIT ?"),
                       {windowFrom, m_windowPlaces});
        if (window.size() < m_windowPlaces) {
            m_done = true;
            break;
        }
        m_started = true;
        m_lastCd = window.back();
        m_lastSno = kAfterLastSerial;
        m_tiesListed = 0;
        m_windowPlaces = std::min(m_windowPlaces * 2, kMaxWindowPlaces);
    }
    return rows;
}

// Reads up to limit more rows of the current window of places onto rows; true when the window
// had that many.
bool VoterSearch::readWindow(int limit, QList<QStringList> &rows)
{
    const QVariantList values = pageValues(limit);
    const int queryLimit = values.back().toInt();
    db::Statement s(pageSql());
    for (const QVariant &value : values)
        s.bind(value);
    int skip = m_started ? m_tiesListed : 0;
    int read = 0;
    for (s.exec(); !s.eof(); s.moveNext()) {
        ++read;
        const QString cd = s.text(3);
        const qint64 sno = s.isNull(7) ? kNoSerial : s.integer(7);
        // The rows of the last page's final (place, serial) come again first: skip those listed.
        if (skip > 0 && cd == m_lastCd && sno == m_lastSno) {
            --skip;
            continue;
        }
        skip = 0;
        QStringList cells;
        cells.reserve(14);
        for (int c = 0; c < 14; ++c)
            cells << s.text(c);
        rows << cells;
        if (m_started && cd == m_lastCd && sno == m_lastSno) {
            ++m_tiesListed;
        } else {
            m_started = true;
            m_lastCd = cd;
            m_lastSno = sno;
            m_tiesListed = 1;
        }
    }
    return read >= queryLimit;
}

} // namespace rural_roll
