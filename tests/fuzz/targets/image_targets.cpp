// PNG images through the image loader, and the font cut from a marker and a glyph image.
#include "fuzz_checks.h"

#include "platform/graphics/graphics.h"
#include "platform/graphics/image_loader.h"
#include "platform/graphics/png.h"

#include "support/image_font.h"

#include <algorithm>
#include <string>

namespace fuzz {

namespace {

// The font input: four bytes of sizes (glyph width and height, marker width and height),
// then the marker's pixels and the glyph image's, four bytes each (red, green, blue,
// alpha), row by row. Missing bytes are 0.
class FontInput {
  public:
    explicit FontInput(Bytes input) : input_(input) {}

    platform::Image image(int width, int height) {
        platform::Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int r = next();
                const int g = next();
                const int b = next();
                image.setPixel(x, y, platform::makePixel(r, g, b, next()));
            }
        }
        image.pixelsChanged();
        return image;
    }

    int next() { return at_ < input_.size() ? input_[at_++] : 0; }

  private:
    Bytes input_;
    std::size_t at_ = 0;
};

// Every code once, drawn onto a small canvas.
std::string everyCode() {
    std::string text;
    for (int code = 0; code < support::ImageFont::kCodeCount; ++code) {
        text += static_cast<char>(code);
    }
    return text;
}

} // namespace

void png(Bytes input) {
    platform::ImageLoader loader;
    loader.registerFile("data\\fuzz.png", input.data(), input.size());
    const std::optional<platform::Image> image = loader.load("data\\fuzz.png");
    if (image) {
        require(image->width() >= 1 && image->height() >= 1);
        const auto pixels = static_cast<std::size_t>(image->width()) * image->height();
        require(pixels <= input.size() * platform::kMaxPngPixelsPerByte);
    }
}

void font(Bytes input) {
    FontInput read(input);
    const int glyphWidth = read.next();
    const int glyphHeight = read.next();
    const int markerWidth = read.next();
    const int markerHeight = read.next();
    const platform::Image marker = read.image(markerWidth, markerHeight);
    const platform::Image glyphImage = read.image(glyphWidth, glyphHeight);

    support::ImageFont font;
    font.loadFromImages(marker, glyphImage, 1);
    font.addOutline(0, 0, 0, 255);
    require(font.maxGlyphWidth <= glyphWidth + 2 && font.lineHeight <= glyphHeight + 2);
    require(font.maxGlyphWidth <= support::ImageFont::kMaxGlyphSide + 2 &&
            font.lineHeight <= support::ImageFont::kMaxGlyphSide + 2);
    for (int code = 0; code < support::ImageFont::kCodeCount; ++code) {
        const platform::Image* glyph = font.glyph(static_cast<unsigned char>(code));
        if (glyph != nullptr) {
            require(glyph->width() <= font.maxGlyphWidth && glyph->height() <= font.lineHeight);
            require(font.glyphTop[static_cast<std::size_t>(code)] >= 0);
        }
    }

    platform::Image canvas(64, 32);
    platform::Graphics graphics(canvas);
    const std::string text = everyCode();
    font.drawText(graphics, text, -3, 2);
    font.drawTextScaled(graphics, text, 5.5f, -1, 2.0f, 0.5f);
    font.measureText(text);
}

} // namespace fuzz
