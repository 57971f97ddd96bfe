// Maker emblem: a bevelled M inside a ring, and its bytes written out as C++ source.
#include "asset_tool/maker_logo.h"

#include "asset_tool/lettering_style.h"
#include "asset_tool/letters.h"

#include <cstdio>

namespace assets {

namespace {

constexpr int kWidth = 52;
constexpr int kHeight = 47;

LetterStyle ringStyle() {
    LetterStyle style;
    style.top = rgb(255, 236, 150);
    style.middle = rgb(240, 170, 40);
    style.bottom = rgb(170, 80, 10);
    style.outline = rgb(40, 14, 0);
    style.glow = rgb(255, 160, 60);
    style.outlinePx = 1.2f;
    style.glowPx = 1.5f;
    style.glowAlpha = 0.35f;
    style.bevelPx = 1.2f;
    return style;
}

LetterStyle letterStyle() {
    LetterStyle style;
    style.top = rgb(248, 252, 255);
    style.middle = rgb(160, 210, 255);
    style.bottom = rgb(60, 110, 220);
    style.outline = rgb(6, 14, 50);
    style.glow = rgb(0, 0, 0);
    style.outlinePx = 1.2f;
    style.glowPx = 1.0f;
    style.glowAlpha = 0.0f;
    style.bevelPx = 1.2f;
    return style;
}

} // namespace

Canvas drawMakerLogo() {
    Canvas canvas(kWidth, kHeight);
    const Vec2 centre{kWidth * 0.5f, kHeight * 0.5f};
    // The ring is designed in pixels (one unit per pixel).
    const Placement ringPlacement{{0.0f, 0.0f}, 1.0f, centre.y - 21.0f, centre.y + 21.0f};
    paintLettering(
        canvas, [centre](Vec2 p) { return opRing(sdCircle(p, centre, 19.2f), 2.3f); },
        ringPlacement, ringStyle());
    // The letter M, 22 px high, in the middle of the ring.
    constexpr float scale = 0.225f;
    const Glyph m = glyphFor('M');
    const Vec2 origin{centre.x - m.width * scale * 0.5f, centre.y - kCapHeight * scale * 0.5f};
    const Placement letterPlacement{origin, scale, 0.0f, kCapHeight};
    paintLettering(
        canvas, [m](Vec2 u) { return m.field(u); }, letterPlacement, letterStyle());
    return canvas;
}

std::string makerLogoSource(const std::vector<std::uint8_t>& png) {
    std::string out;
    out += "// The maker's emblem as PNG bytes (written by tools/asset_tool, do not edit).\n";
    out += "#include \"shell/maker_logo_png.h\"\n\n";
    out += "namespace shell {\n\n";
    out += "// clang-format off\n";
    out += "const unsigned char kMakerLogoPng[] = {";
    char buffer[8];
    for (std::size_t i = 0; i < png.size(); ++i) {
        out += i % 16 == 0 ? "\n    " : " ";
        std::snprintf(buffer, sizeof buffer, "0x%02x,", png[i]);
        out += buffer;
    }
    out += "\n};\n";
    out += "// clang-format on\n";
    out += "const unsigned kMakerLogoPngSize = " + std::to_string(png.size()) + ";\n\n";
    out += "} // namespace shell\n";
    return out;
}

} // namespace assets
