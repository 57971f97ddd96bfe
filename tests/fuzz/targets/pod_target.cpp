// A pod level file as "Pod-Level Importieren" reads it, exported and imported once more.
#include "fuzz_checks.h"

#include "files/pod_file.h"

#include <algorithm>

namespace fuzz {

namespace {

// The start as an export writes it: the column or row number 0 to 12, minus one.
game::CellPos exportedStart(game::CellPos start) {
    return {std::clamp(start.x, -1, files::kPodBoardSize - 1),
            std::clamp(start.y, -1, files::kPodBoardSize - 1)};
}

} // namespace

void podImport(Bytes input) {
    // The check before an import reads any bytes to their end.
    files::holdsPodLevels(std::vector<std::uint8_t>(input.begin(), input.end()));
    platform::MemoryStream in = streamOf(input);
    const std::vector<std::string> lines = files::readPodLines(in);
    require(lines.size() == files::kPodLevelCount);
    for (const std::string& line : lines) {
        require(line.size() <= files::kPodLineLength);
    }
    const NoOptions options;
    game::LevelList levels;
    files::importPodLines(lines, levels, options);
    requireUsable(levels);
    require(levels.count() == files::kPodLevelCount);

    // Importing what was exported gives the same cells and, within the board, the same start.
    platform::MemoryStream out;
    files::writePodLevels(out, levels, true);
    // Whatever the game exports, it imports again.
    require(files::holdsPodLevels(out.bytes()));
    out.seek(0);
    game::LevelList again;
    files::importPodLines(files::readPodLines(out), again, options);
    for (int k = 0; k < files::kPodLevelCount; ++k) {
        const game::tlevel& before = levels[k];
        const game::tlevel& after = again[k];
        require(after.start == exportedStart(before.start));
        require(after.width() == files::kPodBoardSize && after.height() == files::kPodBoardSize);
        for (int x = 0; x < files::kPodBoardSize; ++x) {
            for (int y = 0; y < files::kPodBoardSize; ++y) {
                require(before.grid[x][y] == after.grid[x][y]);
            }
        }
    }
}

} // namespace fuzz
