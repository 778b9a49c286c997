// The voter search: voters of the rural roll whose serial number (as text) or name begins with a
// typed text, over every polling place, each with its place, ordered by place code and serial
// number. Rows are read page by page, each page read by statements of their own that go on
// after the last row of the page before, so the first screen comes at once whatever the number
// of matches, and no statement stays open between pages.
//
// Each statement reads a window of places in code order (a limited number of them), so that
// every database plans it as one index probe per place, whatever it estimates the matches to
// be. A name prefix is looked up through the index on (cd, nm) as a range nm >= prefix AND
// nm < successor (the text after every text that begins with the prefix), so the voters' table
// is never read whole. Case and inner blanks count; the typed text is taken
// literally (no wildcards).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace rural_roll {

class VoterSearch
{
public:
    enum Field { Serial, Name };
    VoterSearch(Field field, const QString &prefix);

    // The next rows, 14 cells each (dist, tah, grampan, cd, inc_gram, poll_statnmcd,
    // poll_placenmcd, sno, vno, add_hno, nm, fh_nm, sex, age); empty when no more match. A page
    // that fails (throws) leaves the search where it was: the next call reads it again.
    QList<QStringList> nextPage(int limit = kPageSize);

    // The statement of the next page and its values (the benchmark prints its plan).
    QString pageSql() const;
    QVariantList pageValues(int limit) const;

    static constexpr int kPageSize = 500;
    static constexpr int kFirstPageSize = 20; // a screen of the list holds about 20
    static constexpr int kFirstWindowPlaces = 16;

private:
    Field m_field;
    QString m_prefix;
    // Where the last page ended: its place code and serial number, and how many rows with
    // exactly those were listed (serial numbers may repeat within a place).
    bool m_started = false;
    bool m_done = false;
    QString m_lastCd = QStringLiteral(""); // not null: a null text binds as NULL
    qint64 m_lastSno = 0;
    int m_tiesListed = 0;
    // The places the next statement reads, from m_lastCd on.
    int m_windowPlaces = kFirstWindowPlaces;

    QList<QStringList> readPage(int limit);
    bool readWindow(int limit, QList<QStringList> &rows);
};

// The smallest text that is greater than every text beginning with prefix (in the order of the
// code points), or no value when there is none (empty prefix).
std::optional<QString> prefixSuccessor(const QString &prefix);

} // namespace rural_roll
