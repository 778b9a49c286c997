// The main window's menu as data: every item in its stored order, with its depth, caption,
// the window it shows and the hand-over flags it sets.
#pragma once

namespace shell {

struct MenuEntry
{
    int depth;                  // 0 top-level menu, 1 and 2 nested
    const char *name;           // objectName of the action
    const char *caption;        // "&" marks the access key, "&&" shows one "&"
    const char *target;         // window name; nullptr for a submenu; "help:..." or "exit"
    const char *mode = nullptr; // flags the item sets (nullptr: leaves the flag as it is)
    const char *pcode = nullptr;
    const char *revTypeGram = nullptr;
    const char *revType = nullptr;
    bool keepsFirst = false; // leaves the backdrop visible
};

extern const MenuEntry kMenu[];
extern const int kMenuSize;

} // namespace shell
