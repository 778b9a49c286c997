// The returns 3(1) to 3(3) window: the polling-day figures of the three-tier panchayat polls,
// one row of Performa3 (body kind 'N') per year, district, block (and gram panchayat, in 3(1))
// and group of posts. The return (pcode "31", "32", "33") and the mode ("ad" entry, "up"
// update) are those of the window's load; the return decides which boxes show and are stored.
#pragma once

#include "returns_1_3/return3form.h"

#include <optional>

namespace returns_1_3 {

class Performa3 : public Return3Form
{
    Q_OBJECT
public:
    Performa3();

    void Form_Load() override;
    Q_INVOKABLE void Command6_Click();   // save
    Q_INVOKABLE void Combo1_GotFocus();  // update mode: the districts that hold rural return 3 rows
    Q_INVOKABLE void Combo2_GotFocus();  // the blocks of the district
    Q_INVOKABLE void Combo6_GotFocus();  // the gram panchayats of the block
    Q_INVOKABLE void Combo2_LostFocus(); // update mode, 3(2) and 3(3): loads the stored row
    Q_INVOKABLE void Combo6_LostFocus(); // update mode, 3(1): loads the stored row

    // The key of the row last loaded in update mode; none before a load and after a save.
    const std::optional<Return3Key> &loadedKey() const { return m_oldKey; }

protected:
    Return3Key storedKey() const override;

private:
    void applyLayout();
    void loadRow(const Return3Key &key);

    std::optional<Return3Key> m_oldKey;
};

} // namespace returns_1_3
