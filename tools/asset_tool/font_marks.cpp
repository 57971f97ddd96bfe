// Accent marks of the game font, placed over (or under) a letter's middle.
#include "asset_tool/font_marks.h"

#include <cmath>

namespace assets::font {

namespace {

// Builds each accent as a signed distance field, negative where there is ink, with y growing
// downwards. markAt chooses the pieces by mark and leaves the dots and the cedilla to the helpers
// here. The cedilla ignores `bottom` and hangs from kBaseline; the other marks end at `bottom` and
// grow upwards.
constexpr float kMarkHeight = 3.0f;
constexpr float kThin = 1.8f;

// Two square dots; on letters of odd width they sit one pixel apart so they stay on whole
// pixels.
Field diaeresis(float centreX, float bottom) {
    // A centre of 4 gives dots at 1..3 and 5..7, a centre of 3.5 gives 1..3 and 4..6, so both
    // cases end on whole pixels.
    const bool wholeCentre = std::fabs(centreX - std::round(centreX)) < 0.25f;
    const float gap = wholeCentre ? 1.0f : 0.5f;
    Shape dots;
    dots.add(box(centreX - gap - kStroke, bottom - kStroke, centreX - gap, bottom));
    dots.add(box(centreX + gap, bottom - kStroke, centreX + gap + kStroke, bottom));
    return dots.field();
}

Field cedilla(float centreX) {
    Shape hook;
    hook.add(stem(centreX - 0.8f, kBaseline - 0.5f, kBaseline + 1.2f, 1.6f));
    Shape curl;
    curl.add(ring(centreX - 3.2f, kBaseline + 0.4f, centreX + 1.8f, kDescender, {0, 1.6f, 1.6f, 0},
                  1.5f));
    // The curl is clipped before it joins the hook, because clip acts on everything added so far
    // and would also cut off the stem above this box.
    curl.clip(box(centreX - 2.5f, kBaseline + 0.4f, centreX + 3, kDescender));
    hook.add(curl);
    return hook.field();
}

} // namespace

Field markAt(Mark mark, float centreX, float bottom) {
    const float top = bottom - kMarkHeight;
    switch (mark) {
    case Mark::grave:
        return fall(centreX - 2.0f, top, centreX + 1.5f, bottom);
    case Mark::acute:
        return rise(centreX - 1.5f, top, centreX + 2.0f, bottom);
    case Mark::circumflex: {
        Shape hat;
        hat.add(rise(centreX - 3.0f, top, centreX + 1.0f, bottom, kThin));
        hat.add(fall(centreX - 1.0f, top, centreX + 3.0f, bottom, kThin));
        return hat.field();
    }
    case Mark::tilde: {
        Shape wave;
        // The end points lie 0.9 inside the mark's rows and the half width is 0.8, so the round
        // ends stay within them.
        wave.add(line({centreX - 2.6f, bottom - 0.9f}, {centreX - 1.2f, top + 0.9f}, 1.6f));
        wave.add(line({centreX - 1.2f, top + 0.9f}, {centreX + 1.2f, bottom - 0.9f}, 1.6f));
        wave.add(line({centreX + 1.2f, bottom - 0.9f}, {centreX + 2.6f, top + 0.9f}, 1.6f));
        return wave.field();
    }
    case Mark::diaeresis:
        return diaeresis(centreX, bottom);
    case Mark::ring:
        return ring(centreX - 2.0f, bottom - 4.0f, centreX + 2.0f, bottom, 2.0f, 1.4f);
    case Mark::cedilla:
        return cedilla(centreX);
    case Mark::macron:
        return bar(centreX - 3.0f, centreX + 3.0f, bottom - 1.5f, 1.5f);
    }
    // Reached only by a value outside the enum. A box of no size is nowhere negative, so it gives
    // no ink.
    return box(0, 0, 0, 0);
}

} // namespace assets::font
