#include "returnentryform.h"

#include "backdrop.h"
#include "db.h"
#include "entryrules.h"
#include "filters.h"
#include "scaffold.h"
#include "globals.h"
#include "helpers.h"
#include "lookups.h"
#include "registry.h"

#include <QAbstractItemView>

namespace returns_4_10 {

namespace {
constexpr int kListWidth = 420; // open lists are wide enough to read long glyph texts
} // namespace

ReturnEntryForm::ReturnEntryForm(const QString &name, const returns_1_3::ReturnTable &table)
    : Form(name), m_table(table)
{
    fmMain = new forms::Frame(this, QStringLiteral("fmMain"));
    fmMain->setKrutiFont(true);
    Combo1 = choiceBox(fmMain, QStringLiteral("Combo1"));
    Combo2 = choiceBox(fmMain, QStringLiteral("Combo2"));
    Command6 = new forms::CommandButton(fmMain, QStringLiteral("Command6"), QStringLiteral("lso"));
    Command2 =
        new forms::CommandButton(fmMain, QStringLiteral("Command2"), QStringLiteral("fjiksVZ"));
    Command1 =
        new forms::CommandButton(fmMain, QStringLiteral("Command1"), QStringLiteral("Dykst"));
    for (forms::CommandButton *b : {Command6, Command2, Command1})
        b->setKrutiFont(true);
    on(Combo2, &forms::ComboBox::GotFocus, &ReturnEntryForm::Combo2_GotFocus);
    on(Command6, &forms::CommandButton::Click, &ReturnEntryForm::Command6_Click);
    on(Command2, &forms::CommandButton::Click, &ReturnEntryForm::Command2_Click);
    on(Command1, &forms::CommandButton::Click, &ReturnEntryForm::Command1_Click);
}

bool ReturnEntryForm::servesFlags() const
{
    return m_fixed && m_update == (shell::mode == QLatin1String("up"));
}

void ReturnEntryForm::Form_Load()
{
    // The mode is read on the first load only: the reset after a save keeps it, so that the
    // lists and the saves of one opening always agree.
    if (!m_fixed) {
        m_fixed = true;
        m_update = shell::mode == QLatin1String("up");
    }
    db::connect();
    forms::fillCombo(Combo1, returns_1_3::returnYears());
    Combo2->clear();
    resetBoxes();
}

void ReturnEntryForm::Form_Resize()
{
    shell::fitform(this);
}

void ReturnEntryForm::Form_Unload(int &)
{
    shell::first_show();
}

void ReturnEntryForm::Combo2_GotFocus()
{
    Combo2->clear();
    try {
        forms::fillCombo(Combo2, m_update ? storedValues(QStringLiteral("dnm"), false)
                                              : geography::districtNames());
    } catch (const db::Error &) {
        // A list that cannot be read stays empty; a message here would take the focus away.
    }
}

void ReturnEntryForm::Command6_Click()
{
    try {
        const QVariantList values = rowValues();
        if (shortSerial())
            checkShortSerial(m_table.name);
        store(values);
    } catch (const db::Error &e) {
        forms::MsgBox(QStringLiteral("Record not saved: ") + e.message());
        return;
    }
    forms::MsgBox(m_update ? QStringLiteral("Record Update") : QStringLiteral("Record Saved"));
    afterSave();
}

void ReturnEntryForm::store(const QVariantList &values)
{
    returns_1_3::storeReturn(m_table, keyValues(), values, m_update);
}

void ReturnEntryForm::Command2_Click()
{
    shell::pcode = reportCode();
    shell::showWindow(reportWindow());
}

void ReturnEntryForm::Command1_Click()
{
    unload();
    shell::first_show();
}

forms::Label *ReturnEntryForm::label(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = new forms::Label(parent, name, caption);
    l->setKrutiFont(true);
    return l;
}

forms::ComboBox *ReturnEntryForm::choiceBox(QWidget *parent, const QString &name)
{
    auto *c = new forms::ComboBox(parent, name, forms::ComboBox::DropdownList);
    c->setKrutiFont(true);
    c->view()->setMinimumWidth(kListWidth);
    return c;
}

void ReturnEntryForm::filterApostrophes(forms::TextBox *box)
{
    connect(box, &forms::TextBox::LostFocus, box,
            [box] { box->setText(shell::openingQuotes(box->text())); });
}

QStringList ReturnEntryForm::storedValues(const QString &column, bool ofDistrict) const
{
    // Column and table names are fixed by the program; the values are bound.
    db::Statement s(QStringLiteral("SELECT DISTINCT ") + column + QStringLiteral(" FROM ") +
                    m_table.name + QStringLiteral(" WHERE yr = ?") +
                    (ofDistrict ? QStringLiteral(" AND dnm = ?") : QString()));
    s.bind(Combo1->text());
    if (ofDistrict)
        s.bind(Combo2->text());
    QStringList out;
    for (s.exec(); !s.eof(); s.moveNext())
        out << s.text(0);
    return out;
}

void ReturnEntryForm::placeNameEntry(forms::ComboBox *names, forms::TextBox *nameBox)
{
    names->setVisible(m_update);
    nameBox->setVisible(!m_update);
}

void ReturnEntryForm::fillGroupNames(forms::ComboBox *names, const QString &city) const
{
    names->clear();
    try {
        // Column and table names are fixed by the program; the values are bound.
        db::Statement s(QStringLiteral("SELECT ") + m_table.keyColumns.last() +
                            QStringLiteral(" FROM ") + m_table.name +
                            QStringLiteral(" WHERE yr = ? AND dnm = ? AND city = ? ORDER BY sno"),
                        {Combo1->text(), Combo2->text(), city});
        for (s.exec(); !s.eof(); s.moveNext())
            names->addItem(s.text(0));
    } catch (const db::Error &) {
        // A message here would take the focus away.
    }
}

QVariantList ReturnEntryForm::storedRow() const
{
    return returns_1_3::storedReturn(m_table, keyValues());
}

void ReturnEntryForm::loadField(forms::TextBox *box, const QVariant &field)
{
    if (field.isNull())
        return;
    box->setText(field.typeId() == QMetaType::Double ? db::numText(field.toDouble())
                                                     : field.toString());
}

} // namespace returns_4_10
