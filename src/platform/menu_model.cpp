// The menu bar's menus and items as data; backends mirror it, tests read it.
#include "platform/menu_model.h"

#include "platform/event.h"
#include "platform/key_codes.h"

namespace platform {

int MenuModel::add(const MenuEntry& entry) {
    entries_.push_back(entry);
    ++version_;
    return size() - 1;
}

namespace {

// Appends rather than prepends: GCC 12 reports a false overlap (-Wrestrict) for a literal
// put in front of a temporary string.
std::string numbered(const char* prefix, int number) {
    std::string name = prefix;
    name += std::to_string(number);
    return name;
}

std::string keyName(int key) {
    if (key >= kKeyF1 && key < kKeyF1 + 24) {
        return numbered("F", key - kKeyF1 + 1);
    }
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return std::string(1, static_cast<char>(key));
    }
    switch (key) {
    case kKeyEscape:
        return "Esc";
    case kKeyEnter:
        return "Enter";
    case kKeySpace:
        return "Space";
    case kKeyDelete:
        return "Del";
    case kKeyInsert:
        return "Ins";
    case kKeyHome:
        return "Home";
    case kKeyEnd:
        return "End";
    case kKeyPageUp:
        return "PgUp";
    case kKeyPageDown:
        return "PgDown";
    case kKeyPause:
        return "Pause";
    default:
        return numbered("#", key);
    }
}

} // namespace

std::string hotKeyLabel(int key, int modifiers) {
    if (key == 0) {
        return {};
    }
    std::string label;
    if (modifiers & kModControl) {
        label += "Ctrl+";
    }
    if (modifiers & kModAlt) {
        label += "Alt+";
    }
    if (modifiers & kModShift) {
        label += "Shift+";
    }
    if (modifiers & kModSystem) {
        label += "Meta+";
    }
    return label + keyName(key);
}

} // namespace platform
