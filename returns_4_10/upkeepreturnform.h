// The windows of returns 9(1) and 9(2): the upkeep of poll material and of poll records, any
// number of rows per year and district (one per item or record) and nothing else to pick. In
// update mode Text1 gaining the focus shows the first stored row of the year and district, and
// the save replaces that row only; a year and district with no stored row get one added once
// the boxes were read for them.
#pragma once

#include "returns_4_10/returnentryform.h"

#include <vector>

namespace returns_4_10 {

class UpkeepReturnForm : public ReturnEntryForm
{
    Q_OBJECT
public:
    // One box of the lower frame with its label; a figure must hold a number.
    struct Box
    {
        const char *caption;
        const char *column;
        bool figure = false;
        bool multiLine = false;
        int height = 34;
    };
    struct Layout
    {
        QString name; // window and table
        QString title;
        QString frameCaption;
        std::vector<Box> boxes;
    };
    explicit UpkeepReturnForm(const Layout &layout);

    Q_INVOKABLE void Text1_GotFocus(); // update mode: the first stored row of the year and district

    const QList<forms::TextBox *> &textBoxes() const { return m_boxes; }
    // The stored row the update will replace (every column), empty when none is shown.
    const QVariantList &shownRow() const { return m_shown; }

protected:
    void resetBoxes() override;
    QVariantList keyValues() const override;
    QVariantList rowValues() const override;
    void showStoredRow(const QVariantList &row) override;
    void store(const QVariantList &values, bool replaceShown,
               returns_1_3::UpdateCheck *check) override;

private:
    Layout m_layout;
    QStringList m_columns;
    QVariantList m_shown;
};

} // namespace returns_4_10
