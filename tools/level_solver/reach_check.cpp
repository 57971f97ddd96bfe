// A sound shortcut for the search: boards on which some block can no longer be reached.
#include "level_solver/reach_check.h"

#include "game/cell_codes.h"

#include <array>

namespace solver {

namespace {

constexpr std::array<int, 4> kStepX{-1, 1, 0, 0};
constexpr std::array<int, 4> kStepY{0, 0, -1, 1};

// A cell on which the step that clears the last block ends the level.
bool isFinishCell(game::CellCode code) {
    return code != game::EMPTY && !game::isStepBlock(code) && code != game::TELEPORTER;
}

} // namespace

void ReachCheck::markReachable(const game::tlevel& board, game::CellPos piece) {
    const int height = board.height();
    reached_.assign(static_cast<std::size_t>(board.width() * height), 0);
    queue_.clear();
    const auto visit = [&](game::CellPos cell) {
        if (!board.inside(cell) || board.at(cell) == game::EMPTY) {
            return;
        }
        char& mark = reached_[static_cast<std::size_t>(cell.x * height + cell.y)];
        if (mark == 0) {
            mark = 1;
            queue_.push_back(cell);
        }
    };
    visit(piece);
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        const game::CellPos cell = queue_[next];
        // A teleporter leads on only to its target.
        if (board.at(cell) == game::TELEPORTER) {
            visit(board.teleportTarget);
            continue;
        }
        for (std::size_t d = 0; d < kStepX.size(); ++d) {
            visit(game::CellPos{cell.x + kStepX[d], cell.y + kStepY[d]});
        }
    }
}

bool ReachCheck::hopeless(const game::tlevel& board, game::CellPos piece) {
    if (!board.inside(piece)) {
        return true;
    }
    markReachable(board, piece);
    const int height = board.height();
    bool blockLost = false;
    bool finishReached = !rules_.finishOnRedBlock;
    for (int x = 0; x < board.width(); ++x) {
        for (int y = 0; y < height; ++y) {
            const game::CellCode code = board.grid[x][y];
            const bool reached = reached_[static_cast<std::size_t>(x * height + y)] != 0;
            if (reached && code == game::WORMHOLE) {
                // A wormhole wins whatever is left on the board.
                return false;
            }
            const bool mustClear =
                game::isStepBlock(code) || (rules_.teleportersCount && code == game::TELEPORTER);
            blockLost = blockLost || (mustClear && !reached);
            finishReached = finishReached || (reached && isFinishCell(code));
        }
    }
    return blockLost || !finishReached;
}

} // namespace solver
