// The images every screen draws with, loaded once at start-up.
#pragma once

#include "platform/graphics/image.h"

#include <array>

namespace game {

struct GameImages {
    static constexpr int kBlockCount = 6;

    // Handle top-left; its size plus the grid line is the cell size.
    platform::Image piece;
    // STEP1, STEP2, STEP3, SAFE, TELEPORTER, WORMHOLE (see blockIndexOf).
    std::array<platform::Image, kBlockCount> blockImages;
    // Second word of the title logo, handle at the middle of its top edge.
    platform::Image logoStravel;
    // First word of the title logo, whole, handle top-left.
    platform::Image logoQuon;
    // The first word again, cut into three frames side by side, handles at their centres.
    platform::Image logoQuonFrames;
    // Handle at its centre.
    platform::Image star;
    platform::Image moon;
    platform::Image makerLogo;
};

} // namespace game
