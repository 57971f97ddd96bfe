// Tags of the menu commands and menus (the options 14 to 21 and 33 are OptionTag).
#pragma once

namespace game {

enum CommandTag : int {
    kCommandNewGame = 1,
    kCommandRestartLevel = 2,
    kCommandLoadLevelSet = 3,
    kCommandSaveLevelSet = 4,
    kCommandImportPod = 5,
    kCommandExportPod = 6,
    kCommandHighscores = 7,
    kCommandEditorMode = 8,
    kCommandClearBlocks = 9,
    kCommandFillBlocks = 10,
    kCommandRandomLevel = 11,
    kCommandResetHighscores = 12,
    kCommandStatistics = 13,
    kCommandKeyBindings = 22,
    kCommandScreenshot = 23,
    kCommandCanvas640 = 24,
    kCommandCanvas800 = 25,
    kCommandHelpKeys = 26,
    kCommandAbout = 27,
    kCommandZoomIn = 28,
    kCommandZoomOut = 29,
    kCommandZoomAuto = 30,
    kCommandFullScreen = 31,
    // The next move from the position in play, or that there is none.
    kCommandHint = 32,
    kCommandQuit = 255,
    kMenuGame = 50,
    kMenuEditor = 51,
    kMenuSettings = 52,
    kMenuHelp = 53,
    kFirstLanguageTag = 256,
};

} // namespace game
