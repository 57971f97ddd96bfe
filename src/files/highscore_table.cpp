// Where a new score enters the highscore table.
#include "files/highscore_table.h"

namespace files {

// Ranks a score by scanning from the top, which relies on a table sorted from high to low;
// inserting at the index found keeps it sorted.
int highscoreIndexFor(const game::HighscoreTable& table, int score) {
    for (int i = 0; i < game::kHighscoreCount; ++i) {
        if (score >= table[static_cast<std::size_t>(i)].score) {
            return i;
        }
    }
    return -1;
}

int insertHighscore(game::HighscoreTable& table, int score, const std::string& name) {
    const int index = highscoreIndexFor(table, score);
    if (index < 0) {
        return -1;
    }
    // Runs from the bottom up so each entry is copied before it is overwritten.
    for (int i = game::kHighscoreCount - 1; i > index; --i) {
        table[static_cast<std::size_t>(i)] = table[static_cast<std::size_t>(i - 1)];
    }
    table[static_cast<std::size_t>(index)] = game::tscorelist{score, name};
    return index;
}

} // namespace files
