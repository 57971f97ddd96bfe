// What every fuzz target checks of its result, and the small stand-ins the readers need.
#pragma once

#include "fuzz_targets.h"

#include "game/level_list.h"
#include "game/options.h"
#include "game/tlevel.h"

#include "platform/stream.h"

#include <cstdlib>
#include <vector>

namespace fuzz {

// A broken promise is a finding: abort, so libFuzzer keeps the input and the replay fails.
inline void require(bool promise) {
    if (!promise) {
        std::abort();
    }
}

inline platform::MemoryStream streamOf(Bytes input) {
    return platform::MemoryStream(std::vector<std::uint8_t>(input.begin(), input.end()));
}

// Every menu option off; the teleporters then do not count as blocks.
class NoOptions final : public game::Options {
  public:
    bool isOn(int) const override { return false; }
};

// A level the program can play and edit: 1 to maxSide equal columns of 1 to maxSide cells.
void requireUsable(const game::tlevel& level);
void requireUsable(const game::LevelList& levels);
// The same cells, start, target and time; the count is recounted on writing.
bool sameLevel(const game::tlevel& a, const game::tlevel& b);

} // namespace fuzz
