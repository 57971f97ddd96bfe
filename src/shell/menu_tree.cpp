// The menu bar's three command menus and the empty Language menu, built at start-up.
#include "shell/menu_tree.h"

#include "game/command_tags.h"
#include "game/options.h"
#include "platform/event.h"
#include "platform/key_codes.h"
#include "support/latin1.h"
#include "support/menu_bar.h"

namespace shell {

using enum game::CommandTag;
using enum game::OptionTag;

namespace {

using platform::functionKey;
using platform::kModControl;
using platform::letterKey;
// The marks given here are only starting values: createMenu builds the options object on the menu
// bar, and a configuration read later can set the marks anew through setItemState.
constexpr int kCheckOn = support::kMenuCheckItem | support::kMenuChecked;
constexpr int kCheckOff = support::kMenuCheckItem;

// The leading true makes buildMenuTree open a new menu on the bar; the entries after it go into
// that menu until the next such entry.
MenuTreeEntry menu(const char* text, int tag) {
    return {true, text, tag, 0, 0, 0};
}
// A key of 0 stands for no hot key, as with "&Statistik", which can only be chosen from the menu.
MenuTreeEntry item(const char* text, int tag, int flags = 0, int key = 0, int mods = 0) {
    return {false, text, tag, flags, key, mods};
}
// A separator is an ordinary item with empty text and tag 0, the tag that Commands::dispatch
// ignores.
MenuTreeEntry separator() {
    return {false, "", 0, 0, 0, 0};
}

} // namespace

// The list is built on the first call and lives until the program ends, so the reference returned,
// and one to its front entry as createMenu keeps, stays valid. The order of entries is the order
// on the screen, and the tags tie items to commands and options.
const std::vector<MenuTreeEntry>& menuTree() {
    static const std::vector<MenuTreeEntry> tree = {
        menu("&Spiel", kMenuGame),
        item("&Neues Spiel starten", kCommandNewGame, 0, functionKey(1)),
        item("&Level neustarten", kCommandRestartLevel, 0, functionKey(2)),
        item("&Tipp", kCommandHint, 0, letterKey('H'), kModControl),
        separator(),
        item("Level &Laden", kCommandLoadLevelSet, 0, functionKey(8)),
        item("Level &Speichern", kCommandSaveLevelSet, 0, functionKey(5)),
        item("Pod-Level &Importieren", kCommandImportPod, 0, functionKey(7)),
        item("Pod-Level &Exportieren", kCommandExportPod, 0, functionKey(6)),
        separator(),
        item("&Highscore-Tabelle anzeigen", kCommandHighscores, 0, functionKey(3)),
        separator(),
        item("&Beenden", kCommandQuit, 0, platform::kKeyEscape),

        menu("E&ditor", kMenuEditor),
        item("&Editor Modus", kCommandEditorMode, kCheckOff, functionKey(4)),
        separator(),
        item("&Alle Blöcke löschen", kCommandClearBlocks, 0, letterKey('D'), kModControl),
        item("&Füllen mit aktuellem Block", kCommandFillBlocks, 0, letterKey('F'), kModControl),
        item("&Zufalls-Level generieren", kCommandRandomLevel, 0, letterKey('R'), kModControl),
        separator(),
        item("&Highscore zurücksetzen", kCommandResetHighscores),
        separator(),
        item("&Statistik", kCommandStatistics),

        menu("&Einstellungen", kMenuSettings),
        item("&Level kann nur auf einem roten Block beendet werden", kOptionFinishOnRedBlock,
             kCheckOn),
        item("Level ist lösbar wenn zusätzlich alle &Teleporter benutzt wurden",
             kOptionTeleportersCount, kCheckOn),
        item("Am &Deathpoint anfangen", kOptionStartAtDeathPoint, kCheckOff, functionKey(10)),
        item("&Pause bei Level-Start", kOptionPauseAtLevelStart, kCheckOff, letterKey('P'),
             kModControl),
        separator(),
        item("Sou&nd", kOptionSound, kCheckOn, letterKey('N'), kModControl),
        item("&Maussteuerung zulassen", kOptionMouseSteering, kCheckOff, letterKey('M'),
             kModControl),
        item("Warnung bei Sa&ckgassen", kOptionWarnAtDeadEnds, kCheckOff, letterKey('E'),
             kModControl),
        item("&Warnung anzeigen beim Level entfernen", kOptionWarnOnLevelRemove, kCheckOn),
        item("&Warnung wenn aktuelles Spiel beendet wird", kOptionWarnOnEndGame, kCheckOn),
        separator(),
        item("&Tastaturbelegung", kCommandKeyBindings, 0, letterKey('K'), kModControl),
        item("&Screenshot", kCommandScreenshot, 0, letterKey('O'), kModControl),
        item("&Fenstergröße auf 640x480 setzen", kCommandCanvas640, 0, functionKey(11)),
        item("&Fenstergröße auf 800x600 setzen", kCommandCanvas800, 0, functionKey(12)),
        separator(),
        item("&Vergrößern", kCommandZoomIn, 0, platform::kKeyEquals, kModControl),
        item("V&erkleinern", kCommandZoomOut, 0, platform::kKeyMinus, kModControl),
        item("&Automatische Größe", kCommandZoomAuto, 0, '0', kModControl),
        item("V&ollbild", kCommandFullScreen, kCheckOff, platform::kKeyEnter, platform::kModAlt),

        menu("&Language", 0),
    };
    return tree;
}

// The bar must have been constructed with the text and tag of entry 0. createMenu passes that text
// on unconverted, which works because "&Spiel" is plain ASCII and reads the same in UTF-8 and
// Latin-1.
void buildMenuTree(support::MenuBar& menuBar) {
    // The bar was created with the first menu; the rest follow in order.
    const auto& tree = menuTree();
    // Starting at 0 would put the first menu on the bar twice.
    for (std::size_t i = 1; i < tree.size(); ++i) {
        const MenuTreeEntry& entry = tree[i];
        // The conversion turns each two-byte umlaut into one byte: "Blöcke" takes 7 bytes in UTF-8
        // and 6 in Latin-1.
        const std::string text = support::latin1FromUtf8(entry.text);
        if (entry.isMenu) {
            menuBar.addMenu(text, -1, entry.tag, entry.flags, entry.hotKey, entry.modifiers);
        } else {
            // The call names no menu, so an item's place follows from the order of the calls
            // alone.
            menuBar.addItem(text, entry.tag, entry.flags, entry.hotKey, entry.modifiers);
        }
    }
    // One refresh after the loop covers all entries added.
    menuBar.refreshMenu();
}

} // namespace shell
