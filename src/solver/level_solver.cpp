// Searches a level's board states for a sequence of moves that solves it.
#include "solver/level_solver.h"

#include "solver/board_coder.h"
#include "solver/board_stepper.h"
#include "solver/move_bound.h"
#include "solver/state_table.h"

#include "game/cell_codes.h"
#include "game/direction.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

namespace solver {

namespace {

constexpr int kUnbounded = std::numeric_limits<int>::max();

// Ranking the moves from a board: the fewest ways on first, and among as many ways the
// fewest steps left on them, a red block counting as more than any block.
constexpr int kWayWeight = 16;
constexpr int kStepsOfARedBlock = 4;

enum class RoundEnd { Found, Exhausted, LimitReached };

// A board on the search's path, with the moves still to be searched from it.
struct Frame {
    WorkLeft work;
    std::array<Move, 4> moves{};
    int count = 0;
    int next = 0;
    // The move searched below this board right now.
    StepRecord record;
};

bool isWin(StepOutcome outcome) {
    return outcome == StepOutcome::Solved || outcome == StepOutcome::WormholeWin;
}

bool hasWormhole(const game::tlevel& level) {
    return std::any_of(level.grid.begin(), level.grid.end(), [](const auto& column) {
        return std::find(column.begin(), column.end(), game::WORMHOLE) != column.end();
    });
}

// One search over the states of one level; the driver has the level loaded.
class Search {
  public:
    Search(RuleDriver& driver, BoardOutlook& outlook, const SearchLimits& limits)
        : driver_(driver), outlook_(outlook), limits_(limits), coder_(driver.board()),
          stepper_(driver, coder_), table_(coder_.wordsPerState()),
          stride_(static_cast<std::size_t>(coder_.wordsPerState())),
          wormholes_(hasWormhole(driver.board())) {}

    Solution shortest();
    Solution first();

  private:
    // A depth-first search of the boards whose moves so far plus the bound stay within
    // allowance; kUnbounded searches every board once.
    RoundEnd round(int allowance);
    // Tries every move from the board the driver holds: true when one wins at once. Else
    // the board becomes the top of the path, its plain moves to be searched in order.
    bool openFrame(const WorkLeft& work);
    // Whether the search goes on from the board the driver holds, reached with moves.
    bool worthSearching(StateIndex index, int moves, int allowance);
    std::uint16_t movesLeft(const WorkLeft& work);
    // Standing cells next to the piece, the one just left excluded once it crumbled, and
    // the steps left on them: the fewer ways on, the sooner a cell must be taken before it
    // is cut off.
    int waysOn() const;
    Word* codeAt(std::size_t depth);
    // The tables and the path together.
    std::size_t bytesHeld() const;
    Solution finish(Verdict verdict, SearchOrder foundBy);

    RuleDriver& driver_;
    BoardOutlook& outlook_;
    SearchLimits limits_;
    BoardCoder coder_;
    BoardStepper stepper_;
    StateTable table_;
    std::size_t stride_;
    bool wormholes_;
    WorkLeft startWork_;
    std::vector<Word> codes_;
    std::vector<Frame> stack_;
    std::vector<Move> path_;
    bool byWormhole_ = false;
    int nextAllowance_ = kUnbounded;
    std::size_t statesSearched_ = 0;
};

std::size_t Search::bytesHeld() const {
    return table_.bytes() + codes_.capacity() * sizeof(Word) + stack_.capacity() * sizeof(Frame) +
           path_.capacity() * sizeof(Move);
}

Word* Search::codeAt(std::size_t depth) {
    if (codes_.size() < (depth + 1) * stride_) {
        codes_.resize((depth + 1) * stride_ * 2);
    }
    return codes_.data() + depth * stride_;
}

std::uint16_t Search::movesLeft(const WorkLeft& work) {
    int wormholeDistance = wormholes_ ? 0 : -1;
    int finishColours = kEitherColour;
    if (limits_.pruneHopeless) {
        const Outlook outlook = outlook_.look(driver_.board(), driver_.piece());
        if (outlook.hopeless) {
            return StateNote::kHopeless;
        }
        wormholeDistance = outlook.wormholeDistance;
        finishColours = outlook.finishColours;
    }
    const int bound = movesLeftBound(work, driver_.piece(), wormholeDistance, finishColours);
    return static_cast<std::uint16_t>(std::min<int>(bound, StateNote::kHopeless - 1));
}

int Search::waysOn() const {
    const game::tlevel& board = driver_.board();
    const game::CellPos piece = driver_.piece();
    int ways = 0;
    int steps = 0;
    for (const game::Direction d : game::kAllDirections) {
        const game::CellPos next = game::stepFrom(piece, d);
        if (!board.inside(next) || board.at(next) == game::EMPTY) {
            continue;
        }
        ++ways;
        const game::CellCode code = board.at(next);
        steps += game::isStepBlock(code) ? code : kStepsOfARedBlock;
    }
    return ways * kWayWeight + steps;
}

bool Search::openFrame(const WorkLeft& work) {
    ++statesSearched_;
    Frame frame;
    frame.work = work;
    std::array<std::pair<int, Move>, 4> ranked{};
    for (const Move move : kAllMoves) {
        StepRecord record;
        const StepOutcome outcome = stepper_.play(move, record);
        const int ways = outcome == StepOutcome::Moved ? waysOn() : 0;
        stepper_.takeBack(record);
        if (isWin(outcome)) {
            path_.push_back(move);
            byWormhole_ = outcome == StepOutcome::WormholeWin;
            return true;
        }
        if (outcome == StepOutcome::Moved) {
            ranked[static_cast<std::size_t>(frame.count++)] = {ways, move};
        }
    }
    std::stable_sort(ranked.begin(), ranked.begin() + frame.count,
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < frame.count; ++i) {
        frame.moves[static_cast<std::size_t>(i)] = ranked[static_cast<std::size_t>(i)].second;
    }
    stack_.push_back(frame);
    return false;
}

bool Search::worthSearching(StateIndex index, int moves, int allowance) {
    StateNote& note = table_.note(index);
    if (note.movesLeft == StateNote::kHopeless) {
        return false;
    }
    // Met before with as few moves: everything within reach from it has been searched.
    const bool seen =
        allowance == kUnbounded ? note.moves != StateNote::kNotReached : note.moves <= moves;
    if (seen) {
        return false;
    }
    if (allowance != kUnbounded && moves + note.movesLeft > allowance) {
        nextAllowance_ = std::min(nextAllowance_, moves + note.movesLeft);
        return false;
    }
    note.moves = static_cast<std::uint16_t>(moves);
    return true;
}

RoundEnd Search::round(int allowance) {
    table_.startRound();
    stack_.clear();
    path_.clear();
    const auto [root, isNew] = table_.intern(codeAt(0));
    (void)isNew;
    table_.note(root).moves = 0;
    if (openFrame(startWork_)) {
        return RoundEnd::Found;
    }
    while (!stack_.empty()) {
        Frame& top = stack_.back();
        if (top.next == top.count) {
            stack_.pop_back();
            if (!stack_.empty()) {
                stepper_.takeBack(stack_.back().record);
                path_.pop_back();
            }
            continue;
        }
        const Move move = top.moves[static_cast<std::size_t>(top.next++)];
        const std::size_t depth = stack_.size();
        stepper_.play(move, top.record);
        Word* code = codeAt(depth);
        WorkLeft work;
        stepper_.describe(top.record, codeAt(depth - 1), top.work, code, work);
        const auto [index, fresh] = table_.intern(code);
        if (fresh) {
            table_.note(index).movesLeft = movesLeft(work);
        }
        if (table_.size() > limits_.maxStates || bytesHeld() > limits_.maxBytes ||
            (limits_.stop != nullptr && limits_.stop->load(std::memory_order_relaxed))) {
            return RoundEnd::LimitReached;
        }
        if (!worthSearching(index, static_cast<int>(depth), allowance)) {
            stepper_.takeBack(stack_.back().record);
            continue;
        }
        path_.push_back(move);
        if (openFrame(work)) {
            return RoundEnd::Found;
        }
    }
    return RoundEnd::Exhausted;
}

Solution Search::shortest() {
    coder_.encode(driver_.board(), driver_.piece(), codeAt(0));
    startWork_ = workLeftOf(driver_.board());
    const std::uint16_t startBound = movesLeft(startWork_);
    if (startBound == StateNote::kHopeless) {
        return finish(Verdict::Unsolvable, SearchOrder::Shortest);
    }
    int allowance = startBound;
    while (true) {
        nextAllowance_ = kUnbounded;
        switch (round(allowance)) {
        case RoundEnd::Found:
            return finish(Verdict::Solved, SearchOrder::Shortest);
        case RoundEnd::LimitReached:
            return finish(Verdict::LimitReached, SearchOrder::Shortest);
        case RoundEnd::Exhausted:
            if (nextAllowance_ == kUnbounded) {
                return finish(Verdict::Unsolvable, SearchOrder::Shortest);
            }
            allowance = nextAllowance_;
            break;
        }
    }
}

Solution Search::first() {
    coder_.encode(driver_.board(), driver_.piece(), codeAt(0));
    startWork_ = workLeftOf(driver_.board());
    if (movesLeft(startWork_) == StateNote::kHopeless) {
        return finish(Verdict::Unsolvable, SearchOrder::First);
    }
    switch (round(kUnbounded)) {
    case RoundEnd::Found:
        return finish(Verdict::Solved, SearchOrder::First);
    case RoundEnd::LimitReached:
        return finish(Verdict::LimitReached, SearchOrder::First);
    case RoundEnd::Exhausted:
        break;
    }
    return finish(Verdict::Unsolvable, SearchOrder::First);
}

Solution Search::finish(Verdict verdict, SearchOrder foundBy) {
    Solution solution;
    solution.verdict = verdict;
    if (verdict == Verdict::Solved) {
        solution.moves = path_;
        solution.byWormhole = byWormhole_;
    }
    solution.statesVisited = statesSearched_;
    solution.foundBy = foundBy;
    return solution;
}

} // namespace

Solution LevelSolver::solve(const game::tlevel& level, const SearchLimits& limits) {
    const bool depthFirst = limits.order == SearchOrder::First;
    Solution solution = searchOnce(level, limits, depthFirst);
    if (limits.order == SearchOrder::ShortestOrFirst && solution.verdict == Verdict::LimitReached) {
        const std::size_t boundedStates = solution.statesVisited;
        solution = searchOnce(level, limits, true);
        solution.statesVisited += boundedStates;
    }
    return solution;
}

Solution LevelSolver::searchOnce(const game::tlevel& level, const SearchLimits& limits,
                                 bool depthFirst) {
    driver_.start(level);
    Search search(driver_, outlook_, limits);
    return depthFirst ? search.first() : search.shortest();
}

const char* verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Solved:
        return "solvable";
    case Verdict::Unsolvable:
        return "unsolvable";
    case Verdict::LimitReached:
        return "search limit reached";
    }
    return "";
}

} // namespace solver
