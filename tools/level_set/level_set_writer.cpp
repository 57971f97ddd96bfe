// Writes levels as a level-set file with the default highscore table, the same every time.
#include "level_set/level_set_writer.h"

#include "solver/rule_options.h"

#include "files/level_set_file.h"
#include "game/highscores.h"
#include "game/level_data.h"

#include "platform/random.h"

namespace level_set {

namespace {

// What the file code needs around the levels. The stored counts follow the game's default
// options, as they would when the game saves the set.
struct SetParts {
    explicit SetParts(const std::vector<game::tlevel>& levels) {
        data.levels.replace(levels);
        platform::Random random(kHighscoreSeed);
        game::resetHighscores(highscores, random);
    }
    files::LevelSetContext context() { return {data, highscores, levelIndex, options}; }

    game::LevelData data;
    game::HighscoreTable highscores;
    int levelIndex = 0;
    solver::RuleOptions options;
};

} // namespace

void writeLevelSetTo(const std::vector<game::tlevel>& levels, platform::Stream& out) {
    SetParts parts(levels);
    files::writeLevelSet(out, parts.context());
}

bool saveLevelSetTo(const std::vector<game::tlevel>& levels, const std::string& path) {
    SetParts parts(levels);
    return files::saveLevelSetFile(path, parts.context());
}

} // namespace level_set
