// Cost of one representative frame of the software renderer on the 800 x 600 canvas.
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using platform::Graphics;
using platform::Image;
using platform::makePixel;

// Star positions, copy sizes and the zoom centre follow from these two, but the block and text
// positions in Scene::draw are plain numbers that suit 800 x 600.
constexpr int canvasWidth = 800;
constexpr int canvasHeight = 600;

// A fixed sequence of pseudo-random numbers, so every run draws the same frame.
class Sequence {
  public:
    float next(float lo, float hi) {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence needs no overflow check.
        state_ = state_ * 1664525u + 1013904223u;
        // The low eight bits are dropped because they repeat after short periods in this kind of
        // generator. The other 24 fit a float exactly and, divided by 2^24, give a fraction from 0
        // to just below 1.
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

  private:
    std::uint32_t state_ = 12345u;
};

// A soft white point with a bright core.
Image makeStar(int size) {
    Image image(size, size);
    const float centre = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance is measured in units that reach 1 half a pixel beyond the edge. At size 5
            // the middle pixel gets alpha 255, while a corner lies at 2.83 / 2.5 = 1.13 and is
            // clamped to 0. At size 6 no pixel is in the exact middle, so the brightest get 194.
            const float d = std::hypot(x - centre, y - centre) / (centre + 0.5f);
            const int a = std::clamp(static_cast<int>((1.0f - d) * 255.0f), 0, 255);
            image.setPixel(x, y, makePixel(255, 255, 255, a));
        }
    }
    image.pixelsChanged();
    image.setHandle(size / 2, size / 2);
    return image;
}

// An opaque bevelled tile with rounded, transparent corners.
Image makeBlock(int r, int g, int b) {
    Image image(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int cx = std::min(x, 31 - x);
            const int cy = std::min(y, 31 - y);
            // With cx and cy as distances to the nearest edge, this clears three pixels at each
            // corner: (0,0), (1,0) and (0,1) at the top left.
            const bool corner = cx + cy < 2;
            // The sum x + y runs from 0 to 62, so both bevels are triangles of six diagonals: 0 to
            // 5 lighter, 57 to 62 darker. The colours in use need the clamp: 230 + 40 would pass
            // 255 and 30 - 40 would fall below 0.
            const int shade = (x + y < 6) ? 40 : ((x + y > 56) ? -40 : 0);
            image.setPixel(x, y,
                           corner ? 0u
                                  : makePixel(std::clamp(r + shade, 0, 255),
                                              std::clamp(g + shade, 0, 255),
                                              std::clamp(b + shade, 0, 255)));
        }
    }
    image.pixelsChanged();
    return image;
}

// A strip of 16 glyph-like frames of 12 x 18: strokes with soft edges on transparency.
Image makeGlyphStrip() {
    Image image(16 * 12, 18);
    for (int f = 0; f < 16; ++f) {
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 12; ++x) {
                // The stem shifts with f % 3 and the bar with f % 5, so the shapes differ for 15
                // frames and frame 15 repeats frame 0.
                const bool stem = x >= 2 + f % 3 && x < 5 + f % 3;
                const bool bar = y >= 3 + f % 5 && y < 6 + f % 5;
                // Soft columns lie on both sides of the stem, but the bar has a soft row only
                // above it. For frame 0 these are columns 1 and 5, and row 2.
                const bool edge = x == 1 + f % 3 || x == 5 + f % 3 || y == 2 + f % 5;
                const int a = (stem || bar) ? 255 : (edge && y > 1 && y < 16 ? 96 : 0);
                image.setPixel(f * 12 + x, y, makePixel(250, 250, 240, a));
            }
        }
    }
    image.setFrames(12, 18, 16);
    return image;
}

struct Star {
    float x;
    float y;
    // Grey level from 80 to 255, passed to setColor for all three channels.
    int shade;
    // Index into Scene::stars.
    int image;
};

struct Scene {
    std::vector<Image> stars;
    std::vector<Image> blocks;
    Image glyphs = makeGlyphStrip();
    Image zoomed = makeBlock(90, 200, 255);
    std::vector<Star> starField;

    Scene() {
        // The index i % 3 below relies on there being three sizes, as the % 6 in draw relies on
        // six block colours.
        for (const int size : {5, 6, 7}) {
            stars.push_back(makeStar(size));
        }
        const int colors[6][3] = {{60, 200, 80}, {230, 200, 40}, {240, 120, 30},
                                  {200, 40, 40}, {80, 120, 240}, {160, 80, 220}};
        for (const auto& c : colors) {
            blocks.push_back(makeBlock(c[0], c[1], c[2]));
        }
        zoomed.setHandle(16, 16);
        Sequence random;
        for (int i = 0; i < 400; ++i) {
            // Drawn before the position, in its own statement; changing the order of the calls to
            // next changes the whole star field.
            const int shade = static_cast<int>(random.next(80, 256));
            starField.push_back(
                {random.next(0, canvasWidth), random.next(0, canvasHeight - 40), shade, i % 3});
        }
    }

    void draw(Graphics& g) const {
        g.setClearColor(0, 0, 0);
        g.clear();
        for (const Star& star : starField) {
            g.setColor(star.shade, star.shade, star.shade);
            g.drawImage(stars[static_cast<std::size_t>(star.image)], star.x, star.y);
        }
        g.setColor(255, 255, 255);
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 12; ++column) {
                // Each row starts five colours on, so equal colours run down the diagonals. A step
                // of 33 leaves one pixel between the 32-pixel tiles.
                g.drawImage(blocks[static_cast<std::size_t>((row * 5 + column) % 6)],
                            202.0f + column * 33, 60.0f + row * 33);
            }
        }
        for (int text = 0; text < 20; ++text) {
            g.setColor(255, 255 - text * 6, 200);
            for (int glyph = 0; glyph < 8; ++glyph) {
                // Even lines start at x = 20 and odd ones at 580, where they overlap the last
                // column of blocks.
                g.drawImage(glyphs, 20.0f + (text % 2) * 560 + glyph * 13, 20.0f + text * 26,
                            (text + glyph) % 16);
            }
        }
        drawZoomed(g, true);
    }

    // A tile 50 times its size over the whole canvas, as the title's flying logo is drawn.
    void drawZoomed(Graphics& g, bool smooth) const {
        g.setColor(255, 255, 255);
        g.setScale(50, 50);
        g.setSmoothing(smooth);
        // The tile is 1600 pixels wide here. Centred on (400, 200), it runs from -400 to 1200
        // across and from -600 to 1000 down.
        g.drawImage(zoomed, canvasWidth / 2.0f, canvasHeight / 3.0f);
        // Scale and smoothing are put back because draw does not set them for its stars, blocks
        // and glyphs; the next frame would otherwise inherit them.
        g.setSmoothing(false);
        g.setScale(1, 1);
    }
};

void frame(benchmark::State& state) {
    const Scene scene;
    Image backBuffer(canvasWidth, canvasHeight);
    Image presented(canvasWidth, canvasHeight);
    Graphics graphics(backBuffer);
    // Four bytes per pixel and no padding between rows: 1,920,000 bytes.
    const std::size_t bytes = static_cast<std::size_t>(canvasWidth) * canvasHeight * 4;
    for (auto _ : state) {
        scene.draw(graphics);
        std::memcpy(presented.pixels(), backBuffer.pixels(), bytes);
        benchmark::DoNotOptimize(presented.pixels());
        benchmark::ClobberMemory();
    }
}

// The enlarged tile alone, filtered and with the nearest texel.
void zoom(benchmark::State& state) {
    const Scene scene;
    Image backBuffer(canvasWidth, canvasHeight);
    Graphics graphics(backBuffer);
    const bool smooth = state.range(0) != 0;
    for (auto _ : state) {
        scene.drawZoomed(graphics, smooth);
        benchmark::DoNotOptimize(backBuffer.pixels());
        benchmark::ClobberMemory();
    }
}

// The floor: clearing the back buffer and copying it out, nothing drawn.
void clearAndCopy(benchmark::State& state) {
    Image backBuffer(canvasWidth, canvasHeight);
    Image presented(canvasWidth, canvasHeight);
    const std::size_t bytes = static_cast<std::size_t>(canvasWidth) * canvasHeight * 4;
    for (auto _ : state) {
        std::memset(backBuffer.pixels(), 0, bytes);
        // Makes the compiler write the zeros out before the copy, so that it cannot merge or drop
        // the two steps.
        benchmark::ClobberMemory();
        std::memcpy(presented.pixels(), backBuffer.pixels(), bytes);
        benchmark::DoNotOptimize(presented.pixels());
        benchmark::ClobberMemory();
    }
}

// Of the fifteen repetitions only the aggregates, such as mean, median and deviation, are printed.
BENCHMARK(frame)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(zoom)
    ->ArgName("smooth")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(clearAndCopy)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
