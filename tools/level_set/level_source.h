// Levels written as text: a few header lines and a grid of characters per level.
#pragma once

#include "game/tlevel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace level_set {

// One level of the text, with where it came from for messages.
struct LevelSource {
    std::string name;
    // Line of its "level" header, counted from 1.
    int line = 0;
    game::tlevel level;
    // The teleport target was given; a level with teleporters needs one.
    bool hasTarget = false;
    // The time was given; otherwise the level-set tool sets it from the solution.
    bool hasTime = false;
};

struct ParsedLevels {
    std::vector<LevelSource> levels;
    // "line N: what is wrong"; the levels are not to be used when any is present.
    std::vector<std::string> errors;
};

// The text, line by line:
//   ; a comment               (also blank lines: ignored)
//   level <name>              starts a level
//   time <seconds>            the time allowance, 0 = no limit; without it the time is
//                             set from the shortest solution (see timeAllowance)
//   start <column> <row>      the piece's start cell, counted from 0 at the top left
//   target <column> <row>     where every teleporter sends the piece
//   <row of cells>            one character per cell:
//                             the alphabet of game/cell_chars.h
// Rows run top to bottom; shorter rows are filled up with empty cells. start is required.
ParsedLevels parseLevelSources(std::string_view text);

} // namespace level_set
