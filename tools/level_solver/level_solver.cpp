// Searches a level's board states for a sequence of moves that solves it.
#include "level_solver/level_solver.h"

#include "level_solver/board_coder.h"
#include "level_solver/state_pool.h"

#include <algorithm>
#include <limits>

namespace solver {

namespace {

// Explores the states reachable from a level's start by restoring a stored state, pressing one
// move and storing the result if it is new. Both search orders share play for this and differ only
// in which state they expand next. The driver's board is a scratch area that each press
// overwrites; the pool holds the states themselves. This constant marks the start, which no move
// led to.
constexpr StateIndex kNoParent = std::numeric_limits<StateIndex>::max();

// One search over the states of one level; the driver has the level loaded.
class Search {
  public:
    // The initialisers build on each other: the coder needs the loaded board, the pool needs the
    // coder's word count, and next_ takes its size from current_. The start is interned first
    // because both searches begin at index 0.
    Search(RuleDriver& driver, ReachCheck& reach, const SearchLimits& limits)
        : driver_(driver), reach_(reach), limits_(limits), coder_(driver.board()),
          pool_(coder_.wordsPerState()), current_(static_cast<std::size_t>(coder_.wordsPerState())),
          next_(current_.size()) {
        coder_.encode(driver_.board(), driver_.piece(), next_.data());
        pool_.intern(next_.data());
    }

    Solution breadthFirst();
    Solution depthFirst();

  private:
    // Plays move from the state index; on a plain move next_ holds the new state. A move to
    // a hopeless board counts as a fall.
    StepOutcome play(StateIndex from, Move move);
    // Tested after a new state has been added, so a search that gives up holds one state more than
    // maxStates.
    bool overLimit() const { return pool_.size() > limits_.maxStates; }
    Solution finish(Verdict verdict, std::vector<Move> moves = {}, bool byWormhole = false);

    RuleDriver& driver_;
    ReachCheck& reach_;
    SearchLimits limits_;
    BoardCoder coder_;
    StatePool pool_;
    std::vector<Word> current_;
    // Filled by play and read by the searches, and valid only until the next call of play.
    std::vector<Word> next_;
};

StepOutcome Search::play(StateIndex from, Move move) {
    const Word* state = pool_.at(from);
    std::copy(state, state + current_.size(), current_.begin());
    coder_.decode(current_.data(), driver_.board(), driver_.piece());
    // decode writes the cells directly, so the board has to be recounted before the rules are
    // applied to it.
    driver_.board().recount(driver_.options());
    driver_.resume();
    const StepOutcome outcome = driver_.press(move);
    // Endings return before the pruning check, so a winning move is never dropped as hopeless.
    // next_ still holds an older state here, which is why callers intern it only after Moved.
    if (outcome != StepOutcome::Moved) {
        return outcome;
    }
    if (limits_.pruneUnreachable && reach_.hopeless(driver_.board(), driver_.piece())) {
        return StepOutcome::Fell;
    }
    coder_.encode(driver_.board(), driver_.piece(), next_.data());
    return outcome;
}

Solution Search::finish(Verdict verdict, std::vector<Move> moves, bool byWormhole) {
    Solution solution;
    solution.verdict = verdict;
    solution.moves = std::move(moves);
    solution.byWormhole = byWormhole;
    solution.statesVisited = pool_.size();
    return solution;
}

Solution Search::breadthFirst() {
    // States are numbered in the order they were found, so the pool is the queue.
    std::vector<StateIndex> parent{kNoParent};
    // The entry for the start is a filler: the walk back stops at kNoParent before reading it.
    std::vector<Move> via{Move::Left};
    // The pool grows inside the loop; the search ends when the index catches up with it.
    for (StateIndex index = 0; index < pool_.size(); ++index) {
        for (const Move move : kAllMoves) {
            const StepOutcome outcome = play(index, move);
            if (outcome == StepOutcome::Solved || outcome == StepOutcome::WormholeWin) {
                std::vector<Move> moves{move};
                // Collects the moves from last to first. If state 2 was reached from the start by
                // Left and Up wins from there, this gives Up, Left, and the reversal makes it
                // Left, Up.
                for (StateIndex at = index; parent[at] != kNoParent; at = parent[at]) {
                    moves.push_back(via[at]);
                }
                std::reverse(moves.begin(), moves.end());
                return finish(Verdict::Solved, std::move(moves),
                              outcome == StepOutcome::WormholeWin);
            }
            if (outcome != StepOutcome::Moved) {
                continue;
            }
            // parent and via grow only together with the pool, so all three share one index.
            if (pool_.intern(next_.data()).second) {
                parent.push_back(index);
                via.push_back(move);
                if (overLimit()) {
                    return finish(Verdict::LimitReached);
                }
            }
        }
    }
    return finish(Verdict::Unsolvable);
}

// Keeps its own stack instead of recursing, since a path can grow as long as the number of states
// found.
Solution Search::depthFirst() {
    struct Frame {
        StateIndex state;
        std::size_t nextMove;
    };
    std::vector<Frame> path{Frame{0, 0}};
    while (!path.empty()) {
        Frame& top = path.back();
        if (top.nextMove == kAllMoves.size()) {
            path.pop_back();
            continue;
        }
        // Advanced before the move is played, so that on return to this frame the next move is
        // tried, and nextMove - 1 names the move that was taken.
        const Move move = kAllMoves[top.nextMove++];
        const StepOutcome outcome = play(top.state, move);
        if (outcome == StepOutcome::Solved || outcome == StepOutcome::WormholeWin) {
            std::vector<Move> moves;
            for (const Frame& frame : path) {
                moves.push_back(kAllMoves[frame.nextMove - 1]);
            }
            return finish(Verdict::Solved, std::move(moves), outcome == StepOutcome::WormholeWin);
        }
        if (outcome != StepOutcome::Moved) {
            continue;
        }
        // A state met on an earlier path is not entered again, as its moves are already being
        // tried or have failed.
        const auto [index, isNew] = pool_.intern(next_.data());
        if (isNew) {
            if (overLimit()) {
                return finish(Verdict::LimitReached);
            }
            // This may move the stack's storage, so top must not be used after it.
            path.push_back(Frame{index, 0});
        }
    }
    return finish(Verdict::Unsolvable);
}

} // namespace

Solution LevelSolver::solve(const game::tlevel& level, const SearchLimits& limits) {
    const bool depthFirst = limits.order == SearchOrder::First;
    Solution solution = searchOnce(level, limits, depthFirst);
    // Only reaching the limit starts the second search. Unsolvable means the first one ran out of
    // states, so another order would find nothing more.
    if (limits.order == SearchOrder::ShortestOrFirst && solution.verdict == Verdict::LimitReached) {
        const std::size_t shallowStates = solution.statesVisited;
        solution = searchOnce(level, limits, true);
        // States found by both searches count twice: 1,000,001 from the first and 40,000 from the
        // second give 1,040,001.
        solution.statesVisited += shallowStates;
    }
    return solution;
}

Solution LevelSolver::searchOnce(const game::tlevel& level, const SearchLimits& limits,
                                 bool depthFirst) {
    // The level must be loaded before Search is built, because its constructor encodes the
    // driver's board.
    driver_.start(level);
    Search search(driver_, reach_, limits);
    Solution solution = depthFirst ? search.depthFirst() : search.breadthFirst();
    solution.foundBy = depthFirst ? SearchOrder::First : SearchOrder::Shortest;
    return solution;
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
    // Reached only by a value outside the enumeration.
    return "";
}

} // namespace solver
