// The three line routines of the editor's grid and of every frame around an area.
#include "game/line_routines.h"

#include "platform/graphics/graphics.h"

namespace game {

void drawHLine(platform::Graphics& graphics, int x, int y, int length) {
    graphics.drawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + length),
                      static_cast<float>(y), true);
}

void drawVLine(platform::Graphics& graphics, int x, int y, int length) {
    graphics.drawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x),
                      static_cast<float>(y + length), true);
}

void drawFrame(platform::Graphics& graphics, int x, int y, int width, int height) {
    const auto left = static_cast<float>(x);
    const auto top = static_cast<float>(y);
    const auto right = static_cast<float>(x + width - 1);
    const auto bottom = static_cast<float>(y + height - 1);
    // Each side leaves its last point to the next one.
    graphics.drawLine(left, top, right, top, false);
    graphics.drawLine(right, top, right, bottom, false);
    graphics.drawLine(left, top, left, bottom, false);
    graphics.drawLine(left, bottom, right, bottom, false);
}

} // namespace game
