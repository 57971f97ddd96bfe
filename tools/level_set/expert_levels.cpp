// The text of the levels for experienced players, the source of levels\Expert.lvl.
#include "level_set/expert_levels.h"

namespace level_set {

namespace {

// level_set_tool checks every level with the solver, puts them in order of difficulty and
// sets their times before it writes the set: a level that cannot be solved never reaches
// the file.
constexpr std::string_view kLevels = R"levels(
level Placeholder
start 0 0
11R
)levels";

} // namespace

std::string_view expertLevelText() {
    return kLevels;
}

} // namespace level_set
