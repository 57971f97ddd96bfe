// The drawing canvas that fills the window's client area at a whole zoom, with its back
// buffer.
#include "support/draw_canvas.h"

#include "platform/backend.h"
#include "platform/platform.h"
#include "support/app_window.h"
#include "support/rate_timer.h"
#include "support/support_library.h"

#include <algorithm>

namespace support {

DrawCanvas::DrawCanvas(SupportLibrary& library, int x, int y, int width_, int height_,
                       AppWindow& parent, int style)
    : library_(library), backBuffer_(1, 1), graphics_(backBuffer_) {
    // The canvas fills the client area and follows it when the window is resized.
    gadget = library_.platform().canvasGadget();
    followClientArea();
    graphics_.setBlend(platform::BlendMode::Alpha);
    halfWidth = static_cast<int>(static_cast<unsigned>(width_) >> 1);
    halfHeight = static_cast<int>(static_cast<unsigned>(height_) >> 1);
}

void DrawCanvas::followClientArea() {
    platform::Platform& platform = library_.platform();
    const platform::Size client = platform.backend().clientSize();
    clientWidth = client.width;
    clientHeight = client.height;
    const CanvasFit fit = fitCanvas(client.width, client.height, zoomSetting_);
    const int oldWidth = width;
    const int oldHeight = height;
    width = fit.width;
    height = fit.height;
    if (fit.zoom != platform.canvasZoom()) {
        platform.setCanvasZoom(fit.zoom);
        // The client area shows every canvas pixel anew.
        graphics_.drawNextWhole(platform::WholeReason::Resize);
    }
    zoom = fit.zoom;
    if (width != oldWidth || height != oldHeight) {
        graphics_.drawNextWhole(platform::WholeReason::Resize);
    }
    halfWidth = static_cast<int>(static_cast<unsigned>(width) >> 1);
    halfHeight = static_cast<int>(static_cast<unsigned>(height) >> 1);
}

void DrawCanvas::fitBackBuffer() {
    // Made only when drawn on: at start the window is fitted around the canvas, and each
    // new buffer of a frame's size costs milliseconds of fresh memory.
    if (width == backBuffer_.width() && height == backBuffer_.height()) {
        return;
    }
    backBuffer_ = platform::Image(width, height);
    backBuffer_.fill(platform::makePixel(0, 0, 0));
    backBufferHoldsLast_ = false;
    graphics_.setTarget(backBuffer_);
    graphics_.setViewport(0, 0, width, height);
}

void DrawCanvas::refreshCanvas() {
    followClientArea();
    graphics_.setBlend(platform::BlendMode::Alpha);
}

void DrawCanvas::fitWindow(int wantedWidth, int wantedHeight, AppWindow& window,
                           int atZoom) const {
    window.width += wantedWidth * atZoom - clientWidth;
    window.height += wantedHeight * atZoom - clientHeight;
}

void DrawCanvas::setZoomSetting(int setting) {
    zoomSetting_ = setting >= 1 && setting <= kMaxZoom ? setting : kAutomaticZoom;
    followClientArea();
}

int DrawCanvas::filterEvent(int frameRate) {
    const platform::Event& event = library_.currentEvent();
    if (event.kind == platform::kEventWindowSize) {
        followClientArea();
        return platform::kEventWindowSize;
    }
    const RateTimer* timer = library_.frameTimer();
    if (frameRate != 0 && event.kind == platform::kEventTimerTick && timer != nullptr) {
        const int ratio = std::max(timer->rate / frameRate, 1);
        const int frame = timer->ticks() / ratio;
        if (frame == lastFrame) {
            return 0;
        }
        lastFrame = frame;
        return platform::kEventGadgetPaint;
    }
    if (event.source != gadget) {
        return 0;
    }
    if (event.kind == platform::kEventGadgetPaint) {
        // Exposed (after a menu, a dialog, another window): all of the canvas is drawn.
        graphics_.drawNextWhole(platform::WholeReason::Expose);
    }
    return event.kind;
}

void DrawCanvas::drawFrame(const std::function<void(platform::Graphics&)>& draw) {
    platform::Backend& backend = library_.platform().backend();
    unseen_ = !backend.canvasExposed();
    if (unseen_) {
        graphics_.setViewport(0, 0, 0, 0);
        draw(graphics_);
        // What the canvas shows afterwards is not known to the frames.
        graphics_.drawNextWhole(platform::WholeReason::Unseen);
        present();
        return;
    }
    // The frame's draws are recorded, then drawn where they change the last frame.
    graphics_.setViewport(0, 0, width, height);
    graphics_.beginFrame(width, height);
    draw(graphics_);
    graphics_.endFrame();
    const bool lent = backend.drawInPlace(
        [&](platform::Image& shown, bool fresh) { graphics_.paintFrame(shown, fresh); },
        graphics_.changes().painted());
    if (lent) {
        backBufferHoldsLast_ = false;
        frameShown();
        return;
    }
    fitBackBuffer();
    const std::vector<platform::PixelRect>& painted =
        graphics_.paintFrame(backBuffer_, !backBufferHoldsLast_);
    backBufferHoldsLast_ = true;
    backend.present(backBuffer_, painted);
    frameShown();
}

void DrawCanvas::present() {
    if (unseen_) {
        library_.frameHook();
        unseen_ = false;
        graphics_.setViewport(0, 0, width, height);
        return;
    }
    library_.platform().backend().present(backBuffer_, {{0, 0, width, height}});
    frameShown();
}

void DrawCanvas::frameShown() {
    library_.frameHook();
    library_.platform().sound().windowShown();
}

} // namespace support
