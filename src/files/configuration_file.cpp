// The configuration file: the state of the last run, written at exit and read at start-up.
#include "files/configuration_file.h"

#include "files/level_record.h"
#include "files/read_watch.h"
#include "files/save_file_safely.h"

#include "game/level_data.h"

#include "support/stream_helpers.h"

#include <algorithm>
#include <utility>

namespace files {

namespace {

using support::readCountedString;
using support::readVarInt;
using support::writeCountedString;
using support::writeVarInt;

// Item states and movement keys are ints but get one byte each in the file, so only their low
// eight bits survive: a value of 300 would be stored as 44.
constexpr int kByteMask = 255;

} // namespace

// The fields carry no names or tags; their position alone identifies them. parseConfiguration must
// therefore read in exactly this order, and a new field belongs at the very end, where a file
// written without it reads as zero.
void writeConfiguration(platform::Stream& out, const ConfigurationState& state) {
    state.saveShape(out);
    writeLevelSet(out, state.levelSet);
    writeVarInt(out, state.modified);
    writeVarInt(out, state.currentBlock);
    writeCountedString(out, state.levelSetPath);
    writeCountedString(out, state.podPath);
    writeCountedString(out, state.lastEntryName);
    writeVarInt(out, state.lives);
    writeVarInt(out, state.levelSet.levelIndex);
    writeVarInt(out, state.score);
    writeVarInt(out, state.shownScore);
    writeLevel(state.levelSet.levelData.clipboardLevel, out, state.levelSet.options);
    for (int i = 0; i < kSavedOptionCount; ++i) {
        out.writeByte(state.itemState(kFirstSavedOption + i) & kByteMask);
    }
    for (const int key : state.movementKeys) {
        out.writeByte(key & kByteMask);
    }
    writeVarInt(out, state.currentLanguage);
    writeVarInt(out, state.display.zoomSetting);
    out.writeByte(state.display.fullScreen ? 1 : 0);
    // A further tag in kLaterSavedOptions puts its byte in front of the assisted mark, so a file
    // written with the shorter list would then have its assisted byte read as that option's state.
    for (const int tag : kLaterSavedOptions) {
        out.writeByte(state.itemState(tag) & kByteMask);
    }
    out.writeByte(state.assisted ? 1 : 0);
}

// Collects everything into plain values and touches no program state, so each of the three
// refusals below can simply drop what was read so far.
std::optional<SavedConfiguration> parseConfiguration(platform::Stream& in) {
    // All reads go through the watch, also those inside parseLevelSet and readLevelRecord, so that
    // the single ranShort() check further down can answer for every field before it.
    ReadWatch watched(in);
    SavedConfiguration saved;
    for (int& value : saved.windowShape) {
        value = readVarInt(watched);
    }
    std::optional<LevelSetRecord> levelSet = parseLevelSet(watched);
    if (!levelSet) {
        return std::nullopt;
    }
    saved.levelSet = std::move(*levelSet);
    saved.modified = readVarInt(watched);
    saved.currentBlock = readVarInt(watched);
    saved.levelSetPath = readCountedString(watched);
    saved.podPath = readCountedString(watched);
    saved.lastEntryName = readCountedString(watched);
    saved.lives = readVarInt(watched);
    saved.levelIndex = readVarInt(watched);
    saved.score = readVarInt(watched);
    saved.shownScore = readVarInt(watched);
    std::optional<game::tlevel> clipboard = readLevelRecord(watched, false);
    if (!clipboard) {
        return std::nullopt;
    }
    saved.clipboardLevel = std::move(*clipboard);
    for (int& optionState : saved.optionStates) {
        optionState = watched.readByte();
    }
    for (int& key : saved.movementKeys) {
        key = watched.readByte();
    }
    saved.currentLanguage = readVarInt(watched);
    // This check stands right after the last field a file must have. Moved up, it would let
    // truncated data through as zeros; moved below the display state, it would refuse the shorter
    // files of earlier versions.
    if (watched.ranShort()) {
        return std::nullopt;
    }
    // Files of earlier versions end here; past the end the stream reads zeros, which are the
    // automatic zoom and a window.
    saved.display.zoomSetting = std::max(readVarInt(watched), 0);
    // Only the byte 1 means full screen; 0 or any other value gives a window.
    saved.display.fullScreen = watched.readByte() == 1;
    // Older files end before these: the options off, the game unassisted.
    for (int& optionState : saved.laterOptionStates) {
        optionState = watched.readByte();
    }
    saved.assisted = watched.readByte() == 1;
    return saved;
}

// The state is const, but its members are references and callbacks, so the assignments here reach
// the program's own variables. The saved values are taken by value because strings and levels are
// moved out of them.
void applyConfiguration(SavedConfiguration saved, const ConfigurationState& state) {
    // loadShape reads from a stream, so the four numbers are turned back into the var-ints that
    // saveShape wrote.
    platform::MemoryStream shape;
    for (const int value : saved.windowShape) {
        writeVarInt(shape, value);
    }
    // Writing leaves the position at the end; without the rewind loadShape would find no data.
    shape.seek(0);
    state.loadShape(shape);

    applyLevelSet(std::move(saved.levelSet), state.levelSet);
    game::LevelData& levelData = state.levelSet.levelData;
    state.modified = saved.modified != 0;
    state.currentBlock = saved.currentBlock;
    state.levelSetPath = std::move(saved.levelSetPath);
    state.podPath = std::move(saved.podPath);
    state.lastEntryName = std::move(saved.lastEntryName);
    state.lives = saved.lives;
    // Has to follow applyLevelSet, because the index is clamped to the levels of the restored set
    // and not to those held before.
    state.levelSet.levelIndex = levelData.levels.clampIndex(saved.levelIndex);
    state.score = saved.score;
    state.shownScore = saved.shownScore;
    levelData.clipboardLevel = std::move(saved.clipboardLevel);
    // The hook may be unset. It runs once the level set, index and clipboard level are replaced,
    // so it works on the restored values.
    if (levelData.layoutBoard) {
        levelData.layoutBoard();
    }
    // Array position and tag are tied by the same sum the writer uses: i = 3 is tag 17.
    for (int i = 0; i < kSavedOptionCount; ++i) {
        state.setItemState(kFirstSavedOption + i, saved.optionStates[static_cast<std::size_t>(i)]);
    }
    state.movementKeys = saved.movementKeys;
    state.currentLanguage = saved.currentLanguage;
    state.display = saved.display;
    for (std::size_t i = 0; i < kLaterSavedOptions.size(); ++i) {
        state.setItemState(kLaterSavedOptions[i], saved.laterOptionStates[i]);
    }
    state.assisted = saved.assisted;
}

bool readConfiguration(platform::Stream& in, const ConfigurationState& state) {
    std::optional<SavedConfiguration> saved = parseConfiguration(in);
    if (!saved) {
        return false;
    }
    applyConfiguration(std::move(*saved), state);
    return true;
}

bool writeConfigurationFile(const std::string& path, const ConfigurationState& state) {
    // writeConfiguration reports no result, so the callback answers true and the outcome is
    // whatever saveFileSafely returns.
    return saveFileSafely(path, [&state](platform::Stream& out) {
        writeConfiguration(out, state);
        return true;
    });
}

bool readConfigurationFile(const std::string& path, const ConfigurationState& state) {
    auto stream = platform::FileStream::open(path, platform::FileStream::Mode::Read);
    // A stream that did not open ends the expression early, so a missing file and a refused one
    // give the same answer and both leave the state as it was.
    return stream && readConfiguration(*stream, state);
}

} // namespace files
