// A level-set file as "Level Laden" and the start-up read it.
#include "fuzz_checks.h"

#include "files/level_record.h"
#include "files/level_set_file.h"

#include "game/level_data.h"

namespace fuzz {

void levelSet(Bytes input) {
    platform::MemoryStream in = streamOf(input);
    // The last of eight levels is current: a shorter set read must lower the index.
    game::LevelData data;
    data.levels.replace(std::vector<game::tlevel>(8));
    int levelIndex = 7;
    game::HighscoreTable highscores;
    const NoOptions options;
    const files::LevelSetContext context{data, highscores, levelIndex, options};
    const bool taken = files::readLevelSet(in, context);
    requireUsable(data.levels);
    require(levelIndex < data.levels.count());
    // Every level takes at least a record's smallest size in the file.
    require(!taken || data.levels.count() * files::kMinLevelRecordBytes <=
                          static_cast<std::int64_t>(input.size()));
    in.seek(0);
    files::holdsExactlyALevelSet(in);
    if (!taken) {
        return;
    }

    // What was taken is written whole and reads back the same.
    platform::MemoryStream out;
    files::writeLevelSet(out, context);
    require(files::holdsExactlyALevelSet(out));
    out.seek(0);
    const std::optional<files::LevelSetRecord> again = files::parseLevelSet(out, false);
    require(again.has_value() && again->highscores == highscores);
    require(static_cast<int>(again->levels.size()) == data.levels.count());
    for (int i = 0; i < data.levels.count(); ++i) {
        require(sameLevel(again->levels[static_cast<std::size_t>(i)], data.levels[i]));
    }
}

} // namespace fuzz
