#include "returns_4_10/bodyreturnform.h"

#include "platform/forms/scaffold.h"
#include "returns_4_10/entryrules.h"

namespace returns_4_10 {

void BodyReturnForm::readCityFlag()
{
    city_flag = cityFlagFor(Combo4->text(), city_flag);
}

QString BodyReturnForm::savedCity() const
{
    return updateMode() ? cityFlagFor(Combo4->text(), city_flag) : city_flag;
}

void BodyReturnForm::resetBoxes()
{
    forms::fillCombo(Combo4, bodyKinds());
    clearBoxes();
}

void BodyReturnForm::loadGroupRow()
{
    if (!updateMode())
        return;
    const returns_1_3::ReturnTable group{
        table().name,
        {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("city")},
        table().columns};
    const QVariantList groupKey{Combo1->text(), Combo2->text(), city_flag};
    QVariantList row;
    if (!m_read.read(
            groupKey, [&] { return returns_1_3::storedReturn(group, groupKey); }, row))
        return;
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        loadField(m_boxes[i], row.value(3 + i));
    m_read.nowFor(keyValues());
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

void PersonReturnForm::Text2_GotFocus()
{
    if (!updateMode())
        return;
    m_boxes.first()->setText(Combo3->text());
    QVariantList row;
    if (!readStoredRow(row) || row.isEmpty())
        return;
    for (qsizetype i = 1; i < m_boxes.size(); ++i)
        loadField(m_boxes[i], row.value(3 + i));
}

// In update mode the person is the one the name list shows (the name box behind it is filled
// only when the details are entered).
QString PersonReturnForm::personName() const
{
    return updateMode() ? Combo3->text() : m_boxes.first()->text();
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
