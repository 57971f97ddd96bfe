// The level set's table of ten highscores and its reset to the default entries.
#include "game/highscores.h"

#include "platform/random.h"

#include <algorithm>

namespace game {

void resetHighscores(HighscoreTable& table, platform::Random& random) {
    for (int i = 0; i < kHighscoreCount; ++i) {
        tscorelist& entry = table[static_cast<std::size_t>(i)];
        entry.score = (10 - i) * 100 + 500;
        const auto pick = static_cast<int>(random.uniform(0.0f, 1.0f) * 10.0f);
        entry.name = std::string(kDefaultHighscoreNames[std::clamp(pick, 0, kHighscoreCount - 1)]);
    }
}

} // namespace game
