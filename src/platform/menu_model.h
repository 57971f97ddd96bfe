// The menu bar's menus and items as data; backends mirror it, tests read it.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct MenuEntry {
    bool isMenu = false;
    std::string text; // "&" marks the mnemonic; an item with empty text is a separator
    int tag = 0;
    int parent = -1; // index of the menu it belongs to; -1 for the bar itself
    bool checkable = false;
    bool checked = false;
    bool disabled = false;
    int hotKey = 0; // virtual key code, 0 for none
    int hotModifiers = 0;

    bool separator() const { return !isMenu && text.empty(); }
};

class MenuModel {
  public:
    int add(const MenuEntry& entry);
    int size() const { return static_cast<int>(entries_.size()); }
    const MenuEntry& at(int index) const { return entries_.at(index); }
    MenuEntry& at(int index) {
        ++version_;
        return entries_.at(index);
    }
    const std::vector<MenuEntry>& entries() const { return entries_; }
    // Rises with every change, so a backend can skip rebuilding an unchanged bar.
    int version() const { return version_; }

  private:
    std::vector<MenuEntry> entries_;
    int version_ = 0;
};

// The text a menu shows for a hot key, such as "Ctrl+F" or "F1".
std::string hotKeyLabel(int key, int modifiers);

} // namespace platform
