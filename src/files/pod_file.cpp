// The pod level exchange format: 20 text lines, each a start cell and 12 x 12 cells.
#include "files/pod_file.h"

#include "files/save_file_safely.h"
#include "files/settings_reader.h"
#include "game/cell_codes.h"
#include "support/string_helpers.h"

#include <algorithm>
#include <array>

namespace files {

namespace {

// Converts between a level list and the text lines of a pod file. Reading checks the bytes as a
// whole first, then splits them into lines, and importPodLines changes the level list only in a
// later, separate call. Writing goes the other way, one podLine per slot. Both directions walk the
// cells column by column after a four-digit start, so their loops must stay in the same order.
constexpr std::size_t kChunkSize = 4096;
// Twenty lines of a pod file take about 3,000 bytes; what is far longer holds no pod levels,
// and is not read on.
constexpr std::size_t kMaxPodFileBytes = 64 * 1024;

// Any other character, the blank that stands in for a missing cell included, gives an empty cell.
// With characterOf this is no exact round trip: a wormhole goes out as '4' and comes back as SAFE.
game::CellCode cellOf(char c) {
    switch (c) {
    case '1':
        return game::STEP1;
    case '2':
        return game::STEP2;
    case '3':
        return game::STEP3;
    case '4':
        return game::SAFE;
    case '5':
        return game::TELEPORTER;
    default:
        return game::EMPTY;
    }
}

// A wormhole, which the format does not know, becomes a red block. Codes that no level
// holds are written as empty cells, so the line keeps its length.
char characterOf(game::CellCode code) {
    switch (code) {
    case game::STEP1:
        return '1';
    case game::STEP2:
        return '2';
    case game::STEP3:
        return '3';
    case game::SAFE:
    case game::WORMHOLE:
        return '4';
    case game::TELEPORTER:
        return '5';
    default:
        return '0';
    }
}

// The start column or row as two characters: at most 12; below 0 it is "00", so the cells
// always begin at position 4.
std::string startDigits(int index) {
    // Files count from 1, levels from 0: index 0 gives "01", 11 gives "12", 15 is held at "12" and
    // -3 at "00", which importLine turns into -1.
    const int shown = std::clamp(index + 1, 0, kPodBoardSize);
    return support::padLeft(std::to_string(shown), "0", 2);
}

// An empty line leaves the level as clear() made it; a line with only a start sets the start and
// no cells.
void importLine(std::string line, game::tlevel& level) {
    level.clear();
    if (!line.empty()) {
        level.start.x = parseSettingInt(line.substr(0, 2)) - 1;
        // The min keeps substr from throwing on a line of one character: "5" gives column 4 and,
        // as no digits parse to 0, row -1.
        level.start.y = parseSettingInt(line.substr(std::min<std::size_t>(2, line.size()), 2)) - 1;
        line.erase(0, std::min<std::size_t>(kPodStartLength, line.size()));
    }
    if (line.empty()) {
        return;
    }
    // The full board is allotted before the loop, so a short line still gives 12 x 12 cells.
    level.grid.assign(kPodBoardSize, std::vector<game::CellCode>(kPodBoardSize, game::EMPTY));
    bool targetSet = false;
    std::size_t at = 0;
    for (int x = 0; x < kPodBoardSize; ++x) {
        for (int y = 0; y < kPodBoardSize; ++y) {
            // Character 14 after the start, counted from 0, lands in column 1, row 2.
            const char c = at < line.size() ? line[at++] : ' ';
            level.grid[x][y] = cellOf(c);
            // The first '4' in column order becomes the teleport target; later ones are plain
            // cells.
            if (c == '4' && !targetSet) {
                level.teleportTarget = {x, y};
                targetSet = true;
            }
        }
    }
}

bool isCellCharacter(char c) {
    return c >= '0' && c <= '5';
}

// A line of a pod file as the game writes it, or a shorter one; index counts from 0.
bool isPodLine(const std::string& line, std::size_t index) {
    // Tested before the index, so the empty rest after the 20th line end does not spoil a file.
    if (line.empty()) {
        return true;
    }
    if (index >= kPodLevelCount || line.size() < kPodStartLength) {
        return false;
    }
    const auto start = line.begin() + kPodStartLength;
    if (!std::all_of(line.begin(), start, [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    auto end = line.end();
    // The mark counts only after a complete first line, at length 149; elsewhere it fails the cell
    // test.
    if (index == 0 && line.size() == kPodLineLength + 1 && line.back() == kPodMarker) {
        --end;
    }
    return end - start <= kPodBoardSize * kPodBoardSize && std::all_of(start, end, isCellCharacter);
}

// "01" twice is the upper-left cell, which importLine reads back as 0, 0.
std::string emptyLine() {
    return "0101" + std::string(kPodBoardSize * kPodBoardSize, '0');
}

} // namespace

std::vector<std::string> readPodLines(platform::Stream& in) {
    // Starts with one open line; each line end closes it and opens the next, until the 20th is
    // closed.
    std::vector<std::string> lines(1);
    std::array<char, kChunkSize> chunk{};
    for (;;) {
        const std::size_t got = in.readRaw(chunk.data(), chunk.size());
        for (std::size_t i = 0; i < got; ++i) {
            const char c = chunk[i];
            if (c == '\n' || c == '\0') {
                if (lines.size() == kPodLevelCount) {
                    return lines;
                }
                lines.emplace_back();
            } else if (c != '\r' && lines.back().size() < kPodLineLength) {
                // Characters past 148 are dropped, and with them the mark on the first line.
                lines.back() += c;
            }
        }
        // A short read is taken as the end of the data.
        if (got < chunk.size()) {
            break;
        }
    }
    lines.resize(kPodLevelCount);
    return lines;
}

bool holdsPodLevels(const std::vector<std::uint8_t>& bytes) {
    std::string line;
    std::size_t index = 0;
    bool anyLevel = false;
    const auto endLine = [&] {
        const bool fits = isPodLine(line, index);
        anyLevel = anyLevel || !line.empty();
        line.clear();
        ++index;
        return fits;
    };
    for (const std::uint8_t byte : bytes) {
        const char c = static_cast<char>(byte);
        if (c == '\n' || c == '\0') {
            if (!endLine()) {
                return false;
            }
        } else if (c != '\r') {
            line += c;
        }
    }
    // The text after the last line end is checked as a line too, so a file needs no final line
    // end.
    return endLine() && anyLevel;
}

std::optional<std::vector<std::string>> readPodFile(const std::string& path) {
    auto bytes = platform::readFileBytes(path, kMaxPodFileBytes);
    if (!bytes || !holdsPodLevels(*bytes)) {
        return std::nullopt;
    }
    // The bytes are moved only after the check has passed, as nothing needs them afterwards.
    platform::MemoryStream in(std::move(*bytes));
    return readPodLines(in);
}

void importPodLines(const std::vector<std::string>& lines, game::LevelList& levels,
                    const game::Options& options) {
    for (int k = 0; k < kPodLevelCount; ++k) {
        game::tlevel& level = levels[k];
        importLine(k < static_cast<int>(lines.size()) ? lines[k] : std::string(), level);
        level.recount(options);
        // Appends the slot for the next round. With 5 levels, k = 4 adds the sixth, and k = 18
        // adds the twentieth. The reference is fetched anew each round, since an insert may move
        // the entries.
        if (k < kPodLevelCount - 1 && k >= levels.count() - 1) {
            levels.insert(levels.count(), game::tlevel{});
        }
    }
}

std::string podLine(const game::tlevel& level) {
    std::string line = startDigits(level.start.x) + startDigits(level.start.y);
    for (int x = 0; x < kPodBoardSize; ++x) {
        // Width and column height are tested apart, so smaller boards and columns of unequal
        // length are filled up with '0'.
        const bool column = x < level.width();
        for (int y = 0; y < kPodBoardSize; ++y) {
            const bool inside = column && y < static_cast<int>(level.grid[x].size());
            line += inside ? characterOf(level.grid[x][y]) : '0';
        }
    }
    return line;
}

void writePodLevels(platform::Stream& out, const game::LevelList& levels, bool marker) {
    for (int k = 0; k < kPodLevelCount; ++k) {
        std::string line = k < levels.count() ? podLine(levels[k]) : emptyLine();
        if (k == 0 && marker) {
            line += kPodMarker;
        }
        out.writeBytes(line + "\r\n");
    }
}

bool writePodFile(const std::string& path, const game::LevelList& levels, bool marker) {
    return saveFileSafely(path, [&](platform::Stream& out) {
        writePodLevels(out, levels, marker);
        // Says only that the lines were handed to the stream, not that the file is in place.
        return true;
    });
}

} // namespace files
