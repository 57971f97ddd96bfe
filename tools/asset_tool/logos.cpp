// Layout and colours of the title words.
#include "asset_tool/logos.h"

#include "asset_tool/lettering_style.h"
#include "asset_tool/letters.h"

#include <cmath>

namespace assets {

namespace {

LetterStyle goldStyle() {
    LetterStyle style;
    style.top = rgb(255, 250, 196);
    style.middle = rgb(255, 196, 40);
    style.bottom = rgb(214, 84, 10);
    style.outline = rgb(58, 18, 0);
    style.glow = rgb(255, 150, 40);
    style.outlinePx = 3.0f;
    style.glowPx = 5.0f;
    style.glowAlpha = 0.55f;
    style.bevelPx = 3.5f;
    return style;
}

LetterStyle silverStyle() {
    LetterStyle style;
    style.top = rgb(246, 252, 255);
    style.middle = rgb(150, 206, 255);
    style.bottom = rgb(44, 100, 214);
    style.outline = rgb(6, 16, 56);
    style.glow = rgb(80, 150, 255);
    style.outlinePx = 2.0f;
    style.glowPx = 3.5f;
    style.glowAlpha = 0.5f;
    style.bevelPx = 2.0f;
    return style;
}

} // namespace

Canvas drawQuonLogo() {
    constexpr float scale = 0.5f; // pixels per design unit: 50 px capitals
    constexpr float gap = 18.0f;
    constexpr int height = 80;
    // The title hangs the frames by their centre 40 px below the top of the canvas, whose
    // frame takes its first five rows: the letters start low enough that their glow leaves a
    // few pixels of sky below the frame, and end above the second word.
    constexpr float top = 15.0f;
    Lettering word("QUON", gap);
    const auto& glyphs = word.glyphs();
    // One frame holds "U", the gap and "O" with half a gap either side.
    const float frameUnits = glyphs[1].width + glyphs[2].width + 2.0f * gap;
    const int frameWidth = static_cast<int>(std::lround(frameUnits * scale));
    const float cut1 = static_cast<float>(frameWidth) / scale;
    const float cut2 = 2.0f * cut1;
    word.placeLetter(0, cut1 - gap * 0.5f - glyphs[0].width);
    word.placeLetter(1, cut1 + gap * 0.5f);
    word.placeLetter(2, cut2 - gap * 0.5f - glyphs[2].width);
    word.placeLetter(3, cut2 + gap * 0.5f);

    Canvas canvas(3 * frameWidth, height);
    const Placement placement{{0.0f, top}, scale, 0.0f, kCapHeight};
    paintLettering(canvas, [&word](Vec2 u) { return word.field(u); }, placement, goldStyle(),
                   {static_cast<float>(frameWidth), static_cast<float>(2 * frameWidth)});
    return canvas;
}

Canvas drawStravelLogo() {
    constexpr float scale = 0.30f; // 30 px capitals
    constexpr float gap = 18.0f;
    constexpr int margin = 7;
    Lettering word("STRAVEL", gap);
    // A and V lean into each other: pull V and the rest closer.
    constexpr float kernAV = 16.0f;
    for (std::size_t i = 4; i < word.lefts().size(); ++i) {
        word.placeLetter(i, word.lefts()[i] - kernAV);
    }
    const float widthUnits = word.lefts().back() + word.glyphs().back().width;
    int width = static_cast<int>(std::ceil(widthUnits * scale)) + 2 * margin;
    width += width % 2; // the game hangs it by the middle of its top edge
    const int height = static_cast<int>(std::ceil(kCapHeight * scale)) + 2 * margin;
    Canvas canvas(width, height);
    const float left = (static_cast<float>(width) - widthUnits * scale) * 0.5f;
    const Placement placement{{left, static_cast<float>(margin)}, scale, 0.0f, kCapHeight};
    paintLettering(
        canvas, [&word](Vec2 u) { return word.field(u); }, placement, silverStyle());
    return canvas;
}

} // namespace assets
