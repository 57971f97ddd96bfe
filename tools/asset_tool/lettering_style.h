// Painting of letter-like distance fields: gradient face, bevel, outline and halo.
#pragma once

#include "asset_tool/canvas.h"

#include <functional>
#include <vector>

namespace assets {

struct LetterStyle {
    Color top;    // face colour at the top of the cap height
    Color middle; // ... in the middle
    Color bottom; // ... at the baseline
    Color outline;
    Color glow;
    float outlinePx = 3.0f;
    float glowPx = 4.0f;    // distance over which the halo fades out
    float glowAlpha = 0.5f; // halo strength right at the outline
    float bevelPx = 3.0f;
};

// Where a field in design units lands on the canvas.
struct Placement {
    Vec2 originPx; // canvas position of the design origin
    float pixelsPerUnit;
    float gradientTop;    // design y where the face gradient starts ...
    float gradientBottom; // ... and ends
};

using Field = std::function<float(Vec2)>;

// Paints the field. The halo fades to nothing at every x in cutsPx, so frames cut there
// stay clean.
void paintLettering(Canvas& canvas, const Field& field, const Placement& placement,
                    const LetterStyle& style, const std::vector<float>& cutsPx = {});

} // namespace assets
