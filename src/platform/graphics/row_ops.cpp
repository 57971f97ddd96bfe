// The inner loops of the renderer. They are branch-free so that the compiler can vectorise
// them (the blend is exact for alpha 0 and 255, so nothing needs skipping), and each is also
// built for AVX2, picked at load time where the processor has it.
#include "platform/graphics/row_ops.h"

#include <algorithm>
#include <cstring>
#include <immintrin.h>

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
mixRows(pixel_ops::Premultiplied* __restrict out, const pixel_ops::Premultiplied* __restrict upper,
        const pixel_ops::Premultiplied* __restrict lower, int n, std::uint32_t w) {
    // Both halves of a texel are pairs of 16-bit lanes, mixed alike: the row is one run of
    // words.
    static_assert(sizeof(pixel_ops::Premultiplied) == 2 * sizeof(std::uint32_t));
    auto* o = reinterpret_cast<std::uint32_t*>(out);
    const auto* u = reinterpret_cast<const std::uint32_t*>(upper);
    const auto* l = reinterpret_cast<const std::uint32_t*>(lower);
    for (int i = 0; i < 2 * n; ++i) {
        o[i] = pixel_ops::mixLanes(u[i], l[i], w);
    }
}

namespace {

// Eight pixels per vector, seen as 32-bit words or as pairs of 16-bit lanes.
constexpr int kLanes = 8;
using Words = std::uint32_t __attribute__((vector_size(32)));
using HalfWords = std::uint16_t __attribute__((vector_size(32)));

// The helpers below pass vectors by value; they are internal and always inlined, so the
// compiler's warning that such calls differ with and without AVX does not concern them
// (it comes at the end of the file, so it stays off to there).
#pragma GCC diagnostic ignored "-Wpsabi"

// Eight weights, each on both 16-bit lanes of its word.
[[gnu::always_inline]] inline HalfWords laneWeights(const std::uint32_t* weights) {
    Words w;
    std::memcpy(&w, weights, sizeof w);
    return reinterpret_cast<HalfWords>(w | (w << 16));
}

// Eight premultiplied pixels over eight of the row, as pixel_ops::over does.
[[gnu::always_inline]] inline void overBlock(Words* out, const Words* source,
                                             const Words* destination) {
    const Words src = *source;
    const Words dst = *destination;
    const Words inverse = 255 - (src >> 24);
    const auto inverseLanes = reinterpret_cast<HalfWords>(inverse | (inverse << 16));
    HalfWords dstRb = reinterpret_cast<HalfWords>(dst & 0x00FF00FFu) * inverseLanes + 0x80;
    HalfWords dstAg = reinterpret_cast<HalfWords>((dst >> 8) & 0x00FF00FFu) * inverseLanes + 0x80;
    dstRb = (dstRb + (dstRb >> 8)) >> 8;
    dstAg = (dstAg + (dstAg >> 8)) >> 8;
    *out = ((src & 0x00FF00FFu) + reinterpret_cast<Words>(dstRb)) |
           (((src >> 8) & 0x00FF00FFu) + reinterpret_cast<Words>(dstAg)) << 8;
}

// A mix on 16-bit lanes as a start and a step: first * 256 + (second - first) * w, rounded.
// The difference wraps around, but the sum is the true one, which fits in a lane.
struct LaneRamp {
    HalfWords start;
    HalfWords step;
};

[[gnu::always_inline]] inline void laneRamp(LaneRamp* ramp, std::uint32_t first,
                                            std::uint32_t second) {
    const auto a = reinterpret_cast<HalfWords>(Words{} + first);
    const auto b = reinterpret_cast<HalfWords>(Words{} + second);
    ramp->start = (a << 8) + 0x80;
    ramp->step = b - a;
}

[[gnu::always_inline]] inline void premultipliedRampBlock(Words* out, int i, const LaneRamp* rb,
                                                          const LaneRamp* ag,
                                                          const std::uint32_t* weights) {
    const HalfWords w = laneWeights(weights + i);
    const HalfWords redBlue = (rb->step * w + rb->start) >> 8;
    const HalfWords alphaGreen = (ag->step * w + ag->start) >> 8;
    *out = reinterpret_cast<Words>(redBlue) | (reinterpret_cast<Words>(alphaGreen) << 8);
}

constexpr Pixel kOpaqueBlack = 0xFF000000u;

} // namespace

__attribute__((target_clones("avx2", "default"))) void
premultipliedRamp(Pixel* __restrict d, int n, pixel_ops::Premultiplied a,
                  pixel_ops::Premultiplied b, const std::uint32_t* __restrict weights) {
    if (n < kLanes) {
        for (int i = 0; i < n; ++i) {
            const pixel_ops::Premultiplied p = pixel_ops::mix(a, b, weights[i]);
            d[i] = (p.ag << 8) | p.rb;
        }
        return;
    }
    LaneRamp rb;
    LaneRamp ag;
    laneRamp(&rb, a.rb, b.rb);
    laneRamp(&ag, a.ag, b.ag);
    for (int i = 0;; i += kLanes) {
        const int at = std::min(i, n - kLanes);
        Words out;
        premultipliedRampBlock(&out, at, &rb, &ag, weights);
        std::memcpy(d + at, &out, sizeof out);
        if (at == n - kLanes) {
            return;
        }
    }
}

namespace {

// The pixels of a row after its last whole block. Unless the row is shorter than a block,
// they are the end of one more block that reaches back over blended pixels, which keep what
// they have.
[[gnu::always_inline]] inline void
blendPremultipliedTail(Pixel* __restrict d, const Pixel* __restrict s, int done, int n) {
    if (done == n) {
        return;
    }
    if (n < kLanes) {
        for (int i = done; i < n; ++i) {
            const Pixel p = s[i];
            d[i] = pixel_ops::over({(p >> 8) & 0x00FF00FFu, p & 0x00FF00FFu}, d[i]);
        }
        return;
    }
    const int last = n - kLanes;
    const auto fresh = reinterpret_cast<Words>(Words{0, 1, 2, 3, 4, 5, 6, 7} >=
                                               Words{} + static_cast<std::uint32_t>(done - last));
    Words src;
    Words dst;
    std::memcpy(&src, s + last, sizeof src);
    std::memcpy(&dst, d + last, sizeof dst);
    Words blended;
    overBlock(&blended, &src, &dst);
    const Words out = (blended & fresh) | (dst & ~fresh);
    std::memcpy(d + last, &out, sizeof out);
}

// A block of eight premultiplied pixels over the row at d: over opaque black the sum is the
// source with its alpha made whole, elsewhere the block is blended.
[[gnu::always_inline]] inline void blendPremultipliedBlock(Pixel* d, const Pixel* s,
                                                           bool offBlack) {
    Words src;
    Words dst;
    std::memcpy(&src, s, sizeof src);
    std::memcpy(&dst, d, sizeof dst);
    Words out;
    if (offBlack) {
        overBlock(&out, &src, &dst);
    } else {
        out = src | kOpaqueBlack;
    }
    std::memcpy(d, &out, sizeof out);
}

__attribute__((target("avx2"))) void blendPremultipliedAvx2(Pixel* __restrict d,
                                                            const Pixel* __restrict s, int n) {
    const __m256i black = _mm256_set1_epi32(static_cast<int>(kOpaqueBlack));
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) {
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i off = _mm256_xor_si256(dst, black);
        blendPremultipliedBlock(d + i, s + i, _mm256_testz_si256(off, off) == 0);
    }
    blendPremultipliedTail(d, s, i, n);
}

void blendPremultipliedPlain(Pixel* __restrict d, const Pixel* __restrict s, int n) {
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) {
        std::uint64_t off = 0;
        for (int k = 0; k < kLanes; k += 2) {
            std::uint64_t pair;
            std::memcpy(&pair, d + i + k, sizeof pair);
            off |= pair ^ 0xFF000000FF000000u;
        }
        blendPremultipliedBlock(d + i, s + i, off != 0);
    }
    blendPremultipliedTail(d, s, i, n);
}

using RowBlend = void (*)(Pixel*, const Pixel*, int);

// Picked once, at load time, like the target clones.
const RowBlend blendPremultipliedRow = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? blendPremultipliedAvx2 : blendPremultipliedPlain;
}();

} // namespace

void blendPremultiplied(Pixel* d, const Pixel* s, int n) {
    blendPremultipliedRow(d, s, n);
}

} // namespace platform::row_ops
