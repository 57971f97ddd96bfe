// Scaled pictures filtered between texels: the title's flying logo, enlarged glyphs.
#include "platform/graphics/pixel_ops.h"
#include "platform/graphics/rasteriser.h"
#include "platform/graphics/row_ops.h"
#include "platform/graphics/smooth_filter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform {

using pixel_ops::Premultiplied;
using pixel_ops::premultiply;
using pixel_ops::Tint;
using smooth_filter::copiedOpaque;
using smooth_filter::SpanOf;

namespace {

bool operator==(const Premultiplied& a, const Premultiplied& b) {
    return ((a.ag ^ b.ag) | (a.rb ^ b.rb)) == 0;
}

enum class Coverage { None, Part, Full };

Coverage coverageOf(const Premultiplied& texel) {
    const std::uint32_t alpha = texel.ag >> 16;
    return alpha == 0 ? Coverage::None : alpha == 255 ? Coverage::Full : Coverage::Part;
}

// 255 / coverage in 16.16 fixed point, so un-premultiplying takes a multiplication.
constexpr std::array<std::uint32_t, 256> kUnpremultiply = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t coverage = 1; coverage < 256; ++coverage) {
        table[coverage] = (255u * 65536u + coverage / 2) / coverage;
    }
    return table;
}();

// The straight colour of a filtered texel under the tint, opaque: what the solid blend
// writes.
Pixel solidColour(const Premultiplied& texel, const Tint& tint) {
    const std::uint32_t factor = kUnpremultiply[texel.ag >> 16];
    auto straight = [factor](std::uint32_t v) {
        return static_cast<int>(std::min<std::uint32_t>(255u, (v * factor + 32768u) >> 16));
    };
    const Pixel colour = makePixel(straight((texel.rb >> 16) & 0xFFu), straight(texel.ag & 0xFFu),
                                   straight(texel.rb & 0xFFu));
    return tint.white() ? colour : tint.apply(colour);
}

} // namespace

void Rasteriser::drawSmooth(const DrawCommand& draw, const PixelRect& clip) {
    const Image& image = *draw.image;
    const int frame = draw.frame;
    // The clip lies within the pixels the frame covers.
    const PixelRect& area = clip;
    const Tint tint = Tint::of(draw.color, draw.alpha);
    const bool solid = draw.blend == BlendMode::Solid;
    if (!solid && tint.alpha == 0) {
        return;
    }
    const int firstColumn = planSmoothColumns(area, draw.left, draw.scaleX, image.frameWidth());
    const auto columns = mixedRow_.size();
    // The rows' spans are found before the rows are drawn, where their divisions overlap.
    const SpanOf rowSpan{draw.top, draw.scaleY, image.frameHeight()};
    rowSpans_.resize(static_cast<std::size_t>(area.y1 - area.y0));
    for (int py = area.y0; py < area.y1; ++py) {
        rowSpans_[static_cast<std::size_t>(py - area.y0)] = rowSpan(py);
    }
    // The used part of the two source rows a destination row lies between, premultiplied
    // once per source row, and their mix for the destination row.
    const auto premultiplyRow = [&](int row, std::vector<Premultiplied>& into) {
        const Pixel* source = image.frameRow(frame, row) + firstColumn;
        for (std::size_t i = 0; i < columns; ++i) {
            into[i] = premultiply(source[i]);
        }
    };
    int upperIndex = -1;
    int lowerIndex = -1;
    // Tint and alpha are linear, so the texels take them before they are mixed; the solid
    // blend tints the straight colour instead.
    const bool tintTexels = !solid && !(tint.white() && tint.alpha == 255);
    for (int py = area.y0; py < area.y1; ++py) {
        const smooth_filter::Span& span = rowSpans_[static_cast<std::size_t>(py - area.y0)];
        if (span.first != upperIndex) {
            premultiplyRow(span.first, upperRow_);
            upperIndex = span.first;
        }
        if (span.second != lowerIndex) {
            premultiplyRow(span.second, lowerRow_);
            lowerIndex = span.second;
        }
        std::swap(mixedRow_, previousMixedRow_);
        row_ops::mixRows(mixedRow_.data(), upperRow_.data(), lowerRow_.data(),
                         static_cast<int>(columns), span.weight);
        if (tintTexels) {
            for (Premultiplied& texel : mixedRow_) {
                texel = pixel_ops::tinted(texel, tint);
            }
        }
        Pixel* d = target_->row(py);
        if (solid) {
            drawSolidRow(d, area.x0, tint);
            continue;
        }
        // Most rows mix the same texels as the row above (the picture changes slowly, and
        // its rows are alike): most of their filtered row stays as it is.
        if (py == area.y0) {
            for (SmoothRun& run : smoothRuns_) {
                filterRun(run, area.x0);
            }
            cutSegments();
        } else if (std::memcmp(mixedRow_.data(), previousMixedRow_.data(),
                               columns * sizeof(Premultiplied)) != 0) {
            refilterChangedRuns(py, area.x0);
        }
        for (const SmoothSegment& segment : smoothSegments_) {
            const Pixel* from = &filteredRow_[static_cast<std::size_t>(segment.x0 - area.x0)];
            const int n = segment.x1 - segment.x0;
            if (segment.opaque) {
                row_ops::copy(d + segment.x0, from, n);
            } else {
                row_ops::blendPremultiplied(d + segment.x0, from, n);
            }
        }
    }
}

int Rasteriser::planSmoothColumns(const PixelRect& area, double left, float scale, int frameWidth) {
    // Each destination column lies between two source columns; neighbouring destination
    // columns between the same two form one run, along which the colour goes in a straight
    // line from one texel to the other. Enlarged many times, as the title's flying logo is,
    // a run is long and often of one colour.
    const SpanOf columnSpan{left, scale, frameWidth};
    weights_.resize(static_cast<std::size_t>(area.x1 - area.x0));
    smoothRuns_.clear();
    int firstColumn = frameWidth;
    int lastColumn = 0;
    for (int px = area.x0; px < area.x1; ++px) {
        const smooth_filter::Span span = columnSpan(px);
        weights_[static_cast<std::size_t>(px - area.x0)] = span.weight;
        firstColumn = std::min(firstColumn, span.first);
        lastColumn = std::max(lastColumn, span.second);
        if (smoothRuns_.empty() || smoothRuns_.back().first != span.first ||
            smoothRuns_.back().second != span.second) {
            smoothRuns_.push_back({span.first, span.second, px, px + 1, -1});
        } else {
            smoothRuns_.back().x1 = px + 1;
        }
    }
    // From here on the runs count their texels from the first column used, and each
    // column knows the runs that use it.
    const auto columns = static_cast<std::size_t>(lastColumn - firstColumn + 1);
    columnRuns_.assign(columns, {static_cast<int>(smoothRuns_.size()), 0});
    for (std::size_t k = 0; k < smoothRuns_.size(); ++k) {
        SmoothRun& run = smoothRuns_[k];
        run.first -= firstColumn;
        run.second -= firstColumn;
        for (const int column : {run.first, run.second}) {
            ColumnRuns& uses = columnRuns_[static_cast<std::size_t>(column)];
            uses.begin = std::min(uses.begin, static_cast<int>(k));
            uses.end = std::max(uses.end, static_cast<int>(k) + 1);
        }
    }
    upperRow_.resize(columns);
    lowerRow_.resize(columns);
    mixedRow_.resize(columns);
    previousMixedRow_.resize(columns);
    filteredRow_.resize(static_cast<std::size_t>(area.x1 - area.x0));
    return firstColumn;
}

void Rasteriser::drawSolidRow(Pixel* d, int x0, const Tint& tint) const {
    for (const SmoothRun& run : smoothRuns_) {
        const Premultiplied& a = mixedRow_[static_cast<std::size_t>(run.first)];
        const Premultiplied& b = mixedRow_[static_cast<std::size_t>(run.second)];
        const std::uint32_t* weights = &weights_[static_cast<std::size_t>(run.x0 - x0)];
        for (int i = 0; i < run.x1 - run.x0; ++i) {
            d[run.x0 + i] = solidColour(pixel_ops::mix(a, b, weights[i]), tint);
        }
    }
}

void Rasteriser::filterRun(SmoothRun& run, int x0) {
    const Premultiplied& a = mixedRow_[static_cast<std::size_t>(run.first)];
    const Premultiplied& b = mixedRow_[static_cast<std::size_t>(run.second)];
    const auto offset = static_cast<std::size_t>(run.x0 - x0);
    const int n = run.x1 - run.x0;
    row_ops::premultipliedRamp(&filteredRow_[offset], n, a, b, &weights_[offset]);
}

void Rasteriser::refilterChangedRuns(int py, int x0) {
    // Only the runs next to a texel that changed since the row above are filtered again;
    // the row is cut anew only when a texel turns opaque, translucent or transparent. The
    // texels are compared 64 at a time without a branch: few of them change.
    bool recut = false;
    const std::size_t columns = mixedRow_.size();
    for (std::size_t base = 0; base < columns; base += 64) {
        const std::size_t count = std::min<std::size_t>(64, columns - base);
        std::uint64_t changed = 0;
        for (std::size_t i = 0; i < count; ++i) {
            changed |=
                static_cast<std::uint64_t>(!(mixedRow_[base + i] == previousMixedRow_[base + i]))
                << i;
        }
        for (; changed != 0; changed &= changed - 1) {
            const std::size_t i = base + static_cast<std::size_t>(std::countr_zero(changed));
            recut = recut || coverageOf(mixedRow_[i]) != coverageOf(previousMixedRow_[i]);
            const ColumnRuns& uses = columnRuns_[i];
            for (int k = uses.begin; k < uses.end; ++k) {
                SmoothRun& run = smoothRuns_[static_cast<std::size_t>(k)];
                if (run.filteredAt != py) {
                    filterRun(run, x0);
                    run.filteredAt = py;
                }
            }
        }
    }
    if (recut) {
        cutSegments();
    }
}

void Rasteriser::cutSegments() {
    // Opaque parts are copied, translucent ones blended; fully transparent runs are left out.
    smoothSegments_.clear();
    for (const SmoothRun& run : smoothRuns_) {
        const Coverage a = coverageOf(mixedRow_[static_cast<std::size_t>(run.first)]);
        const Coverage b = coverageOf(mixedRow_[static_cast<std::size_t>(run.second)]);
        if (a == Coverage::None && b == Coverage::None) {
            continue;
        }
        const bool opaque = copiedOpaque(mixedRow_[static_cast<std::size_t>(run.first)],
                                         mixedRow_[static_cast<std::size_t>(run.second)]);
        if (!smoothSegments_.empty() && smoothSegments_.back().x1 == run.x0 &&
            smoothSegments_.back().opaque == opaque) {
            smoothSegments_.back().x1 = run.x1;
        } else {
            smoothSegments_.push_back({run.x0, run.x1, opaque});
        }
    }
}

} // namespace platform
