/*
 * Turns the texts of the declaration's pages into rows of the nomination tables, tied together by
 * nom_id. The first page's save makes the number and returns it; the saves of the other two pages
 * take it as an argument. withKey and rowValues build the column names and the values side by
 * side, and insertRow joins them into one statement. Short or missing input is padded with empty
 * texts, so a table gets the same number of rows however little was filled in.
 */
#include "seats_members/declaration.h"

#include "platform/db/db.h"

namespace seats_members {

namespace {

// One row into table: the columns named, the values bound in that order.
void insertRow(const QString &table, const QStringList &columns, const QVariantList &values)
{
    // Names and values are matched by position alone, so withKey's flag and rowValues' row number
    // must agree: the flag true with row number 0 would leave one value too few.
    Q_ASSERT(columns.size() == values.size());
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    // For NOM5A this gives INSERT INTO NOM5A (nom_id,sno,inst_addr,amt_due) VALUES (?,?,?,?).
    // Table and column names go into the text itself, so they must be fixed names, not typed
    // input.
    db::Statement s(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QVariant &v : values)
        s.bind(v);
    s.exec();
}

// The declaration's number, optionally a row number, then the texts (a missing text is stored
// empty, never null).
QVariantList rowValues(const QString &nomId, int sno, const QStringList &texts, int count)
{
    QVariantList values{nomId};
    // Row numbers start at 1, so 0 means that the table has no sno column.
    if (sno > 0)
        values << sno;
    // With sno 3, count 2 and the single text "A" the values are nomId, 3, "A", "". Texts beyond
    // count are dropped.
    for (int i = 0; i < count; ++i)
        values << (i < texts.size() && !texts.at(i).isNull() ? texts.at(i) : QStringLiteral(""));
    return values;
}

// The key columns must come first and in the order rowValues puts their values.
QStringList withKey(const QStringList &columns, bool sno)
{
    QStringList all{QStringLiteral("nom_id")};
    if (sno)
        all << QStringLiteral("sno");
    return all + columns;
}

// Rows numbered 1 to rows.size() (missing rows stored empty up to count).
void insertNumbered(const QString &table, const QStringList &columns, const QString &nomId,
                    const QList<QStringList> &rows, int count)
{
    const QStringList all = withKey(columns, true);
    for (int i = 0; i < count; ++i)
        insertRow(table, all,
                  rowValues(nomId, i + 1, i < rows.size() ? rows.at(i) : QStringList(),
                            int(columns.size())));
}

} // namespace

const QStringList kCandidateColumns = {QStringLiteral("const_nm"), QStringLiteral("house_nm"),
                                       QStringLiteral("cand_nm"), QStringLiteral("rel_nm"),
                                       QStringLiteral("res_addr")};
const QStringList kConvictionColumns = {QStringLiteral("case_no"), QStringLiteral("sec_off"),
                                        QStringLiteral("conv_dt"), QStringLiteral("court_nm"),
                                        QStringLiteral("punish"),  QStringLiteral("appeal")};
// The order differs from table to table: case_no comes first for convictions, second here and
// third for pending cases. The page's texts must follow the list of their own table.
const QStringList kAcquittalColumns = {QStringLiteral("sec_chg"), QStringLiteral("case_no"),
                                       QStringLiteral("court_nm"), QStringLiteral("acq_dt"),
                                       QStringLiteral("appeal")};
const QStringList kPendingColumns = {QStringLiteral("sec_chg"), QStringLiteral("court_nm"),
                                     QStringLiteral("case_no"), QStringLiteral("order_dt"),
                                     QStringLiteral("appeal")};
const QStringList kValueColumns = {QStringLiteral("self_val"), QStringLiteral("spouse_val"),
                                   QStringLiteral("dep1_val"), QStringLiteral("dep2_val"),
                                   QStringLiteral("dep3_val")};
const QStringList kLoanColumns = {QStringLiteral("inst_addr"), QStringLiteral("amt_due")};
const QStringList kTaxColumns = {QStringLiteral("assess_det"), QStringLiteral("amt_due")};
const QStringList kEducationColumns = {QStringLiteral("qual"), QStringLiteral("inst_nm"),
                                       QStringLiteral("pass_yr"), QStringLiteral("course_det"),
                                       QStringLiteral("remarks")};

QString nextDeclarationNumber()
{
    // The numbers are compared as integers: as texts "9" ranks above "10", and 10 would be given
    // out twice.
    const QVariant largest =
        db::scalar(QStringLiteral("SELECT MAX(CAST(nom_id AS INTEGER)) FROM NOMINATION"));
    // MAX over an empty table is null, which starts the numbering at 1.
    return QString::number(largest.isNull() ? 1 : largest.toLongLong() + 1);
}

QString saveDeclarationFirstPage(const DeclarationFirstPage &page)
{
    db::Transaction t;
    // Must come before the largest number is read and in the same transaction as the inserts;
    // otherwise two saves at once could arrive at the same number.
    db::lockForNumbering(QStringLiteral("NOMINATION"));
    const QString nomId = nextDeclarationNumber();
    const auto insert = [&](const QString &table, const QStringList &columns,
                            const QStringList &texts) {
        // One row per declaration in these tables, hence no sno.
        insertRow(table, withKey(columns, false), rowValues(nomId, 0, texts, int(columns.size())));
    };
    insert(QStringLiteral("NOMINATION"), kCandidateColumns, page.candidate);
    insert(QStringLiteral("NOM1"), kConvictionColumns, page.conviction);
    insert(QStringLiteral("NOM2"), kAcquittalColumns, page.acquittal);
    insert(QStringLiteral("NOM3"), kPendingColumns, page.pending);
    t.commit();
    return nomId;
}

void saveDeclarationAssets(const QString &nomId, const DeclarationAssets &page)
{
    db::Transaction t;
    insertNumbered(QStringLiteral("NOM4A"), kValueColumns, nomId, page.movable, kMovableRows);
    // Row by row across the four kinds, as the page lists them.
    for (int row = 0; row < kImmovableRows; ++row) {
        for (int kind = 0; kind < kImmovableKinds; ++kind) {
            // A kind the page left out still gets its four rows, all with empty texts.
            const QList<QStringList> rows =
                kind < page.immovable.size() ? page.immovable.at(kind) : QList<QStringList>();
            // Row 0 goes to NOM4B1 up to NOM4B4 with sno 1, then row 1 to the same four tables
            // with sno 2, 16 inserts in all.
            insertRow(QStringLiteral("NOM4B%1").arg(kind + 1), withKey(kValueColumns, true),
                      rowValues(nomId, row + 1, row < rows.size() ? rows.at(row) : QStringList(),
                                int(kValueColumns.size())));
        }
    }
    insertRow(QStringLiteral("NOM4B5"), withKey(kValueColumns, false),
              rowValues(nomId, 0, page.otherImmovable, int(kValueColumns.size())));
    t.commit();
}

void saveDeclarationLiabilities(const QString &nomId, const DeclarationLiabilities &page)
{
    db::Transaction t;
    // Without the delete a second save would add another set of rows with the same sno values. It
    // shares the transaction with the inserts, so the old rows go only when the new ones are in.
    for (const char *table : {"NOM5A", "NOM5B", "NOM6"})
        db::execute(QStringLiteral("DELETE FROM %1 WHERE nom_id = ?").arg(QLatin1String(table)),
                    {nomId});
    insertNumbered(QStringLiteral("NOM5A"), kLoanColumns, nomId, page.loans, kLoanRows);
    insertNumbered(QStringLiteral("NOM5B"), kTaxColumns, nomId, page.taxes, kTaxRows);
    insertNumbered(QStringLiteral("NOM6"), kEducationColumns, nomId, page.education,
                   kEducationRows);
    t.commit();
}

} // namespace seats_members
