// The 37 texts the game shows, by index; the chosen language of the language file fills them.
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

} // namespace game
