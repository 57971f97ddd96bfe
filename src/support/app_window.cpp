// The one window with its remembered shape (position and outer size).
#include "support/app_window.h"

#include "platform/stream.h"
#include "support/stream_helpers.h"
#include "support/support_library.h"

#include <algorithm>
#include <cstdint>

namespace support {

// Keeps a window's outer position and size in step with the platform backend: applyShape sends the
// fields out, and filterEvent takes reported moves and resizes back in. loadShape changes only the
// fields, so applyShape has to follow before the window itself moves. The client size is not
// calculated here but read from the backend. In full screen the fields go on holding the windowed
// shape, which setFullScreen applies on the way back.
AppWindow::AppWindow(SupportLibrary& library, const std::string& title_, int x_, int y_, int width_,
                     int height_, int style)
    : title(title_), x(x_), y(y_), width(width_), height(height_), library_(library) {
    limitToDesktop();
    keepReachable();
    hidden = (style & platform::kStyleHidden) != 0 ? 1 : 0;
    library_.platform().backend().createWindow(title, {x_, y_, width_, height_}, style);
    gadget = library_.platform().windowGadget();
    readClientSize();
}

void AppWindow::readClientSize() {
    const platform::Size client = library_.platform().backend().clientSize();
    clientWidth = client.width;
    clientHeight = client.height;
}

void AppWindow::loadShape(platform::Stream& stream) {
    // All four numbers are read before any is judged, in the order saveShape writes them, so the
    // stream ends up past the shape even when a size is refused.
    const int storedX = readVarInt(stream);
    const int storedY = readVarInt(stream);
    const int storedWidth = readVarInt(stream);
    const int storedHeight = readVarInt(stream);
    // A window too small to take hold of would be saved again and stay that small.
    if (storedWidth >= kMinRestoredWidth && storedHeight >= kMinRestoredHeight) {
        x = storedX;
        y = storedY;
        width = storedWidth;
        height = storedHeight;
    }
    limitToDesktop();
    keepReachable();
    // keepReachable still passes a window that only touches an edge, such as x equal to the
    // desktop width, where no column of it shows.
    if (!titleBarOnDesktop()) {
        centerOnDesktop();
    }
}

bool AppWindow::titleBarOnDesktop() const {
    // 64-bit, since a damaged file may hold any int.
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{x} + width, library_.desktopWidth());
    // The title bar lies along the top, so y may not be negative at all, while the sides may hang
    // over. With x -300 and width 800 on a desktop 1920 wide, columns 0 to 500 count as visible.
    return right - left >= kMinVisible && y >= 0 &&
           std::int64_t{y} + kMinVisible <= library_.desktopHeight();
}

void AppWindow::saveShape(platform::Stream& stream) const {
    writeVarInt(stream, x);
    writeVarInt(stream, y);
    writeVarInt(stream, width);
    writeVarInt(stream, height);
}

void AppWindow::applyShape() {
    library_.platform().backend().setWindowShape({x, y, width, height});
    readClientSize();
}

void AppWindow::activateFocus() {
    library_.platform().backend().activateWindow();
}

void AppWindow::showWindow() {
    hidden = 0;
    library_.platform().backend().showWindow();
    if (focusGadget != nullptr) {
        library_.platform().backend().activateWindow();
    }
    library_.platform().backend().pump();
}

void AppWindow::centerOnDesktop() {
    x = (library_.desktopWidth() - width) / 2;
    y = (library_.desktopHeight() - height) / 2;
}

void AppWindow::limitToDesktop() {
    if (width > library_.desktopWidth()) {
        width = library_.desktopWidth();
    }
    if (height > library_.desktopHeight()) {
        height = library_.desktopHeight();
    }
}

// The far edge is corrected before the near one, so a window larger than the desktop ends at 0:
// width 1200 at x 50 on a desktop 1000 wide goes to -200, then to 0.
void AppWindow::fitIntoDesktop() {
    if (x + width > library_.desktopWidth()) {
        x = library_.desktopWidth() - width;
    }
    if (x < 0) {
        x = 0;
    }
    if (y + height > library_.desktopHeight()) {
        y = library_.desktopHeight() - height;
    }
    if (y < 0) {
        y = 0;
    }
}

// Moves only a window lying wholly beyond an edge; one partly outside stays put. On a desktop 1000
// wide, width 300 at x 1200 comes back to 700, and at x -400 to 0.
void AppWindow::keepReachable() {
    if (x > library_.desktopWidth()) {
        x = library_.desktopWidth() - width;
    }
    if (x + width < 0) {
        x = 0;
    }
    if (y > library_.desktopHeight()) {
        y = library_.desktopHeight() - height;
    }
    if (y + height < 0) {
        y = 0;
    }
}

void AppWindow::setFullScreen(bool on) {
    if (on == fullScreen_) {
        return;
    }
    fullScreen_ = on;
    library_.platform().backend().setFullScreen(on);
    if (!on) {
        // Given back as it was, also where no window manager restores it.
        applyShape();
    }
    readClientSize();
}

int AppWindow::filterEvent() {
    const platform::Event& event = library_.currentEvent();
    if (event.source != gadget) {
        return 0;
    }
    // Position and size from full-screen events must not reach the fields, or the windowed shape
    // would be lost.
    if (fullScreen_) {
        if (event.kind == platform::kEventWindowMove || event.kind == platform::kEventWindowSize) {
            readClientSize();
        }
    } else if (event.kind == platform::kEventWindowMove) {
        x = event.x;
        y = event.y;
        readClientSize();
    } else if (event.kind == platform::kEventWindowSize) {
        // A size event carries the new width and height in its x and y.
        width = event.x;
        height = event.y;
        readClientSize();
    }
    return event.kind;
}

} // namespace support
