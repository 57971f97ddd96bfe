// The practice aids: a hint asked for with Ctrl+H and the warning at dead ends, both from the
// solver's search of the position in play, and the assisted mark they leave on the game.
#pragma once

#include "game/direction.h"
#include "game/position_search.h"

#include <optional>

namespace game {

class Options;
class PlayRules;
struct LevelData;

// What the board shows of the aids, until the piece moves.
enum class AidNotice {
    None,
    // The next move of a shortest solution.
    Hint,
    // Proven: the level cannot be won from here.
    NoWayOut,
    // The search ran out of its budget.
    NoHintFound,
};

// What the aids use without owning it; everything outlives them.
struct PracticeContext {
    PlayRules& play;
    const LevelData& levelData;
    const Options& options;
    PositionSearch& search;
};

class PracticeAids {
  public:
    explicit PracticeAids(const PracticeContext& context) : context_(context) {}

    // Ctrl+H while playing: the answer shows once the search has one.
    void askHint();
    // After every event on the play screen: follows the piece and takes in answers.
    void follow();
    // A pause, the help sheet or another screen: the search and the notice go.
    void putAway();

    AidNotice notice() const { return notice_; }
    // The hinted move, while notice() is Hint.
    Direction hintMove() const { return answer_.next; }
    // Whether a search for the position in play runs.
    bool searching() const { return asked_.has_value(); }

  private:
    bool inPlay() const;
    bool isCurrent(const std::optional<PlayPosition>& position) const;
    void startSearch();
    // The answer for the position in play, as far as it is wanted.
    void showAnswer();

    PracticeContext context_;
    // The position the running search was asked for.
    std::optional<PlayPosition> asked_;
    // The position the last answer belongs to, and that answer.
    std::optional<PlayPosition> answered_;
    PositionAnswer answer_;
    bool hintWanted_ = false;
    AidNotice notice_ = AidNotice::None;
};

} // namespace game
