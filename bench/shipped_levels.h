// The levels of a set the game ships, read as the game reads them, for the benchmarks.
#pragma once

#include "files/level_set_file.h"
#include "game/highscores.h"
#include "game/level_data.h"
#include "solver/rule_options.h"

#include <string>
#include <vector>

// Empty when the set cannot be read.
inline std::vector<game::tlevel> shippedLevels(const std::string& set) {
    game::LevelData data;
    game::HighscoreTable highscores;
    int levelIndex = 0;
    const solver::RuleOptions options;
    const std::string path = std::string(QUON_GAME_DIR) + "/levels/" + set + ".lvl";
    if (!files::loadCurrentLevelSet(path, {data, highscores, levelIndex, options})) {
        return {};
    }
    std::vector<game::tlevel> levels;
    for (int i = 0; i < data.levels.count(); ++i) {
        levels.push_back(data.levels[i]);
    }
    return levels;
}
