// The bitmap font of every canvas text: glyphs cut from an image pair, outlined, drawn per byte.
#include "support/image_font.h"

#include "platform/graphics/graphics.h"
#include "platform/graphics/image_loader.h"
#include "support/path_helpers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace support {

namespace {

using platform::Image;
using platform::Pixel;

// A pixel counts as ink (or as marked) as soon as it has any alpha at all.
bool opaque(Pixel p) {
    return platform::pixelAlpha(p) != 0;
}

// Marker pixels outside the marker image read as transparent, so a marker smaller than the
// glyph image ends its cells early instead of reading past its end.
Pixel markerAt(const Image& marker, int x, int y) {
    if (x < 0 || y < 0 || x >= marker.width() || y >= marker.height()) {
        return 0;
    }
    return marker.pixel(x, y);
}

bool marks(const Image& marker, int x, int y, int code) {
    const Pixel p = markerAt(marker, x, y);
    return opaque(p) && platform::pixelRed(p) == code;
}

// A glyph cell: its character code and rectangle. A cell whose top-left marker pixel is
// transparent has no size.
struct Cell {
    int code = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Cell measureCell(const Image& marker, int x, int y, int limitX, int limitY) {
    Cell cell{platform::pixelRed(markerAt(marker, x, y)), x, y, 0, 0};
    while (x + cell.width < limitX && marks(marker, x + cell.width, y, cell.code)) {
        ++cell.width;
    }
    while (y + cell.height < limitY && marks(marker, x, y + cell.height, cell.code)) {
        ++cell.height;
    }
    return cell;
}

// The first marked pixel of row y from x = from on; `fallback` when there is none.
int nextMarkedInRow(const Image& marker, int y, int from, int limitX, int fallback) {
    for (int x = from; x < limitX; ++x) {
        if (opaque(markerAt(marker, x, y))) {
            return x;
        }
    }
    return fallback;
}

int nextMarkedInColumn(const Image& marker, int x, int from, int limitY, int fallback) {
    for (int y = from; y < limitY; ++y) {
        if (opaque(markerAt(marker, x, y))) {
            return y;
        }
    }
    return fallback;
}

// Rows of the cell above its first row with ink; -1 when the cell has no ink at all.
int blankRowsAbove(const Image& glyphImage, const Cell& cell) {
    for (int row = 0; row < cell.height; ++row) {
        const Pixel* pixels = glyphImage.row(cell.y + row) + cell.x;
        if (std::any_of(pixels, pixels + cell.width, opaque)) {
            return row;
        }
    }
    return -1;
}

Image copyRegion(const Image& source, int x, int y, int width, int height) {
    Image copy(width, height);
    for (int row = 0; row < height; ++row) {
        std::memcpy(copy.row(row), source.row(y + row) + x,
                    static_cast<std::size_t>(width) * sizeof(Pixel));
    }
    copy.pixelsChanged();
    return copy;
}

// Glyph pixel s laid over outline pixel d in integer steps; every result keeps its low 8 bits.
Pixel compositeOver(Pixel s, Pixel d) {
    const std::uint32_t sA = static_cast<std::uint32_t>(platform::pixelAlpha(s));
    const std::uint32_t dA = static_cast<std::uint32_t>(platform::pixelAlpha(d));
    const std::uint32_t alpha = dA + (((256 - dA) * sA) >> 8);
    const auto channel = [&](int sc, int dc) {
        const std::uint32_t sPart = (static_cast<std::uint32_t>(sc) * (sA + 1)) >> 8;
        const std::uint32_t dPart = (static_cast<std::uint32_t>(dc) * ((256 - sA) * dA)) >> 16;
        return static_cast<int>(((sPart + dPart) << 8) / (alpha + 1));
    };
    return platform::makePixel(channel(platform::pixelRed(s), platform::pixelRed(d)),
                               channel(platform::pixelGreen(s), platform::pixelGreen(d)),
                               channel(platform::pixelBlue(s), platform::pixelBlue(d)),
                               static_cast<int>(alpha));
}

Image outlined(const Image& glyph, Pixel ring) {
    const int width = glyph.width();
    const int height = glyph.height();
    Image result(width + 2, height + 2);
    // The ring goes on the eight neighbours of each ink pixel; the ink itself comes next.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!opaque(glyph.pixel(x, y))) {
                continue;
            }
            for (int dy = 0; dy < 3; ++dy) {
                for (int dx = 0; dx < 3; ++dx) {
                    if (dx != 1 || dy != 1) {
                        result.setPixel(x + dx, y + dy, ring);
                    }
                }
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            result.setPixel(x + 1, y + 1,
                            compositeOver(glyph.pixel(x, y), result.pixel(x + 1, y + 1)));
        }
    }
    result.pixelsChanged();
    return result;
}

} // namespace

bool ImageFont::load(const platform::ImageLoader& images, const std::string& path, int newSpacing) {
    const std::string stem = stripExtension(path, false);
    const std::optional<Image> marker = images.load(stem + " d.png");
    if (!marker) {
        return false;
    }
    const std::optional<Image> glyphImage = images.load(stem + ".png");
    if (!glyphImage) {
        return false;
    }
    loadFromImages(*marker, *glyphImage, newSpacing);
    return true;
}

void ImageFont::loadFromImages(const Image& marker, const Image& glyphImage, int newSpacing) {
    glyphs.fill(std::nullopt);
    spacing = newSpacing;
    maxGlyphWidth = 0;
    lineHeight = 0;
    const int width = glyphImage.width();
    const int height = glyphImage.height();
    const bool horizontal = width >= height;
    int x = 0;
    int y = 0;
    for (;;) {
        const Cell cell = measureCell(marker, x, y, std::min(width, x + kMaxGlyphSide),
                                      std::min(height, y + kMaxGlyphSide));
        if (cell.width > 0) {
            const int blank = blankRowsAbove(glyphImage, cell);
            if (blank >= 0) {
                glyphTop[cell.code] = blank;
            }
            // A code's earlier, deeper top offset may exceed a later, empty cell.
            const int top = std::min(glyphTop[cell.code], cell.height);
            glyphs[cell.code] =
                copyRegion(glyphImage, cell.x, cell.y + top, cell.width, cell.height - top);
            maxGlyphWidth = std::max(maxGlyphWidth, cell.width);
            lineHeight = std::max(lineHeight, cell.height);
        }
        // Every step moves along the strip, so the walk ends.
        const int nextX = nextMarkedInRow(marker, y, x + cell.width, width, x);
        if (nextX == x && horizontal) {
            return;
        }
        const int nextY = nextMarkedInColumn(marker, x, y + cell.height, height, y);
        if (nextY == y && !horizontal) {
            return;
        }
        x = nextX;
        y = nextY;
    }
}

void ImageFont::addOutline(int red, int green, int blue, int alpha) {
    spacing -= 2;
    const Pixel ring = platform::makePixel(red, green, blue, alpha);
    for (std::optional<Image>& glyph : glyphs) {
        if (glyph) {
            glyph = outlined(*glyph, ring);
        }
    }
    maxGlyphWidth += 2;
    lineHeight += 2;
}

int ImageFont::measureText(const std::string& text) const {
    int width = 0;
    for (const char c : text) {
        if (const Image* g = glyph(static_cast<unsigned char>(c))) {
            width += g->width() + spacing;
        }
    }
    return width - spacing;
}

void ImageFont::drawText(platform::Graphics& graphics, const std::string& text, int x,
                         int y) const {
    if (graphics.clipsEverything()) {
        return;
    }
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (const Image* g = glyph(code)) {
            graphics.drawImage(*g, static_cast<float>(x), static_cast<float>(y + glyphTop[code]));
            x += g->width() + spacing;
        }
    }
}

void ImageFont::drawTextScaled(platform::Graphics& graphics, const std::string& text, float x,
                               int y, float scaleX, float scaleY) const {
    if (graphics.clipsEverything()) {
        return;
    }
    graphics.setScale(scaleX, scaleY);
    // Enlarged glyphs are filtered, so their outlines stay smooth rather than stepped.
    const bool smoothing = graphics.smoothing();
    graphics.setSmoothing(true);
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (const Image* g = glyph(code)) {
            graphics.drawImage(*g, x,
                               static_cast<float>(y) + static_cast<float>(glyphTop[code]) * scaleY);
            x += static_cast<float>(g->width() + spacing) * scaleX;
        }
    }
    graphics.setSmoothing(smoothing);
}

} // namespace support
