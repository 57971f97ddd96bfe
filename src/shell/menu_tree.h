// The menu bar's three command menus and the empty Language menu, built at start-up.
#pragma once

#include <string>
#include <vector>

namespace support {
class MenuBar;
class SupportLibrary;
} // namespace support

namespace shell {

struct MenuTreeEntry {
    bool isMenu;
    const char* text; // UTF-8 here; stored as Latin-1
    int tag;
    int flags;
    int hotKey;
    int modifiers;
};

// The whole tree in building order; a menu entry starts a new menu on the bar.
const std::vector<MenuTreeEntry>& menuTree();

// Builds the bar from the tree; the Language menu comes last, created empty.
void buildMenuTree(support::MenuBar& menuBar);

} // namespace shell
