// Shows a canvas at a whole zoom: each canvas pixel as zoom x zoom window pixels, nearest, so
// every pixel stays sharp; window pixels past the canvas are black.
#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/pixel_rect.h"

namespace platform {

// The window pixels that show a rectangle of canvas pixels.
constexpr PixelRect zoomedRect(const PixelRect& canvas, int zoom) {
    return {canvas.x0 * zoom, canvas.y0 * zoom, canvas.x1 * zoom, canvas.y1 * zoom};
}

// The canvas pixels a rectangle of window pixels shows (partly shown ones included).
constexpr PixelRect canvasRectOf(const PixelRect& window, int zoom) {
    return {window.x0 / zoom, window.y0 / zoom, (window.x1 + zoom - 1) / zoom,
            (window.y1 + zoom - 1) / zoom};
}

// Writes the window pixels of area (window pixels, clipped to window) from canvas.
void zoomInto(const Image& canvas, int zoom, Image& window, const PixelRect& area);

} // namespace platform
