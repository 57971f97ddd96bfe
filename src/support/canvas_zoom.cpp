// The canvas's whole-number zoom: how many client-area pixels each canvas pixel takes, and
// the canvas that leaves in the client area.
#include "support/canvas_zoom.h"

#include <algorithm>

namespace support {

int automaticZoom(int clientWidth, int clientHeight) {
    return std::clamp(
        std::min(clientWidth / kSmallestCanvasWidth, clientHeight / kSmallestCanvasHeight), 1,
        kMaxZoom);
}

CanvasFit fitCanvas(int clientWidth, int clientHeight, int zoomSetting) {
    const int width = std::max(clientWidth, 1);
    const int height = std::max(clientHeight, 1);
    const bool fixed = zoomSetting >= 1 && zoomSetting <= kMaxZoom;
    const int wanted = fixed ? zoomSetting : automaticZoom(width, height);
    const int zoom = std::clamp(wanted, 1, std::min(width, height));
    return {zoom, width / zoom, height / zoom};
}

} // namespace support
