// The window's menus and items, found by tag; options are check items.
#include "support/menu_bar.h"

#include "support/support_library.h"

namespace support {

// The text becomes entry 0, a top-level menu, and currentMenu points at it so that addItem has a
// parent from the start.
MenuBar::MenuBar(SupportLibrary& library, const std::string& text, int tag, int disabled,
                 int hotKey, int modifiers)
    : library_(library) {
    append(text, -1, true, tag, disabled != 0 ? kMenuDisabled : 0, hotKey, modifiers);
    currentMenu = 0;
}

// Adds the entry to the platform's model and records it in items and entries_ together, which
// keeps one position valid for both. parent is an index in the platform's model, not a position in
// items; the result is a position in items.
int MenuBar::append(const std::string& text, int parent, bool isMenu, int tag, int flags,
                    int hotKey, int modifiers) {
    platform::MenuEntry entry;
    entry.isMenu = isMenu;
    entry.text = text;
    entry.tag = tag;
    entry.parent = parent;
    entry.checkable = (flags & kMenuCheckItem) != 0;
    entry.checked = (flags & kMenuChecked) != 0;
    entry.disabled = (flags & kMenuDisabled) != 0;
    entry.hotKey = hotKey;
    entry.hotModifiers = modifiers;
    const int index = library_.platform().menu().add(entry);
    if (hotKey != 0) {
        // A hot key works exactly like choosing the entry.
        library_.platform().hotKeys().bind(
            hotKey, modifiers,
            platform::Event{platform::kEventMenuAction, &library_.platform().menu(), tag, 0, 0, 0});
    }
    items.push_back(index);
    entries_.push_back(Entry{tag, entry.checkable});
    return static_cast<int>(items.size()) - 1;
}

void MenuBar::addMenu(const std::string& text, int parent, int tag, int flags, int hotKey,
                      int modifiers) {
    // Callers count in positions of items, so the parent is translated here; at() throws for a
    // position that does not exist.
    const int parentIndex = parent < 0 ? -1 : items.at(parent);
    // Taken before append grows items, so it is the position the new menu is about to get: with 3
    // entries present, 3.
    currentMenu = static_cast<int>(items.size());
    append(text, parentIndex, true, tag, flags, hotKey, modifiers);
}

void MenuBar::addItem(const std::string& text, int tag, int flags, int hotKey, int modifiers) {
    append(text, items.at(currentMenu), false, tag, flags, hotKey, modifiers);
}

void MenuBar::refreshMenu() {
    library_.platform().backend().refreshMenu(library_.platform().menu());
}

int MenuBar::itemIndex(int tag) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].tag == tag) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int MenuBar::itemState(int tag) const {
    const int index = itemIndex(tag);
    if (index < 0) {
        return 0;
    }
    const platform::MenuEntry& entry = library_.platform().menu().entries().at(items[index]);
    return (entry.checked ? kItemChecked : 0) + (entry.disabled ? kItemDisabled : 0);
}

// Sets both states on every entry sharing the tag, so a bit left out is cleared. The flags are
// ItemState bits: 2 disables here, while addItem takes 4 for that.
void MenuBar::setItemState(int tag, int flags) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].tag == tag) {
            platform::MenuEntry& entry = library_.platform().menu().at(items[i]);
            entry.checked = (flags & kItemChecked) != 0;
            entry.disabled = (flags & kItemDisabled) != 0;
        }
    }
    refreshMenu();
}

// Changes the model only; refreshMenu is a separate call.
void MenuBar::setItemText(int index, const std::string& text) {
    library_.platform().menu().at(items.at(index)).text = text;
}

const std::string& MenuBar::itemText(int index) const {
    return library_.platform().menu().at(items.at(index)).text;
}

// Call it once per event: each call on a check item's command flips the mark again. With a shared
// tag, only the first entry decides and flips.
int MenuBar::pollCommand() {
    const platform::Event& event = library_.currentEvent();
    if (event.kind != platform::kEventMenuAction) {
        return 0;
    }
    const int index = itemIndex(event.data);
    if (index < 0) {
        return 0;
    }
    if (entries_[index].checkItem) {
        platform::MenuEntry& entry = library_.platform().menu().at(items[index]);
        entry.checked = !entry.checked;
        refreshMenu();
    }
    return event.data;
}

} // namespace support
