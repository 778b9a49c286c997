// The windows of returns 8, 8(1) and 8(2): counts of the candidates of one year's poll in one
// district, post by post (family and education, income and property, criminal record). One row
// per year, district and post; every figure must be a number. The report button hands the
// return to the print choice window in report mode.
#pragma once

#include "returns_4_10/returnentryform.h"

#include <vector>

namespace returns_4_10 {

class CandidateCountsForm : public ReturnEntryForm
{
    Q_OBJECT
public:
    // One figure box with its label; a heading without a box of its own stands on the row
    // above the label, or beside it at the left.
    struct Figure
    {
        const char *caption;
        const char *heading = nullptr;
        bool headingBeside = false;
        bool indented = false;
    };
    struct Layout
    {
        QString name; // window
        QString table;
        QString title;
        QString frameCaption;
        std::vector<Figure> figures;
    };
    explicit CandidateCountsForm(const Layout &layout);

    Q_INVOKABLE void Combo3_GotFocus(); // every post of seat
    Q_INVOKABLE void Text1_GotFocus();  // update mode: the stored row of year, district and post
    void Command2_Click() override;     // report mode, the print choice window

    forms::ComboBox *Combo3; // post
    const QList<forms::TextBox *> &figureBoxes() const { return m_boxes; }

protected:
    void resetBoxes() override;
    QVariantList keyValues() const override;
    QVariantList rowValues() const override;

private:
    Layout m_layout;
};

// The tables and their key (year, district, post).
returns_1_3::ReturnTable candidateCountsTable(const QString &name, int figures);

} // namespace returns_4_10
