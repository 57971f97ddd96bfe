// The canvas's whole-number zoom: how many client-area pixels each canvas pixel takes, and
// the canvas that leaves in the client area.
#pragma once

namespace support {

// The zoom setting that picks the zoom from the client area.
constexpr int kAutomaticZoom = 0;
// Beyond any screen of today; a stored setting above it is read as automatic.
constexpr int kMaxZoom = 8;
// The automatic zoom keeps at least this canvas.
constexpr int kSmallestCanvasWidth = 640;
constexpr int kSmallestCanvasHeight = 480;

struct CanvasFit {
    int zoom = 1;
    // In canvas pixels; the client area's pixels past width x zoom and height x zoom, fewer
    // than zoom, are the black border.
    int width = 1;
    int height = 1;

    bool operator==(const CanvasFit&) const = default;
};

// The largest zoom that leaves a canvas of at least 640 x 480, and 1 where none does.
int automaticZoom(int clientWidth, int clientHeight);
// The zoom of the setting (automatic, or 1 to kMaxZoom) and the canvas it leaves in a
// client area of this size; never less than one canvas pixel.
CanvasFit fitCanvas(int clientWidth, int clientHeight, int zoomSetting);

} // namespace support
