// Supersampled painting onto a floating-point canvas and conversion to 8-bit RGBA.
#include "asset_tool/canvas.h"

#include <cmath>

namespace assets {

// Shaders are sampled several times per pixel, and the averages are laid over what the canvas
// already holds, so pictures build up in layers in the order of the calls. All pixels start
// transparent and stay in premultiplied floating point until the conversion to an image, which
// divides the alpha out again and rounds to bytes.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Canvas::paint(const Shader& shader, int samples) {
    const float step = 1.0f / static_cast<float>(samples);
    // With the default of 6 samples a side, each of the 36 calls counts for 1/36.
    const float weight = step * step;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Rgba sum;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of equal sub-squares, never on a pixel's border.
                    const Vec2 p{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step,
                                 static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step};
                    const Rgba c = shader(p);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    sum.a += c.a;
                }
            }
            // Averaging is correct because the colours are premultiplied: transparent samples add
            // no colour, so edges get no dark fringe.
            const Rgba mean{sum.r * weight, sum.g * weight, sum.b * weight, sum.a * weight};
            Rgba& target = pixels_[index(x, y)];
            target = over(mean, target);
        }
    }
}

void Canvas::drawOver(const Canvas& top, int x, int y) {
    for (int ty = 0; ty < top.height(); ++ty) {
        for (int tx = 0; tx < top.width(); ++tx) {
            const int cx = x + tx;
            const int cy = y + ty;
            // Parts beyond the edge are cut off, so x and y may be negative.
            if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) {
                continue;
            }
            Rgba& target = pixels_[index(cx, cy)];
            target = over(top.at(tx, ty), target);
        }
    }
}

namespace {

int toByte(float v) {
    return static_cast<int>(std::lround(clamp01(v) * 255.0f));
}

} // namespace

platform::Image Canvas::toImage() const {
    platform::Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgba c = at(x, y);
            const int alpha = toByte(c.a);
            // Handled before the division below, which alpha 0 would break. Coverage that rounds
            // to 0 is dropped too.
            if (alpha == 0) {
                image.setPixel(x, y, platform::makePixel(0, 0, 0, 0));
                continue;
            }
            const float inv = 1.0f / c.a;
            image.setPixel(x, y,
                           platform::makePixel(toByte(c.r * inv), toByte(c.g * inv),
                                               toByte(c.b * inv), alpha));
        }
    }
    // Called once, after the last pixel is set.
    image.pixelsChanged();
    return image;
}

} // namespace assets
