// Lays the game font out as an image pair: the glyph strip and its marker image.
#include "asset_tool/font_sheet.h"

#include "asset_tool/canvas.h"
#include "asset_tool/color.h"

#include <algorithm>
#include <cmath>

namespace assets::font {

namespace {

constexpr int kSamples = 8;
// Coverage below this stays transparent, so the outline the game adds hugs the visible ink.
constexpr int kFaintestAlpha = 40;
constexpr int kGap = 1;
constexpr int kLeftBearing = 1;

// Pale ink, a touch cooler towards the baseline, like light on the title words.
Color inkAt(float y) {
    const float t = clamp01((y - kCapTop) / (kBaseline - kCapTop));
    return mix(rgb(255, 255, 255), rgb(198, 212, 238), t * t);
}

// Columns the ink reaches, whole pixels, at least the advance box.
struct Extent {
    int left;
    int right;
};

Extent inkExtent(const GlyphDesign& design) {
    float left = 0.0f;
    float right = static_cast<float>(design.width);
    for (float y = 0.125f; y < static_cast<float>(kCellHeight); y += 0.25f) {
        for (float x = -8.0f; x < static_cast<float>(design.width) + 8.0f; x += 0.25f) {
            if (design.shape(Vec2{x, y}) < 0.0f) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::ceil(right))};
}

platform::Image paintGlyph(const GlyphDesign& design, const Extent& extent) {
    Canvas canvas(extent.right - extent.left + kLeftBearing, kCellHeight);
    const float shift = static_cast<float>(kLeftBearing - extent.left);
    canvas.paint(
        [&](Vec2 p) {
            return design.shape(Vec2{p.x - shift, p.y}) < 0.0f ? premultiply(inkAt(p.y), 1.0f)
                                                               : Rgba{};
        },
        kSamples);
    platform::Image image = canvas.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (platform::pixelAlpha(image.pixel(x, y)) < kFaintestAlpha) {
                image.setPixel(x, y, 0);
            }
        }
    }
    image.pixelsChanged();
    return image;
}

} // namespace

FontImages drawFontSheet(const std::vector<GlyphDesign>& designs) {
    std::vector<platform::Image> cells;
    int width = 0;
    for (const GlyphDesign& design : designs) {
        cells.push_back(paintGlyph(design, inkExtent(design)));
        width += cells.back().width() + kGap;
    }
    FontImages font{platform::Image(width, kCellHeight), platform::Image(width, kCellHeight)};
    int left = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const platform::Image& cell = cells[i];
        const platform::Pixel mark = platform::makePixel(designs[i].code, 0, 0, 255);
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                font.glyphs.setPixel(left + x, y, cell.pixel(x, y));
                font.marker.setPixel(left + x, y, mark);
            }
        }
        left += cell.width() + kGap;
    }
    font.glyphs.pixelsChanged();
    font.marker.pixelsChanged();
    return font;
}

} // namespace assets::font
