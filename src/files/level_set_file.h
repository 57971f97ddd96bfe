// The level-set file: format byte, highscore block, level count and the level records.
#pragma once

#include "game/highscores.h"
#include "game/tlevel.h"

#include "platform/stream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {
class Options;
struct LevelData;
} // namespace game

namespace files {

// The levels a level-set file held when the game last read or wrote it: the bytes after its
// highscore block. A table belongs with those levels, so it is written back only into a file
// that still holds them.
struct LevelSetMark {
    std::string path;
    std::vector<std::uint8_t> levelBytes;
};

// What reading and writing a level set touch; all of it outlives the context.
struct LevelSetContext {
    // The list is replaced on reading; the piece goes to the current level's start.
    game::LevelData& levelData;
    game::HighscoreTable& highscores;
    // The play state's current level index: lowered when the new list is shorter.
    int& levelIndex;
    // Writing recounts every level with the teleporter option of this moment.
    const game::Options& options;
    // Where set, a file read or written whole is noted here.
    LevelSetMark* mark = nullptr;
};

// A level set read from a stream, not yet taken into the program.
struct LevelSetRecord {
    std::vector<game::tlevel> levels;
    game::HighscoreTable highscores;
};

inline const std::string kDefaultLevelSetPath = "levels\\Default.lvl";
// The extension of level-set files, without its dot.
inline const std::string kLevelSetExtension = "lvl";

void writeLevelSet(platform::Stream& out, const LevelSetContext& context);

// Reads a whole record. Empty (the file is refused) when the count is 0 or more than the
// rest of the stream could hold at kMinLevelRecordBytes a level, or when a level is refused
// (see readLevelRecord). Only the last level may be cut short, unless lastMayBeCut is
// false: its missing cells are EMPTY.
std::optional<LevelSetRecord> parseLevelSet(platform::Stream& in, bool lastMayBeCut = true);
// Whether the stream holds one whole level set and nothing else, as a ".lvl" file does.
bool holdsExactlyALevelSet(platform::Stream& in);
// Whether the stream starts with the format byte the game writes and a set the load takes
// (its last level may be cut short).
bool startsWithALevelSet(platform::Stream& in);
// Replaces the list and the table's entries, clamps the index, puts the piece on the
// start of the current level. The working level is not touched.
void applyLevelSet(LevelSetRecord record, const LevelSetContext& context);
// Both; a refused record changes nothing. Answers whether the set was taken.
bool readLevelSet(platform::Stream& in, const LevelSetContext& context);

// Rewrites only the highscore block of the file at path, through a new file renamed over
// it. Nothing happens, and nothing is created, unless path names an existing file that may
// be replaced and holds exactly a level set (any other file there would be damaged).
bool saveHighscoresInPlace(const std::string& path, game::HighscoreTable& highscores);
// How writing a table into its level-set file in place went.
enum class TableWrite {
    Written,
    // No file of that name: nothing is created, and the table lives on in the configuration.
    NoFile,
    // The file is there but could not be read or written.
    Failed,
    // The file no longer holds the levels the table belongs to: it was left alone.
    OtherSet,
};

// Notes what the file at path holds now, as if the game had just read it.
void markLevelSetFile(const std::string& path, LevelSetMark& mark);
// Rewrites the highscore block of the file at path, but only while the file still holds the
// levels the context's mark noted for that path, or the levels in memory; any other file is
// left as it is.
TableWrite writeTableInPlace(const std::string& path, const LevelSetContext& context);
// Reads the set from path; false when it does not open or is refused.
bool loadCurrentLevelSet(const std::string& path, const LevelSetContext& context);
// Writes the set to path through a new file renamed over the old one.
bool saveLevelSetFile(const std::string& path, const LevelSetContext& context);
// Whether the file name's extension is "lvl", in any case.
bool hasLevelSetExtension(const std::string& path);
// The name chosen for saving, with ".lvl" appended unless its extension already is "lvl"
// in any case.
std::string levelSetSavePath(const std::string& chosen);

} // namespace files
