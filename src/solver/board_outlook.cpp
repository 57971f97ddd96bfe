// What a board still allows: whether it can be won at all, and how near the nearest wormhole is.
#include "solver/board_outlook.h"

#include "game/cell_codes.h"
#include "game/direction.h"

#include <array>

namespace solver {

namespace {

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
        for (const game::Direction d : game::kAllDirections) {
            visit(game::stepFrom(cell, d), moves + 1);
        }
    }
    return wormhole;
}

bool BoardOutlook::blockOutOfReach(const game::tlevel& board, int& finishColours) const {
    finishColours = rules_.finishOnRedBlock ? 0 : kEitherColour;
    bool blockLost = false;
    for (int x = 0; x < board.width(); ++x) {
        for (int y = 0; y < board.height(); ++y) {
            const game::CellCode code = board.grid[x][y];
            const bool reached = distance_[cellIndex(board, game::CellPos{x, y})] >= 0;
            const bool mustClear =
                game::isStepBlock(code) || (rules_.teleportersCount && code == game::TELEPORTER);
            blockLost = blockLost || (mustClear && !reached);
            if (reached && isFinishCell(code)) {
                finishColours |= 1 << ((x + y) & 1);
            }
        }
    }
    return blockLost || finishColours == 0;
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
    for (const game::Direction d : game::kAllDirections) {
        const game::CellPos next = game::stepFrom(cell, d);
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

// Steps the piece can still take from a neighbour into the cell, and entries the
// neighbour can still take from it. A step block is left as often as it is entered
// (the piece's own block once more), a red block without end, a teleporter entered once.
BoardOutlook::Capacity BoardOutlook::capacityOf(const game::tlevel& board, game::CellPos next,
                                                game::CellPos piece) const {
    constexpr int kWithoutEnd = 1 << 20;
    // With any last step allowed, the last block may be left into a hole or off the board.
    const int lastStepOut = rules_.finishOnRedBlock ? 0 : 1;
    if (!board.inside(next)) {
        return {0, lastStepOut};
    }
    const game::CellCode code = board.at(next);
    if (next == piece) {
        // Whatever stands under the piece is left once more. Stepping back onto it: a block
        // takes one step less, a teleporter still teleports, a wormhole still wins, and a
        // hole is a hole.
        switch (code) {
        case game::STEP1:
        case game::STEP2:
        case game::STEP3:
            return {code, code - 1};
        case game::EMPTY:
            return {1, lastStepOut};
        case game::TELEPORTER:
            return {1, 1};
        case game::WORMHOLE:
            return {1, kWithoutEnd};
        default:
            return {kWithoutEnd, kWithoutEnd};
        }
    }
    if (game::isStepBlock(code)) {
        return {code, code};
    }
    switch (code) {
    case game::EMPTY:
        return {0, lastStepOut};
    case game::TELEPORTER:
        return {0, 1};
    case game::WORMHOLE:
        return {0, kWithoutEnd};
    default:
        return {kWithoutEnd, kWithoutEnd};
    }
}

// A block must be entered and left as often as its number says; its neighbours can give
// only so many steps in and take only so many steps out.
bool BoardOutlook::isStarved(const game::tlevel& board, game::CellPos cell,
                             game::CellPos piece) const {
    int in = 0;
    int out = 0;
    for (const game::Direction d : game::kAllDirections) {
        const Capacity capacity = capacityOf(board, game::stepFrom(cell, d), piece);
        in += capacity.in;
        out += capacity.out;
    }
    const int visits = board.at(cell);
    return in < visits || out < visits;
}

bool BoardOutlook::deadBlock(const game::tlevel& board, game::CellPos piece) const {
    const bool targetInside = board.inside(board.teleportTarget);
    for (int x = 0; x < board.width(); ++x) {
        for (int y = 0; y < board.height(); ++y) {
            const game::CellPos cell{x, y};
            if (!game::isStepBlock(board.grid[x][y]) || cell == piece) {
                continue;
            }
            // The target has a way in from every teleporter.
            const bool target = targetInside && cell == board.teleportTarget;
            if (!target && (isDead(board, cell, piece) || isStarved(board, cell, piece))) {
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
    const bool blockLost = blockOutOfReach(board, outlook.finishColours);
    // A wormhole wins whatever is left on the board.
    outlook.hopeless =
        outlook.wormholeDistance < 0 && (blockLost || (deadBlocks && deadBlock(board, piece)));
    return outlook;
}

} // namespace solver
