// The highscore screen without its drawing: taking a new score, the name entry, the timing.
#include "screens/highscore_entry.h"

#include "files/highscore_table.h"

namespace screens {

void HighscoreEntry::submitScore(int score, bool levelSetModified, game::HighscoreTable& table,
                                 bool assisted) {
    entryRank = 0;
    lastScore = score;
    assistedKeptOut = false;
    // The table of an edited set is about to be reset; an entry there would mislead.
    if (levelSetModified) {
        return;
    }
    // The name comes from the configuration file too; the table never holds a longer one.
    const std::string name = lastEntryName.substr(0, files::kHighscoreNameLength);
    if (assisted) {
        game::HighscoreTable tried = table;
        assistedKeptOut = files::insertHighscore(tried, score, name) >= 0;
        return;
    }
    const int index = files::insertHighscore(table, score, name);
    if (index < 0) {
        return;
    }
    entryRank = index + 1;
    entryIndex = index;
    nameEditor.cursor = static_cast<int>(name.size());
    nameEditor.edited = 0;
}

EntryKeyResult HighscoreEntry::handleKey(const support::InputState& input,
                                         game::HighscoreTable& table) {
    if (!entering()) {
        return EntryKeyResult::NotEntering;
    }
    std::string& name = table[static_cast<std::size_t>(entryIndex)].name;
    // Escape ends the entry too and keeps what was typed.
    if (nameEditor.editKey(name, input) == 0) {
        return EntryKeyResult::Editing;
    }
    finishEntry(table);
    return EntryKeyResult::NameEntered;
}

bool HighscoreEntry::finishEntry(const game::HighscoreTable& table) {
    if (!entering()) {
        return false;
    }
    entryRank = 0;
    frameCount = 0;
    lastEntryName = table[static_cast<std::size_t>(entryIndex)].name;
    return true;
}

bool HighscoreEntry::countFrame() {
    ++frameCount;
    return !entering() && frameCount > kDisplayFrames;
}

} // namespace screens
