// The colour of each drawable block kind, used for the editor's level thumbnails.
#include "game/block_colors.h"

#include "platform/graphics/image.h"

#include <algorithm>
#include <cstdint>

namespace game {

// Reduces each block image to one flat colour: the mean over its pixels that are not fully
// transparent, then one equal lift for all three components. deriveBlockColors applies this slot
// by slot, and a null image leaves its slot as it was.
void deriveBlockColor(RgbColor& color, const platform::Image& image) {
    std::int64_t r = color.r;
    std::int64_t g = color.g;
    std::int64_t b = color.b;
    std::int64_t count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const platform::Pixel p = image.pixel(x, y);
            const int a = platform::pixelAlpha(p);
            if (a == 0) {
                continue;
            }
            // Using a + 1 keeps opaque pixels exact: red 200 at alpha 255 gives (200 * 256) >> 8 =
            // 200, at alpha 127 it gives 100.
            r += (platform::pixelRed(p) * (a + 1)) >> 8;
            g += (platform::pixelGreen(p) * (a + 1)) >> 8;
            b += (platform::pixelBlue(p) * (a + 1)) >> 8;
            ++count;
        }
    }
    if (count == 0) {
        return;
    }
    const auto red = static_cast<int>(r / count);
    const auto green = static_cast<int>(g / count);
    const auto blue = static_cast<int>(b / count);
    // Adding one amount keeps the differences between components: 100, 40, 20 has lift 155 and
    // becomes 255, 195, 175.
    const int lift = 255 - std::max({red, green, blue});
    color = RgbColor{red + lift, green + lift, blue + lift};
}

void deriveBlockColors(BlockColors& colors, const std::array<const platform::Image*, 6>& images) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (images[i] != nullptr) {
            deriveBlockColor(colors[i], *images[i]);
        }
    }
}

} // namespace game
