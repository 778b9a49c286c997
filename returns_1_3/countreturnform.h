// The window of the nomination returns that count posts and papers by reserved category: year,
// purpose, district and post, twelve counts of which three are computed totals. NOM_PAPER and
// Per11 are this window with their own table, key and purpose item.
#pragma once

#include "returns_1_3/figuresread.h"
#include "returns_1_3/returnform.h"
#include "returns_1_3/returnrules.h"

#include <array>

namespace returns_1_3 {

class CountReturnForm : public ReturnForm
{
    Q_OBJECT
public:
    // purposeItem: the one purpose item the window offers for its pcode ("" for none).
    CountReturnForm(const QString &name, const ReturnTable &table,
                    QString (*purposeItem)(const QString &pcode));

    void Form_Load() override;
    Q_INVOKABLE void Combo6_LostFocus(); // update mode: loads the stored row of the key
    Q_INVOKABLE void Command6_Click();   // save

    // The computed boxes: Text9 = 2+4+6+8, Text10 = 3+5+7+9, Text12 = 10+11.
    void recomputeText9();
    void recomputeText10();
    void recomputeText12();

    forms::Frame *Frame1;
    forms::Label *Label17;                       // year
    forms::Label *Label2;                        // purpose
    forms::Label *Label14;                       // district
    forms::Label *Label1;                        // post
    forms::ComboBox *Combo4;                     // year
    forms::ComboBox *Combo3;                     // purpose
    forms::ComboBox *Combo1;                     // district
    forms::ComboBox *Combo6;                     // post
    forms::ComboBox *Combo2 = nullptr;           // block, in the windows that have one
    std::array<forms::TextBox *, 12> Text{};     // Text1 to Text12 at 0 to 11
    std::array<forms::Label *, 12> CountLabel{}; // their labels

protected:
    // The box of the stored third column (after sno and the district), the second of the key.
    virtual forms::ComboBox *thirdBox() const = 0;
    // The choice boxes that name a stored row, in Tab order.
    virtual QList<QWidget *> namingBoxes() const = 0;
    // A pair of a label and a box on row `row` of the count grid, left or right column.
    static void place(QWidget *label, QWidget *box, int row, bool right);

private:
    // The key of the boxes: year, third column, post, district.
    QVariantList keyValues() const;
    // The stored counts into the boxes, each total after its terms.
    void showCounts(const QVariantList &row);

    ReturnTable m_table;
    QString (*m_purposeItem)(const QString &pcode);
    FiguresRead m_read; // update mode: the choice the counts were read for
};

} // namespace returns_1_3
