// The language file: one section per language, each a title block, 28 menu texts, 37 texts
// and optional entries.
#pragma once

#include "game/command_tags.h"
#include "game/options.h"
#include "game/text_table.h"
#include "platform/stream.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace files {

constexpr int kMenuTextCount = 28;

// What a language file can put on the screen and into the menu is bounded, so a file of any
// size keeps every frame and the menu quick: lines are cut after kMaxTextLength characters
// (no canvas shows more), a title keeps its first kMaxTitleLines lines and the menu lists the
// first kMaxLanguages languages.
constexpr std::size_t kMaxTextLength = 1000;
constexpr std::size_t kMaxTitleLines = 100;
constexpr std::size_t kMaxLanguages = 64;

// The menu entries whose texts a language replaces, in file order. "&Tastaturbelegung" (22)
// follows an optional entry; the "&Language" menu and its items keep their own texts in
// every language.
inline constexpr std::array<int, kMenuTextCount> kLanguageMenuTags{
    game::kMenuGame,
    game::kCommandNewGame,
    game::kCommandRestartLevel,
    game::kCommandLoadLevelSet,
    game::kCommandSaveLevelSet,
    game::kCommandImportPod,
    game::kCommandExportPod,
    game::kCommandHighscores,
    game::kCommandQuit,
    game::kMenuEditor,
    game::kCommandEditorMode,
    game::kCommandClearBlocks,
    game::kCommandFillBlocks,
    game::kCommandRandomLevel,
    game::kCommandResetHighscores,
    game::kCommandStatistics,
    game::kMenuSettings,
    game::kOptionFinishOnRedBlock,
    game::kOptionTeleportersCount,
    game::kOptionStartAtDeathPoint,
    game::kOptionPauseAtLevelStart,
    game::kOptionSound,
    game::kOptionMouseSteering,
    game::kOptionWarnOnLevelRemove,
    game::kOptionWarnOnEndGame,
    game::kCommandScreenshot,
    game::kCommandCanvas640,
    game::kCommandCanvas800,
};

// The table texts in which "~n" stands for a line break.
inline constexpr std::array<int, 7> kTextsWithLineBreaks{8, 20, 22, 24, 26, 27, 28};

// Entries a section may add after its 37 texts, each a line "name=text" in which "~n" breaks
// the line; a section without one keeps the program's own text, so older files still load.
using OptionalEntry = game::OptionalText;
constexpr int kOptionalEntryCount = game::kOptionalTextCount;
// The names in the file, in the order of OptionalEntry.
inline constexpr std::array<const char*, kOptionalEntryCount> kOptionalEntryNames{
    "keyBindingsItem",
    "writeFailed",
    "unusableName",
    "readFailed",
    "discardChanges",
    "helpMenu",
    "helpKeysItem",
    "aboutItem",
    "aboutText",
    "helpHint",
    "helpClose",
    "helpCommon",
    "helpTitle",
    "helpPlay",
    "helpEditor",
    "helpHighscores",
    "helpKeyBindings",
    "checkRunning",
    "checkSolved",
    "checkUnsolvable",
    "checkUndecided",
    "checkShowing",
    "configurationNotSaved",
    "tableNotWritten",
    "languageBroken",
    "zoomInItem",
    "zoomOutItem",
    "zoomAutoItem",
    "fullScreenItem",
    "hintItem",
    "warnDeadEndsItem",
    "noWayOutUndo",
    "noWayOut",
    "noHintFound",
    "assistedMark",
    "assistedNoHighscore"};

struct LanguageSection {
    // The lines typed out on the title screen; an empty line is a pause.
    std::vector<std::string> titleLines;
    std::array<std::string, kMenuTextCount> menuTexts;
    game::TextTable texts;
    // Empty where the section leaves the entry out.
    std::array<std::string, kOptionalEntryCount> optionalTexts;

    const std::string& optional(OptionalEntry entry) const {
        return optionalTexts[static_cast<std::size_t>(entry)];
    }
};

// A line that, without its leading and trailing spaces, starts with "!".
bool isLanguageHeader(const std::string& line);
// The language a header names: the line from its second character on, as it stands.
std::string languageName(const std::string& header);
// The names of the sections, in file order, at most kMaxLanguages.
std::vector<std::string> readLanguageNames(platform::Stream& in);
// Section index (0 is the first), complete or not at all: absent when the section ends, at
// the next header or at the end of the file, before its title block's "." line, its 28 menu
// texts and its 37 texts, also when the file has no such section. endLine, when given, then
// receives the number (from 1) of the line at which it ended. Optional entries may be left out.
std::optional<LanguageSection> readLanguageSection(platform::Stream& in, int index,
                                                   int* endLine = nullptr);

} // namespace files
