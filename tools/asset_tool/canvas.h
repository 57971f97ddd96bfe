// A floating-point RGBA picture painted by supersampled shaders, turned into a platform image.
#pragma once

#include "asset_tool/color.h"
#include "asset_tool/geometry.h"
#include "platform/graphics/image.h"

#include <functional>
#include <vector>

namespace assets {

// Colour and coverage at a point given in pixel units (pixel (0, 0) spans 0..1).
using Shader = std::function<Rgba(Vec2)>;

class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Every pixel averages samples x samples shader calls and lays the result over itself.
    void paint(const Shader& shader, int samples = 6);
    // Lays another canvas over this one with its top-left corner at (x, y).
    void drawOver(const Canvas& top, int x, int y);

    Rgba at(int x, int y) const { return pixels_[index(x, y)]; }
    platform::Image toImage() const;

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

} // namespace assets
