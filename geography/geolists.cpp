/*
 * Turns the name in a choice box into its code through one shared routine, which, like the check
 * of typed names, answers a refusal with a message and the focus on the box, so the caller only
 * has to stop.
 */
#include "geography/geolists.h"

#include "geography/lookups.h"

namespace geography {

namespace {

// The look-up behind code has already run when this is entered, even for an empty box. The blank
// test therefore comes first, so that an empty box gets the blank message and not notFound.
std::optional<int> chosen(forms::ComboBox *box, std::optional<int> code, const QString &unit,
                          const QString &notFound)
{
    if (box->text().trimmed().isEmpty()) {
        forms::MsgBox(unit + QStringLiteral(" Can't be blank"));
        box->setFocus();
        return std::nullopt;
    }
    if (!code) {
        forms::MsgBox(notFound);
        box->setFocus();
    }
    return code;
}

} // namespace

std::optional<int> chosenDistrictCode(forms::ComboBox *box)
{
    return chosen(box, districtCode(box->text()), QStringLiteral("District"),
                  QStringLiteral("District not found: choose a district from the list"));
}

std::optional<int> chosenBlockCode(forms::ComboBox *box, int dcd)
{
    return chosen(box, blockCode(dcd, box->text()), QStringLiteral("Block"),
                  QStringLiteral("Block not found: choose a block of the district from the list"));
}

std::optional<int> chosenUrbanTahsilCode(forms::ComboBox *box, int dcd)
{
    return chosen(
        box, urbanTahsilCode(dcd, box->text()), QStringLiteral("Tahsil"),
        QStringLiteral("Tahsil not found: choose a tahsil of the district from the list"));
}

bool nameGiven(forms::TextBox *box, const QString &blankMessage)
{
    if (!box->text().trimmed().isEmpty())
        return true;
    forms::MsgBox(blankMessage);
    box->setFocus();
    return false;
}

} // namespace geography
