// The three line routines of the editor's grid and of every frame around an area.
#pragma once

namespace platform {
class Graphics;
}

namespace game {

// From (x, y) to (x + length, y), both end pixels drawn, in the current colour.
void drawHLine(platform::Graphics& graphics, int x, int y, int length);
// From (x, y) to (x, y + length), both end pixels drawn.
void drawVLine(platform::Graphics& graphics, int x, int y, int length);
// An outline whose outer corners are (x, y) and (x + width - 1, y + height - 1).
void drawFrame(platform::Graphics& graphics, int x, int y, int width, int height);

} // namespace game
