// The texts the game shows: the 37 of the table, by index, and the others, by name; the chosen
// language of the language file fills them.
#pragma once

#include <array>
#include <string>

namespace game {

constexpr int kTextCount = 37;

// Latin-1 strings; "~n" is already a line feed in the texts that break lines.
using TextTable = std::array<std::string, kTextCount>;

// Where each text stands in the table, in the language file's order.
enum TextIndex : int {
    kTextImportTitle = 0,
    kTextImportFilter = 1,
    kTextExportTitle = 2,
    kTextExportFilter = 3,
    kTextLoadTitle = 4,
    kTextLoadFilter = 5,
    kTextSaveTitle = 6,
    kTextSaveFilter = 7,
    kTextResetHighscoresQuestion = 8,
    kTextPathNotice = 9,
    kTextGameOver = 10,
    kTextPause = 11,
    kTextScore = 12,
    // The status line's label, also the statistics box's.
    kTextLevel = 13,
    kTextTime = 14,
    kTextFooterLeft = 15,
    kTextFooterMiddle = 16,
    kTextFooterRight = 17,
    kTextHighscoreHeading = 18,
    kTextLastScore = 19,
    kTextRemoveWarning = 20,
    kTextClipboard = 21,
    kTextStatistics = 22,
    kTextLap = 23,
    kTextExportMarkQuestion = 24,
    kTextModified = 25,
    kTextEndGameQuestion = 26,
    kTextFillQuestion = 27,
    kTextClearQuestion = 28,
    kTextKeyBindingsHeading = 29,
    kTextKeyBindingsPrompt = 30,
    // The four movement actions, in the order left, right, up, down.
    kTextMoveLeft = 31,
    kTextMoveRight = 32,
    kTextMoveUp = 33,
    kTextMoveDown = 34,
    kTextArrowWord = 35,
    kTextKeypadWord = 36,
};

// Texts a language section may add after the table, by name; a section without one keeps
// the program's own.
enum class OptionalText : int {
    // The "&Tastaturbelegung" item of the settings menu.
    KeyBindingsItem,
    // A file that could not be written; "%1" stands for its path.
    WriteFailed,
    // A file name chosen in a requester that the program cannot keep exactly.
    UnusableName,
    // A file named on the command line or dropped that could not be read; "%1" its path.
    ReadFailed,
    // The question before a dropped or named file replaces an edited set not yet saved.
    DiscardChanges,
    // The Help menu, its two items and the About box ("%1" the version).
    HelpMenu,
    HelpKeysItem,
    AboutItem,
    AboutText,
    // "F9 shows the keys", in the title's footer, and how the sheet is closed.
    HelpHint,
    HelpClose,
    // The help sheets: lines "#heading" or "keys|what they do". The common one follows
    // every screen's own.
    HelpCommon,
    HelpTitle,
    HelpPlay,
    HelpEditor,
    HelpHighscores,
    HelpKeyBindings,
    // The editor's check of the working level: running, and its three answers.
    CheckRunning,
    CheckSolved,
    CheckUnsolvable,
    CheckUndecided,
    CheckShowing,
    // The configuration could not be written at exit ("%1" its path): OK tries again,
    // Cancel leaves without saving.
    ConfigurationNotSaved,
    // A highscore table not written into its level-set file ("%1"), since the file holds
    // other levels now.
    TableNotWritten,
    // A language section cut short: "%1" the file, "%2" the language, "%3" the line.
    LanguageBroken,
    // The settings menu's zoom and full-screen items.
    ZoomInItem,
    ZoomOutItem,
    ZoomAutoItem,
    FullScreenItem,
    // The game menu's hint item and the settings menu's dead-end warning.
    HintItem,
    WarnDeadEndsItem,
    // The solver proved the level lost from here: with the undo still at hand, and without.
    NoWayOutUndo,
    NoWayOut,
    // The hint's search ran out of its budget.
    NoHintFound,
    // The status line's mark of a game with hints or warnings.
    AssistedMark,
    // Below the high score table when an assisted game's score would have entered it.
    AssistedNoHighscore,
};
constexpr int kOptionalTextCount = 36;

// The texts of the current language, the table and the others, filled together whenever a
// language is applied; every screen reads them here.
struct Texts {
    TextTable table;
    std::array<std::string, kOptionalTextCount> optional;

    const std::string& operator[](int index) const {
        return table[static_cast<std::size_t>(index)];
    }
    const std::string& operator[](OptionalText entry) const {
        return optional[static_cast<std::size_t>(entry)];
    }
};

} // namespace game
