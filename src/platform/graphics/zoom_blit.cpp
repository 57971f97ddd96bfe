// Shows a canvas at a whole zoom: each canvas pixel as zoom x zoom window pixels, nearest, so
// every pixel stays sharp; window pixels past the canvas are black.
#include "platform/graphics/zoom_blit.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr Pixel kBorder = makePixel(0, 0, 0);

// Whole blocks of a row from canvas pixel first on: each pixel written zoom times. A zoom
// known at compile time lets the loop be unrolled and vectorised.
template <int Zoom> void zoomBlocks(const Pixel* source, int first, int blocks, Pixel* out) {
    for (int i = 0; i < blocks; ++i) {
        const Pixel p = source[first + i];
        for (int k = 0; k < Zoom; ++k) {
            out[i * Zoom + k] = p;
        }
    }
}

void zoomBlocks(const Pixel* source, int first, int blocks, int zoom, Pixel* out) {
    switch (zoom) {
    case 2:
        zoomBlocks<2>(source, first, blocks, out);
        return;
    case 3:
        zoomBlocks<3>(source, first, blocks, out);
        return;
    case 4:
        zoomBlocks<4>(source, first, blocks, out);
        return;
    default:
        for (int i = 0; i < blocks; ++i) {
            std::fill(out + i * zoom, out + (i + 1) * zoom, source[first + i]);
        }
        return;
    }
}

// One window row from canvas row source: columns x0 to x1 of the window.
void zoomRow(const Pixel* source, int canvasWidth, int zoom, Pixel* row, int x0, int x1) {
    const int shownEnd = std::min(x1, canvasWidth * zoom);
    int x = x0;
    // A block cut by the area's left edge, the whole blocks, one cut by its right edge.
    const int wholeStart = std::min((x0 + zoom - 1) / zoom * zoom, shownEnd);
    for (; x < wholeStart; ++x) {
        row[x] = source[x / zoom];
    }
    const int blocks = std::max(shownEnd - x, 0) / zoom;
    zoomBlocks(source, x / zoom, blocks, zoom, row + x);
    x += blocks * zoom;
    for (; x < shownEnd; ++x) {
        row[x] = source[x / zoom];
    }
    std::fill(row + std::max(x, x0), row + x1, kBorder);
}

} // namespace

void zoomInto(const Image& canvas, int zoom, Image& window, const PixelRect& area) {
    const PixelRect clipped = area.intersected({0, 0, window.width(), window.height()});
    if (clipped.empty() || zoom < 1) {
        return;
    }
    const int width = clipped.x1 - clipped.x0;
    const int shownHeight = canvas.height() * zoom;
    int y = clipped.y0;
    while (y < clipped.y1) {
        Pixel* row = window.pixels() + static_cast<std::ptrdiff_t>(y) * window.stride();
        if (y >= shownHeight) {
            std::fill(row + clipped.x0, row + clipped.x1, kBorder);
            ++y;
            continue;
        }
        const Pixel* source =
            canvas.pixels() + static_cast<std::ptrdiff_t>(y / zoom) * canvas.stride();
        zoomRow(source, canvas.width(), zoom, row, clipped.x0, clipped.x1);
        // The other rows of the same canvas row are copies of this one.
        const int runEnd = std::min((y / zoom + 1) * zoom, clipped.y1);
        for (int copy = y + 1; copy < runEnd; ++copy) {
            std::memcpy(window.pixels() + static_cast<std::ptrdiff_t>(copy) * window.stride() +
                            clipped.x0,
                        row + clipped.x0, static_cast<std::size_t>(width) * sizeof(Pixel));
        }
        y = runEnd;
    }
}

} // namespace platform
