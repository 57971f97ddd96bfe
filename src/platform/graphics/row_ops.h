// The inner loops of the renderer: one destination row at a time.
#pragma once

#include "platform/graphics/pixel_ops.h"

namespace platform::row_ops {

void fill(Pixel* d, int n, Pixel c);
void copy(Pixel* d, const Pixel* s, int n);
// A constant colour over the row under alpha a (0..255).
void blendColor(Pixel* d, int n, Pixel c, std::uint32_t a);
// A source row over the row, each pixel under its own alpha.
void blend(Pixel* d, const Pixel* s, int n);
// The same with the source tinted and its alpha scaled.
void blendTinted(Pixel* d, const Pixel* s, int n, const pixel_ops::Tint& tint);
// Two rows of premultiplied texels mixed, each w / 256 of the way from upper to lower.
void mixRows(pixel_ops::Premultiplied* out, const pixel_ops::Premultiplied* upper,
             const pixel_ops::Premultiplied* lower, int n, std::uint32_t w);
// Premultiplied texels from a towards b, each pixel weights[i] / 256 of the way, written as
// premultiplied pixels (alpha in the top byte).
void premultipliedRamp(Pixel* d, int n, pixel_ops::Premultiplied a, pixel_ops::Premultiplied b,
                       const std::uint32_t* weights);
// A row of premultiplied pixels over the row. Where the row is opaque black, as a cleared
// canvas mostly is, the source only needs making opaque.
void blendPremultiplied(Pixel* d, const Pixel* s, int n);
// The tinted source replaces the row, alpha and all.
void copyTinted(Pixel* d, const Pixel* s, int n, const pixel_ops::Tint& tint);

} // namespace platform::row_ops
