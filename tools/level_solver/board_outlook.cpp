// What a board still allows: whether it can be won at all, and how near the nearest wormhole is.
#include "level_solver/board_outlook.h"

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

std::size_t cellIndex(const game::tlevel& board, game::CellPos cell) {
    return static_cast<std::size_t>(cell.x * board.height() + cell.y);
}

} // namespace

// Breadth first from the piece. Entering a teleporter lands on its target in the same move,
// so the target is reached as soon as the teleporter is, at the same distance.
// Answers the distance to the nearest wormhole, or -1.
int BoardOutlook::spread(const game::tlevel& board, game::CellPos piece) {
    distance_.assign(static_cast<std::size_t>(board.width() * board.height()), -1);
    queue_.clear();
    const auto visit = [&](game::CellPos cell, int moves) {
        while (board.inside(cell) && board.at(cell) != game::EMPTY) {
            int& known = distance_[cellIndex(board, cell)];
            if (known >= 0) {
                return;
            }
            known = moves;
            queue_.push_back(cell);
            if (board.at(cell) != game::TELEPORTER) {
                return;
            }
            cell = board.teleportTarget;
        }
    };
    distance_[cellIndex(board, piece)] = 0;
    queue_.push_back(piece);
    // A piece that starts on a teleporter may step off and back into it: two moves, but
    // one keeps the queue in order and is still no more than the truth.
    if (board.at(piece) == game::TELEPORTER) {
        visit(board.teleportTarget, 1);
    }
    // A piece that starts on a wormhole has to step off and come back.
    int wormhole = board.at(piece) == game::WORMHOLE ? 2 : -1;
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        const game::CellPos cell = queue_[next];
        // The piece leaves its own cell like any block, whatever the level put there.
        const game::CellCode code = next == 0 ? game::SAFE : board.at(cell);
        const int moves = distance_[cellIndex(board, cell)];
        if (code == game::WORMHOLE && (wormhole < 0 || moves < wormhole)) {
            wormhole = moves;
        }
        if (code == game::WORMHOLE || code == game::TELEPORTER) {
            continue;
        }
        for (std::size_t d = 0; d < kStepX.size(); ++d) {
            visit(game::CellPos{cell.x + kStepX[d], cell.y + kStepY[d]}, moves + 1);
        }
    }
    return wormhole;
}

bool BoardOutlook::blockOutOfReach(const game::tlevel& board) const {
    bool finishReached = !rules_.finishOnRedBlock;
    for (int x = 0; x < board.width(); ++x) {
        for (int y = 0; y < board.height(); ++y) {
            const game::CellCode code = board.grid[x][y];
            const bool reached = distance_[cellIndex(board, game::CellPos{x, y})] >= 0;
            const bool mustClear =
                game::isStepBlock(code) || (rules_.teleportersCount && code == game::TELEPORTER);
            if (mustClear && !reached) {
                return true;
            }
            finishReached = finishReached || (reached && isFinishCell(code));
        }
    }
    return !finishReached;
}

// Every entry into the cell comes from its one neighbour the piece can stand on; when that
// neighbour is a step block, each visit takes one of its steps, and unless the cell can be
// left through a teleporter (or, with any last step allowed, into a hole), the piece comes
// back onto the neighbour after the last visit, which needs one step more.
bool BoardOutlook::isDead(const game::tlevel& board, game::CellPos cell,
                          game::CellPos piece) const {
    int entries = 0;
    game::CellPos entry;
    bool teleporterExit = false;
    for (std::size_t d = 0; d < kStepX.size(); ++d) {
        const game::CellPos next{cell.x + kStepX[d], cell.y + kStepY[d]};
        // The piece can step in from its own cell, whatever the level put there.
        if (next == piece) {
            ++entries;
            entry = next;
            continue;
        }
        if (!board.inside(next) || board.at(next) == game::EMPTY) {
            continue;
        }
        if (board.at(next) == game::TELEPORTER) {
            teleporterExit = true;
            continue;
        }
        ++entries;
        entry = next;
    }
    if (entries != 1 || !game::isStepBlock(board.at(entry))) {
        return false;
    }
    const int visits = board.at(cell);
    const int stepsNeeded = visits + (rules_.finishOnRedBlock && !teleporterExit ? 1 : 0);
    return board.at(entry) < stepsNeeded;
}

bool BoardOutlook::deadBlock(const game::tlevel& board, game::CellPos piece) const {
    const bool targetInside = board.inside(board.teleportTarget);
    for (int x = 0; x < board.width(); ++x) {
        for (int y = 0; y < board.height(); ++y) {
            const game::CellPos cell{x, y};
            // The piece's own cell needs no entry, the target has a second way in.
            if (!game::isStepBlock(board.grid[x][y]) || cell == piece ||
                (targetInside && cell == board.teleportTarget)) {
                continue;
            }
            if (isDead(board, cell, piece)) {
                return true;
            }
        }
    }
    return false;
}

Outlook BoardOutlook::look(const game::tlevel& board, game::CellPos piece, bool deadBlocks) {
    Outlook outlook;
    if (!board.inside(piece)) {
        outlook.hopeless = true;
        return outlook;
    }
    outlook.wormholeDistance = spread(board, piece);
    if (outlook.wormholeDistance >= 0) {
        // A wormhole wins whatever is left on the board.
        return outlook;
    }
    outlook.hopeless = blockOutOfReach(board) || (deadBlocks && deadBlock(board, piece));
    return outlook;
}

} // namespace solver
