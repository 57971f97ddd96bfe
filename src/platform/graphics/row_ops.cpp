// The inner loops of the renderer. They are branch-free so that the compiler can vectorise
// them (the blend is exact for alpha 0 and 255, so nothing needs skipping), and each is also
// built for AVX2, picked at load time where the processor has it.
#include "platform/graphics/row_ops.h"

#include <algorithm>
#include <cstring>

namespace platform::row_ops {

__attribute__((target_clones("avx2", "default"))) void fill(Pixel* d, int n, Pixel c) {
    std::fill(d, d + n, c);
}

void copy(Pixel* d, const Pixel* s, int n) {
    std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(Pixel));
}

__attribute__((target_clones("avx2", "default"))) void blendColor(Pixel* d, int n, Pixel c,
                                                                  std::uint32_t a) {
    const pixel_ops::BlendSource source(c, a);
    for (int i = 0; i < n; ++i) {
        d[i] = source.over(d[i]);
    }
}

__attribute__((target_clones("avx2", "default"))) void blend(Pixel* __restrict d,
                                                             const Pixel* __restrict s, int n) {
    for (int i = 0; i < n; ++i) {
        const Pixel p = s[i];
        d[i] = pixel_ops::blend(p, d[i], p >> 24);
    }
}

__attribute__((target_clones("avx2", "default"))) void
blendTinted(Pixel* __restrict d, const Pixel* __restrict s, int n, const pixel_ops::Tint& tint) {
    const pixel_ops::Tint t = tint;
    for (int i = 0; i < n; ++i) {
        const Pixel p = s[i];
        d[i] = pixel_ops::blend(t.apply(p), d[i], t.alphaOf(p));
    }
}

__attribute__((target_clones("avx2", "default"))) void
copyTinted(Pixel* __restrict d, const Pixel* __restrict s, int n, const pixel_ops::Tint& tint) {
    const pixel_ops::Tint t = tint;
    for (int i = 0; i < n; ++i) {
        d[i] = t.apply(s[i]);
    }
}

__attribute__((target_clones("avx2", "default"))) void
blendRamp(Pixel* __restrict d, int n, pixel_ops::Premultiplied a, pixel_ops::Premultiplied b,
          const std::uint32_t* __restrict weights) {
    for (int i = 0; i < n; ++i) {
        d[i] = pixel_ops::over(pixel_ops::mix(a, b, weights[i]), d[i]);
    }
}

__attribute__((target_clones("avx2", "default"))) void
opaqueRamp(Pixel* __restrict d, int n, pixel_ops::Premultiplied a, pixel_ops::Premultiplied b,
           const std::uint32_t* __restrict weights) {
    for (int i = 0; i < n; ++i) {
        const pixel_ops::Premultiplied p = pixel_ops::mix(a, b, weights[i]);
        d[i] = 0xFF000000u | p.rb | ((p.ag & 0xFFu) << 8);
    }
}

} // namespace platform::row_ops
