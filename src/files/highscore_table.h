// Where a new score enters the highscore table.
#pragma once

#include "game/highscores.h"

#include <string>

namespace files {

// The first index whose score s reaches (a tie ranks above the old entry), or -1 when s
// is below the lowest entry.
int highscoreIndexFor(const game::HighscoreTable& table, int score);
// Inserts (score, name) at that index; the entries below move down and the last drops out.
// Answers the index, or -1 when nothing changed.
int insertHighscore(game::HighscoreTable& table, int score, const std::string& name);

} // namespace files
