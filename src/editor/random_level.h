// The random level generator: a random walk from a random start raises the cells it enters.
#pragma once

namespace platform {
class Random;
}

namespace game {
struct tlevel;
}

namespace editor {

// Replaces the level's content, keeping its size; time 60, start and end of the walk SAFE,
// at most one teleporter, never a wormhole. blocksLeft is left at 0 for the caller's recount.
void generateRandomLevel(game::tlevel& level, platform::Random& random);

} // namespace editor
