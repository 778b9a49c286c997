/*
 * Drives a chain of combo boxes from one Cascade: load() fills the first box, a later box gaining
 * the focus goes through refill(), and Command1_Click() hands the texts to print(). Each of these
 * steps asks the virtual cascade() again, and a column's position in its list is also the index of
 * its box in m_order.
 */
#include "returns_print/cascadeform.h"

namespace returns_print {

CascadeForm::CascadeForm(const QString &name, const QString &caption, const QList<Box> &boxes,
                         std::optional<Cascade> fixed)
    : ChoiceForm(name, caption, boxes), m_fixed(std::move(fixed))
{
    for (const Box &b : boxes)
        m_order.append(box(QStringLiteral("Combo%1").arg(b.number)));
    for (int i = 1; i < int(m_order.size()); ++i)
        connect(m_order[i], &forms::ComboBox::GotFocus, this,
                [this, i] { forms::guard([&] { refill(i); }); });
}

bool CascadeForm::servesFlags() const
{
    return m_fixed || ChoiceForm::servesFlags();
}

void CascadeForm::load()
{
    if (const std::optional<Cascade> c = cascade(); c && !c->columns.isEmpty())
        fill(m_order.first(), QStringLiteral("Select distinct(%1) from %2 order by %1")
                                  .arg(c->columns.first(), c->table));
}

void CascadeForm::refill(int index)
{
    const std::optional<Cascade> c = cascade();
    if (!c || index >= c->columns.size())
        return;
    QStringList conditions;
    QVariantList texts;
    // For index 2 of the columns yr, dnm, tnm this gives "yr=? and dnm=?" and the texts of boxes 0
    // and 1, so the markers and the bound values stay in step.
    for (int i = 0; i < index; ++i) {
        conditions << c->columns[i] + QStringLiteral("=?");
        texts << m_order[i]->text();
    }
    fill(m_order[index],
         QStringLiteral("Select distinct(%1) from %2 where %3 order by %1")
             .arg(c->columns[index], c->table, conditions.join(QStringLiteral(" and "))),
         texts);
}

void CascadeForm::Command1_Click()
{
    const std::optional<Cascade> c = cascade();
    if (!c) {
        unload();
        return;
    }
    QStringList texts;
    // The column order is also the parameter order of the command, and a cascade may not have more
    // columns than the window has boxes.
    for (int i = 0; i < c->columns.size(); ++i)
        texts << m_order[i]->text();
    print(c->command, texts, c->report);
}

} // namespace returns_print
