// One draw of a frame with everything that decides its pixels: recorded while a frame is
// drawn, compared with the last frame's draws, and carried out where the frame changed.
#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/pixel_rect.h"
#include "platform/graphics/tinted_sprite.h"

#include <cstdint>
#include <string>

namespace platform {

enum class BlendMode { Solid, Alpha };

struct DrawCommand {
    enum class Kind : std::uint8_t { Clear, Image, Sprite, Rect, Line, Text };

    Kind kind = Kind::Clear;
    BlendMode blend = BlendMode::Alpha;
    // The colour drawn (a clear's colour for a clear) and its alpha, 0 to 255.
    Pixel color = 0;
    int alpha = 255;
    // Images: the frame drawn, its top-left corner (whole pixels at scale 1) and scale.
    const Image* image = nullptr;
    const TintedSprite* sprite = nullptr;
    std::uint64_t revision = 0;
    int frame = 0;
    double left = 0.0;
    double top = 0.0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    bool smoothing = false;
    // Lines: the end points in pixels, the thickness and whether the end point is drawn.
    int ax = 0;
    int ay = 0;
    int bx = 0;
    int by = 0;
    int lineWidth = 1;
    bool lastPoint = true;
    // Rectangles: the pixels filled.
    PixelRect area;
    // Labels in the built-in font, from (left, top).
    std::string text;
    // The viewport on the target, and every pixel inside it that the draw may change.
    PixelRect clip;
    PixelRect bounds;

    bool operator==(const DrawCommand&) const = default;
};

} // namespace platform
