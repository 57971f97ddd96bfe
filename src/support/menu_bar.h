// The window's menus and items, found by tag; options are check items.
#pragma once

#include "platform/event.h"

#include <string>
#include <vector>

namespace support {

class SupportLibrary;

// Flags of addMenu / addItem.
enum MenuFlag : int {
    kMenuCheckItem = 1,
    kMenuChecked = 2,
    kMenuDisabled = 4,
};

// Bits of itemState / setItemState.
enum ItemState : int {
    kItemChecked = 1,
    kItemDisabled = 2,
};

class MenuBar {
  public:
    // The bar's first entry is a top-level menu; addItem adds to it until addMenu.
    MenuBar(SupportLibrary& library, const std::string& text, int tag, int disabled = 0,
            int hotKey = 0, int modifiers = 0);

    // parent -1 means the bar itself.
    void addMenu(const std::string& text, int parent, int tag, int flags, int hotKey = 0,
                 int modifiers = 0);
    void addItem(const std::string& text, int tag, int flags, int hotKey = 0, int modifiers = 0);
    void refreshMenu();
    // 1 if checked + 2 if disabled, for the first entry with the tag; 0 when there is none.
    int itemState(int tag) const;
    void setItemState(int tag, int flags);
    // Index in items of the first entry with the tag; -1 when there is none.
    int itemIndex(int tag) const;
    void setItemText(int index, const std::string& text);
    const std::string& itemText(int index) const;
    // The tag of the menu command in the current event; 0 when it is none.
    int pollCommand();

    // Indices into the platform's menu model, in creation order.
    std::vector<int> items;
    int currentMenu = 0;

    // What the bar keeps of each entry, beside items: the command it gives, and whether
    // choosing it flips its check mark.
    struct Entry {
        int tag = 0;
        bool checkItem = false;

        friend bool operator==(const Entry&, const Entry&) = default;
    };
    // One for each of items, in the same order.
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    int append(const std::string& text, int parent, bool isMenu, int tag, int flags, int hotKey,
               int modifiers);

    SupportLibrary& library_;
    std::vector<Entry> entries_;
};

} // namespace support
