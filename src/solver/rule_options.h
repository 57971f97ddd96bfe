// The two options that decide when a level counts as solved, as the game's options.
#pragma once

#include "game/options.h"

namespace solver {

// The defaults are the game's: a level ends on a red block, and teleporters must be used.
struct SolverRules {
    bool finishOnRedBlock = true;
    bool teleportersCount = true;

    bool operator==(const SolverRules&) const = default;
};

class RuleOptions final : public game::Options {
  public:
    explicit RuleOptions(SolverRules rules = {}) : rules_(rules) {}

    // Every other option (pause, mouse steering, death point) stays off: none of them
    // changes where a move leads.
    bool isOn(int tag) const override {
        switch (tag) {
        case game::kOptionFinishOnRedBlock:
            return rules_.finishOnRedBlock;
        case game::kOptionTeleportersCount:
            return rules_.teleportersCount;
        default:
            return false;
        }
    }

  private:
    SolverRules rules_;
};

} // namespace solver
