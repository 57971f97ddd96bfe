// The random level generator: a random walk from a random start raises the cells it enters.
#include "editor/random_level.h"

#include "game/tlevel.h"
#include "platform/random.h"

#include <algorithm>

namespace editor {

namespace {

constexpr int kMinSteps = 8;
// A step gives up after this many tries without raising a cell.
constexpr int kTriesPerStep = 13;

enum Direction : int { kLeft = 0, kRight = 1, kUp = 2, kDown = 3, kTeleport = 4 };

// Random reals are the generator's uniform floats in [0, 1), widened so that a product
// never rounds up to its upper end.
double unit(platform::Random& random) {
    return static_cast<double>(random.uniform(0.0f, 1.0f));
}

class RandomWalk {
  public:
    RandomWalk(game::tlevel& level, platform::Random& random)
        : level_(level), random_(random), width_(level.width()), height_(level.height()) {}

    void run() {
        level_.clear();
        const int sx = random_.range(0, width_ - 1);
        const int sy = random_.range(0, height_ - 1);
        level_.start = {sx, sy};
        p_ = level_.start;
        const int cells = width_ * height_;
        const int lo = std::min(cells, kMinSteps);
        const int hi = std::max(cells, kMinSteps);
        const int steps = static_cast<int>(lo + (hi - lo) * unit(random_));
        half_ = steps / 2;
        level_.at(p_) = game::SAFE;
        for (int i = 0; i < steps; ++i) {
            step();
        }
        level_.at(p_) = game::SAFE;
    }

  private:
    void step() {
        bool done = false;
        for (int tries = 0; tries < kTriesPerStep && !done; ++tries) {
            done = attempt(random_.range(kLeft, kTeleport));
        }
    }

    // One try; answers whether a cell was raised.
    bool attempt(int direction) {
        switch (direction) {
        case kLeft:
            return p_.x >= 1 && moveTo({p_.x - 1, p_.y});
        case kRight:
            return p_.x <= width_ - 2 && moveTo({p_.x + 1, p_.y});
        case kUp:
            return p_.y >= 1 && moveTo({p_.x, p_.y - 1});
        case kDown:
            return p_.y <= height_ - 2 && moveTo({p_.x, p_.y + 1});
        default:
            teleport();
            return false;
        }
    }

    bool moveTo(game::CellPos next) {
        p_ = next;
        game::CellCode& code = level_.at(p_);
        if (code < game::STEP3) {
            ++code;
            return true;
        }
        return false;
    }

    void teleport() {
        if (teleporterPlaced_ || level_.at(p_) != game::STEP1 || random_.range(0, half_) != 0) {
            return;
        }
        teleporterPlaced_ = true;
        level_.at(p_) = game::TELEPORTER;
        const int x = static_cast<int>(width_ * unit(random_));
        const int y = static_cast<int>(height_ * unit(random_));
        p_ = {x, y};
        level_.teleportTarget = p_;
        // Landing on the start or on the teleporter itself leaves that cell as it is, so every
        // cell keeps a code of its own kind.
        game::CellCode& code = level_.at(p_);
        if (code <= game::STEP3) {
            ++code;
        }
    }

    game::tlevel& level_;
    platform::Random& random_;
    const int width_;
    const int height_;
    game::CellPos p_;
    int half_ = 0;
    bool teleporterPlaced_ = false;
};

} // namespace

void generateRandomLevel(game::tlevel& level, platform::Random& random) {
    if (level.width() < 1 || level.height() < 1) {
        return;
    }
    RandomWalk(level, random).run();
}

} // namespace editor
