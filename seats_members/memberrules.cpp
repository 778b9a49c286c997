/*
 * Turns what the member window holds into database values and reads its lists back. pairAnswer and
 * memberAge settle single values, seatNumber finds the seat, and saveMember takes the finished
 * MemberRecord, numbers it and inserts it. The list functions are plain queries, and their errors
 * are left to the caller.
 */
#include "seats_members/memberrules.h"

#include "platform/db/db.h"

#include <cmath>

namespace seats_members {

namespace {

using db::column;

// Texts are stored as they stand: an empty box as an empty text, never as null.
QVariant stored(const QString &text)
{
    // A null QString would be bound as a database null, so it is replaced by an empty text that is
    // not null.
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

} // namespace

MemberAnswers initialAnswers()
{
    // The braces leave each answer without a value; the last one, jailed, is then set to 0.
    MemberAnswers answers{};
    answers.back() = 0;
    return answers;
}

std::optional<int> pairAnswer(bool first, bool second, std::optional<int> previous)
{
    // The first option is asked first, so it would win if both were set.
    if (first)
        return 1;
    if (second)
        return 0;
    return previous;
}

QVariant memberAge(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QVariant();
    const QString box = QStringLiteral("Age");
    // Throws for text that is no plain number, so only the sign is left to check here.
    const double age = db::typedFigure(text, box);
    if (age < 0)
        throw db::Error(QStringLiteral("%1: \"%2\" is below 0.").arg(box, text.trimmed()));
    return db::figureValue(age);
}

int saveMember(const MemberRecord &r)
{
    db::Transaction transaction;
    // Locked before the rows are counted, so that the number still holds when the row goes in:
    // with 41 rows the new one gets 42.
    db::lockForNumbering(QStringLiteral("member_details"));
    const int sno =
        int(db::scalar(QStringLiteral("SELECT count(*) FROM member_details")).toLongLong()) + 1;
    db::Statement s(
        QStringLiteral("INSERT INTO member_details (sno, seat_sno, name, fh_name, "
                       "sex, age, cat_nm, caste, edu, income, ch_upto2, ch_edu_exp, "
                       "inc_src, pan_card, tax_due, prop_det, govt_due, crim_given, "
                       "crim_inv, affidavit, convicted, acquitted, case_pend, jailed, "
                       "yr) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    const auto answer = [&r](int i) {
        // An answer never given becomes a null of integer type.
        return r.answers.at(i) ? QVariant(*r.answers.at(i)) : QVariant(QMetaType(QMetaType::Int));
    };
    // The binds follow the column list of the INSERT one by one. inc_src stands between answers 1
    // and 2, which is why the answers are bound in two parts.
    s.bind(sno).bind(stored(r.seatSno)).bind(stored(r.name)).bind(stored(r.fhName));
    s.bind(stored(r.sex)).bind(r.age).bind(stored(r.catNm)).bind(stored(r.caste));
    s.bind(stored(r.edu)).bind(stored(r.income));
    s.bind(answer(0)).bind(answer(1)).bind(stored(r.incSrc));
    for (int i = 2; i < kAnswers; ++i)
        s.bind(answer(i));
    s.bind(stored(r.yr));
    s.exec();
    transaction.commit();
    return sno;
}

QString seatNumber(std::optional<int> dcd, std::optional<int> tcd, const QString &grampan,
                   const QString &wno)
{
    // Without both codes no seat can match, so the database is not asked.
    if (!dcd || !tcd)
        return QString();
    const QVariant sno = db::scalar(QStringLiteral("SELECT sno FROM seat_details WHERE dcd = ? "
                                                   "AND tcd = ? AND grampan = ? AND wno = ?"),
                                    {*dcd, *tcd, grampan, wno});
    return sno.isNull() ? QString() : sno.toString();
}

std::optional<int> casteCode(const QString &sjnm)
{
    const QVariant code =
        db::scalar(QStringLiteral("SELECT sjcd FROM s_jati WHERE sjnm = ?"), {sjnm});
    return code.isNull() ? std::nullopt : std::optional<int>(code.toInt());
}

QStringList postNames()
{
    return column(QStringLiteral("SELECT snm FROM seat ORDER BY scd"));
}

QStringList categoryRows()
{
    return column(QStringLiteral("SELECT jnm FROM jati"));
}

QStringList casteNames()
{
    return column(QStringLiteral("SELECT sjnm FROM s_jati ORDER BY sjcd"));
}

QStringList panchayatNames(int dcd, int tcd)
{
    return column(QStringLiteral("SELECT DISTINCT grampan FROM Grampan WHERE dcd = ? AND tcd = ? "
                                 "ORDER BY grampan"),
                  {dcd, tcd});
}

QList<QStringList> memberListRows()
{
    QList<QStringList> out;
    db::Statement s(QStringLiteral("SELECT * FROM Member_view"));
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList cells;
        cells.reserve(12);
        // Columns count from 0, so the view's first one is skipped. SELECT * makes the cells
        // depend on the column order of Member_view.
        for (int c = 1; c <= 12; ++c)
            cells << s.text(c);
        out << cells;
    }
    return out;
}

} // namespace seats_members
