#include "returnform.h"

#include "backdrop.h"
#include "db.h"
#include "scaffold.h"
#include "globals.h"
#include "helpers.h"
#include "lookups.h"
#include "returnrules.h"

#include <QAbstractItemView>

namespace returns_1_3 {

namespace {
constexpr int kListWidth = 420; // open lists are wide enough to read long glyph texts
} // namespace

ReturnForm::ReturnForm(const QString &name) : Form(name)
{
    fmMain = new forms::Frame(this, QStringLiteral("fmMain"));
    fmMain->setFlat(true);
    Command6 = new forms::CommandButton(fmMain, QStringLiteral("Command6"), QStringLiteral("lso"));
    Command2 =
        new forms::CommandButton(fmMain, QStringLiteral("Command2"), QStringLiteral("fjiksVZ"));
    Command1 =
        new forms::CommandButton(fmMain, QStringLiteral("Command1"), QStringLiteral("Dykst"));
    for (forms::CommandButton *b : {Command6, Command2, Command1})
        b->setKrutiFont(true);
    on(Command1, &forms::CommandButton::Click, &ReturnForm::Command1_Click);
}

bool ReturnForm::servesFlags() const
{
    return m_fixed && m_update == (shell::mode == QLatin1String("up")) && m_pcode == shell::pcode;
}

void ReturnForm::fixVariant()
{
    if (m_fixed)
        return;
    m_fixed = true;
    m_update = shell::mode == QLatin1String("up");
    m_pcode = shell::pcode;
    m_mode = shell::mode;
}

void ReturnForm::Form_Resize()
{
    shell::fitform(this);
}

void ReturnForm::Form_Unload(int &)
{
    shell::first_show();
}

void ReturnForm::Command1_Click()
{
    unload();
    shell::first_show();
}

forms::Label *ReturnForm::label(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = new forms::Label(parent, name, caption);
    l->setKrutiFont(true);
    return l;
}

forms::ComboBox *ReturnForm::choiceBox(QWidget *parent, const QString &name)
{
    auto *c = new forms::ComboBox(parent, name, forms::ComboBox::DropdownList);
    c->setKrutiFont(true);
    c->view()->setMinimumWidth(kListWidth);
    return c;
}

void ReturnForm::fillYears(forms::ComboBox *box)
{
    forms::fillCombo(box, returnYears());
    box->setListIndex(0);
}

void ReturnForm::fillDistricts(forms::ComboBox *box)
{
    box->clear();
    forms::guard([&] { forms::fillCombo(box, geography::districtNames()); });
}

void ReturnForm::fillPosts(forms::ComboBox *box)
{
    box->clear();
    forms::guard([&] {
        forms::fillCombo(box, db::column(QStringLiteral("SELECT snm FROM seat ORDER BY scd")));
    });
}

void ReturnForm::refillBlocks(forms::ComboBox *block, const forms::ComboBox *district)
{
    block->clear();
    try {
        const std::optional<int> dcd = geography::districtCode(district->text());
        if (dcd)
            forms::fillCombo(block, geography::blockNames(*dcd));
    } catch (const db::Error &) {
    }
}

void ReturnForm::fillStoredValues(forms::ComboBox *box, const QString &sql,
                                  const QVariantList &values)
{
    box->clear();
    try {
        QStringList names;
        db::Statement s(sql);
        for (const QVariant &v : values)
            s.bind(v);
        for (s.exec(); !s.eof(); s.moveNext())
            names << s.text(0);
        forms::fillCombo(box, names);
    } catch (const db::Error &) {
    }
}

bool ReturnForm::saveReturn(const std::function<void()> &write, const QString &saved)
{
    try {
        write();
    } catch (const db::Error &e) {
        forms::MsgBox(QStringLiteral("Record not saved: ") + e.message());
        return false;
    }
    forms::MsgBox(saved);
    return true;
}

} // namespace returns_1_3

namespace returns_1_3 {

bool menuAsksUpdate()
{
    return shell::mode == QLatin1String("up");
}

void fillStoredColumnValues(forms::ComboBox *box, const QString &table, const QString &column,
                            const QStringList &where, const QVariantList &values, bool distinct)
{
    box->clear();
    try {
        forms::fillCombo(box, storedColumnValues(table, column, where, values, distinct));
    } catch (const db::Error &) {
    }
}

} // namespace returns_1_3
