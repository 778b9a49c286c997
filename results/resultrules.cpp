#include "results/resultrules.h"

#include "platform/db/db.h"
#include "shell/globals.h"

#include <cmath>

namespace results {

namespace {

// Whole 32-bit columns hold figures below 2^31 in size.
constexpr double kMax32BitFigure = 2147483648.0;

// An empty box is stored as an empty text, never as NULL (a choice box with nothing picked
// gives a null text): the numbering counts the rows of the empty district and block too.
QString stored(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QVariant stored(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return stored(v.toString());
    return v;
}

// A vote box read by the typed-number rule: blanks anywhere are skipped and an empty box counts
// 0, but a text that is not wholly a number, or one its column cannot hold exactly, is refused.
double votesFigure(const QString &text, const QString &box, double limit)
{
    return db::typedFigure(text, box,
                           {.emptyIsZero = true, .leadingNumberGrammar = true, .limit = limit});
}

// The columns every result table ends with: the winner's, the first runner-up's and the year,
// the votes as `votes` stores them.
QVariantList contestColumns(const ResultEntry &e,
                            QVariant (*votes)(const QString &, const QString &))
{
    return {e.win_can,
            e.res,
            e.sign,
            votes(e.votes, kWinnerVotesBox),
            e.run_can,
            e.sign1,
            votes(e.votes1, kRunnerUpVotesBox),
            e.yr};
}

} // namespace

QStringList resultYears()
{
    return shell::pollYears();
}

QString resultTable(ResultKind kind)
{
    switch (kind) {
    case ResultKind::Pradhan:
        return QStringLiteral("Result_Pradhan");
    case ResultKind::WardMember:
        return QStringLiteral("Result_Wardmember");
    case ResultKind::BdcMember:
        return QStringLiteral("Result_bdcmember");
    }
    return {};
}

int nextResultNumber(ResultKind kind, const QString &dist, const QString &tah)
{
    const QVariant count = db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + resultTable(kind) +
                                          QStringLiteral(" WHERE dist = ? AND tah = ?"),
                                      {stored(dist), stored(tah)});
    return int(count.toLongLong()) + 1;
}

QVariant pradhanVotes(const QString &text, const QString &box)
{
    return QVariant(qint32(std::trunc(votesFigure(text, box, kMax32BitFigure))));
}

QVariant memberVotes(const QString &text, const QString &box)
{
    return db::figureValue(votesFigure(text, box, db::kFigureLimit));
}

QVariantList resultRow(ResultKind kind, int sno, const ResultEntry &e)
{
    switch (kind) {
    case ResultKind::Pradhan:
        return QVariantList{sno, e.dist, e.tah, e.grampan} + contestColumns(e, pradhanVotes);
    case ResultKind::WardMember:
        // The ward number is an integer column; the list offers "1" to "15".
        return QVariantList{e.dist, e.tah, sno, e.grampan, qint64(db::val(e.wno))} +
               contestColumns(e, memberVotes);
    case ResultKind::BdcMember:
        return QVariantList{e.dist, e.tah, sno, e.block_wno} + contestColumns(e, memberVotes);
    }
    return {};
}

int storeResult(ResultKind kind, const ResultEntry &entry)
{
    resultRow(kind, 0, entry); // refuses values that do not fit before anything is written
    db::Transaction transaction;
    db::lockForNumbering(resultTable(kind));
    const int sno = nextResultNumber(kind, entry.dist, entry.tah);
    const QVariantList row = resultRow(kind, sno, entry);
    QStringList marks;
    for (qsizetype i = 0; i < row.size(); ++i)
        marks << QStringLiteral("?");
    db::Statement insert(QStringLiteral("INSERT INTO ") + resultTable(kind) +
                         QStringLiteral(" VALUES (") + marks.join(QLatin1Char(',')) +
                         QLatin1Char(')'));
    for (const QVariant &v : row)
        insert.bind(stored(v));
    insert.exec();
    transaction.commit();
    return sno;
}

} // namespace results

namespace results {

QString zilaPresidentPost(const QString &pcode)
{
    return pcode == QLatin1String("2") ? QStringLiteral("v/;{k ftyk iapk;r")
                                       : QStringLiteral("mik/;{k ftyk iapk;r");
}

int nextPresidentNumber(const QString &dist)
{
    const QVariant count = db::scalar(
        QStringLiteral("SELECT COUNT(*) FROM Result_Pres WHERE dist = ?"), {stored(dist)});
    return int(count.toLongLong()) + 1;
}

int storePresidentResult(const PresidentEntry &e)
{
    db::Transaction transaction;
    db::lockForNumbering(QStringLiteral("Result_Pres"));
    const int sno = nextPresidentNumber(e.dist);
    db::execute(
        QStringLiteral("INSERT INTO Result_Pres VALUES (?, ?, ?, ?, ?, ?)"),
        {sno, stored(e.dist), stored(e.post), stored(e.win_can), stored(e.res), stored(e.yr)});
    transaction.commit();
    return sno;
}

int zilaSeatNumber(const QString &text)
{
    return int(std::trunc(db::typedFigure(
        text, kSeatNumberBox,
        {.emptyIsZero = true, .leadingNumberGrammar = true, .limit = kMax32BitFigure})));
}

void storeZilaMemberResult(const ZilaMemberEntry &e)
{
    const int seat = zilaSeatNumber(e.seat_no);
    db::execute(
        QStringLiteral("INSERT INTO Result_Zilamember VALUES (?, ?, ?, ?, ?, ?)"),
        {seat, stored(e.dist), stored(e.can_nm), seat, stored(e.seat_loc), qint64(db::val(e.yr))});
}

QStringList reservationNames()
{
    return db::column(QStringLiteral("SELECT jnm FROM jati"));
}

} // namespace results
