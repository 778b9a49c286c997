#include "returns_4_10/bodyreturnform.h"

#include "platform/db/db.h"
#include "platform/forms/scaffold.h"
#include "returns_4_10/entryrules.h"

namespace returns_4_10 {

void BodyReturnForm::readCityFlag()
{
    city_flag = cityFlagFor(Combo4->text(), city_flag);
}

QString BodyReturnForm::savedCity() const
{
    return updateMode() ? cityFlagFor(Combo4->text(), QString()) : city_flag;
}

void BodyReturnForm::resetBoxes()
{
    forms::fillCombo(Combo4, bodyKinds());
    clearBoxes();
}

returns_1_3::ReturnTable personTable(const QString &name, const QString &nameColumn, int columns)
{
    return {name,
            {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("city"), nameColumn},
            columns};
}

PersonReturnForm::PersonReturnForm(const Layout &layout)
    : BodyReturnForm(layout.table.name, layout.table)
{
    setWindowTitle(layout.title);
    fmMain->setCaption(layout.frameCaption);
    const int buttons = 140 + layout.detailsHeight + 10;
    fmMain->setGeometry(0, 0, 900, buttons + 50);

    Combo4 = yearDistrictBodyChoices();

    auto *details = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    details->setGeometry(10, 140, 880, layout.detailsHeight);
    addDetailRows(details, layout.details, {14, 4, 330, 70, 350, 510, 10});
    storeBoxesFrom(3); // after sno, yr and dnm
    Combo3 = choiceBox(details, QStringLiteral("Combo3"));
    Combo3->setGeometry(m_boxes.first()->geometry());
    Combo3->hide();

    placeButtons(530, buttons);
    chainTabs({Combo1, Combo2, Combo4, Combo3});
    readsStoredRowIn(m_boxes.value(1));
    namesRowBy({Combo1, Combo2, Combo4, Combo3});
}

void PersonReturnForm::resetBoxes()
{
    BodyReturnForm::resetBoxes();
    // The name box keeps its place: only the body kind shows it or the name list again.
    Combo3->hide();
}

void PersonReturnForm::Combo4_GotFocus()
{
    placeNameEntry(Combo3, m_boxes.first());
}

void PersonReturnForm::Combo3_GotFocus()
{
    readCityFlag();
    fillGroupNames(Combo3, city_flag);
}

void PersonReturnForm::Text1_GotFocus()
{
    readCityFlag();
}

// The name picked goes into the hidden name box; where the name box itself stands, its name is
// the one read.
void PersonReturnForm::Text2_GotFocus()
{
    if (!updateMode())
        return;
    if (nameListInPlace())
        m_boxes.first()->setText(Combo3->text());
    loadStoredRow();
}

void PersonReturnForm::showStoredRow(const QVariantList &row)
{
    if (nameListInPlace())
        m_boxes.first()->setText(Combo3->text());
    for (qsizetype i = 1; i < m_boxes.size(); ++i)
        loadField(m_boxes[i], row.value(3 + i));
}

QList<QWidget *> PersonReturnForm::namingBoxes() const
{
    return {Combo1, Combo2, Combo4,
            nameListInPlace() ? static_cast<QWidget *>(Combo3) : m_boxes.first()};
}

void PersonReturnForm::loadGroupRow()
{
    if (!updateMode())
        return;
    const QVariantList group{Combo1->text(), Combo2->text(), savedCity()};
    if (const std::optional<QVariantList> &shown = m_read.shownKey();
        shown && shown->mid(0, 3) == group)
        return;
    const returns_1_3::ReturnTable groupTable{
        table().name,
        {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("city")},
        table().columns};
    returns_1_3::StoredRows rows;
    if (!m_read.read(
            group, [&] { return returns_1_3::storedReturns(groupTable, group); }, rows) ||
        rows.isEmpty())
        return;
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        loadField(m_boxes[i], rows.first().value(3 + i));
    // The rows shown are those of the person now on screen, as the group's read found them
    // (several are told).
    const QVariantList key = keyValues();
    returns_1_3::StoredRows person;
    for (const QVariantList &row : std::as_const(rows))
        if (db::sameStored(row.value(3), key.last()))
            person << row;
    m_read.readShown(key, person);
}

bool PersonReturnForm::nameListInPlace() const
{
    return updateMode() && !Combo3->isHidden();
}

// In update mode the person is the one the name list shows (the name box behind it is filled
// only when the details are entered), or, before the body kind put the list in place, the one
// the name box shows.
QString PersonReturnForm::personName() const
{
    return nameListInPlace() ? Combo3->text() : m_boxes.first()->text();
}

QVariantList PersonReturnForm::keyValues() const
{
    return {Combo1->text(), Combo2->text(), savedCity(), personName()};
}

QVariantList PersonReturnForm::rowValues() const
{
    QVariantList values{Combo1->text(), Combo2->text(), personName()};
    for (forms::TextBox *box : m_boxes.mid(1))
        values << box->text();
    values << savedCity();
    return values;
}

} // namespace returns_4_10
