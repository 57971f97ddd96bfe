// The bitmap font of every canvas text: glyphs cut from an image pair, outlined, drawn per byte.
#pragma once

#include "platform/graphics/image.h"

#include <array>
#include <optional>
#include <string>

namespace platform {
class Graphics;
class ImageLoader;
} // namespace platform

namespace support {

class ImageFont {
  public:
    static constexpr int kCodeCount = 256;
    // A glyph cell ends after this many pixels either way: every character of a text is one
    // image draw, and larger glyphs could not be read on the canvas anyway.
    static constexpr int kMaxGlyphSide = 64;

    // Reads "<path without extension>.png" and its marker image "<...> d.png" through the
    // loader. False, with the font unchanged, when either image cannot be loaded.
    bool load(const platform::ImageLoader& images, const std::string& path, int newSpacing);
    // Cuts the glyphs out of an image pair that is already in memory.
    void loadFromImages(const platform::Image& marker, const platform::Image& glyphImage,
                        int newSpacing);
    // A one-pixel ring of the colour around the ink of every glyph.
    void addOutline(int red, int green, int blue, int alpha);

    // Texts are Latin-1 bytes; a byte without a glyph neither draws nor advances.
    int measureText(const std::string& text) const;
    // The first glyph's left edge at x, the text's top at y.
    void drawText(platform::Graphics& graphics, const std::string& text, int x, int y) const;
    // Filtered between texels; leaves the drawing scale set to (scaleX, scaleY), the caller
    // restores it.
    void drawTextScaled(platform::Graphics& graphics, const std::string& text, float x, int y,
                        float scaleX, float scaleY) const;

    const platform::Image* glyph(unsigned char code) const {
        return glyphs[code] ? &*glyphs[code] : nullptr;
    }

    std::array<std::optional<platform::Image>, kCodeCount> glyphs;
    // How far below the text's top each glyph's first row is drawn.
    std::array<int, kCodeCount> glyphTop{};
    int spacing = 0;
    int maxGlyphWidth = 0;
    int lineHeight = 0;
};

} // namespace support
