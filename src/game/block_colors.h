// The colour of each drawable block kind, used for the editor's level thumbnails.
#pragma once

#include <array>

namespace platform {
class Image;
}

namespace game {

// Components may leave 0..255 after a derivation; drawing decides how to show them.
struct RgbColor {
    int r = 0;
    int g = 0;
    int b = 0;

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

// In the order STEP1, STEP2, STEP3, SAFE, TELEPORTER, WORMHOLE (see blockIndexOf).
using BlockColors = std::array<RgbColor, 6>;

constexpr BlockColors kDefaultBlockColors{{
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 255},
}};

// Averages the image's visible pixels (weighted by alpha) into color, starting the sums
// from color itself, then lifts the brightest component to 255. An image without a visible
// pixel leaves color as it is.
void deriveBlockColor(RgbColor& color, const platform::Image& image);
// The same for all six block images, in table order.
void deriveBlockColors(BlockColors& colors, const std::array<const platform::Image*, 6>& images);

} // namespace game
