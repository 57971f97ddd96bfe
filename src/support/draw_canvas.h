// The drawing canvas that fills the window's client area at a whole zoom, with its back
// buffer.
#pragma once

#include "platform/event.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/image.h"
#include "support/canvas_zoom.h"

#include <functional>

namespace support {

class AppWindow;
class SupportLibrary;

class DrawCanvas {
  public:
    DrawCanvas(SupportLibrary& library, int x, int y, int width, int height, AppWindow& parent,
               int style = 0);
    DrawCanvas(const DrawCanvas&) = delete;
    DrawCanvas& operator=(const DrawCanvas&) = delete;

    void refreshCanvas();
    // Sizes the window so that its client area holds a canvas of this size at the zoom.
    void fitWindow(int wantedWidth, int wantedHeight, AppWindow& window, int atZoom) const;
    void fitWindow(int wantedWidth, int wantedHeight, AppWindow& window) const {
        fitWindow(wantedWidth, wantedHeight, window, zoom);
    }
    // Automatic (kAutomaticZoom) or a whole zoom; the canvas follows at once.
    void setZoomSetting(int setting);
    int zoomSetting() const { return zoomSetting_; }
    // The paint code when a frame is due, else the event's kind when it comes from the
    // canvas, else 0.
    int filterEvent(int frameRate);
    // Draws a frame with draw and shows it: straight into the pixels the window shows where
    // the backend lends them, else into the back buffer, which is then presented. While
    // nobody can see the canvas, every screen still runs its frame, so animations and rules
    // keep their pace, but all drawing is clipped away.
    void drawFrame(const std::function<void(platform::Graphics&)>& draw);
    // Shows all of the back buffer; a frame drawn unseen only moves the frame clock on.
    void present();
    // The next frame is drawn whole, for the reason given (the screen shown is another one).
    void drawNextWhole(platform::WholeReason reason) { graphics_.drawNextWhole(reason); }

    // Draws on the frame being drawn, or reads the last one.
    platform::Graphics& graphics() { return graphics_; }
    // The back buffer takes the canvas's size when it is next used.
    platform::Image& backBuffer() {
        fitBackBuffer();
        return backBuffer_;
    }

    platform::EventSource gadget = nullptr;
    // In canvas pixels; the client area holds width x zoom by height x zoom of its pixels.
    int width = 0;
    int height = 0;
    int zoom = 1;
    // The client area in its own pixels.
    int clientWidth = 0;
    int clientHeight = 0;
    int halfWidth = 0;
    int halfHeight = 0;
    int lastFrame = 0;

  private:
    // After a frame that can be seen, drawn in place or presented.
    void frameShown();
    void followClientArea();
    void fitBackBuffer();

    SupportLibrary& library_;
    platform::Image backBuffer_;
    platform::Graphics graphics_;
    int zoomSetting_ = kAutomaticZoom;
    // The frame being drawn cannot be seen.
    bool unseen_ = false;
    // The back buffer holds the last frame shown.
    bool backBufferHoldsLast_ = false;
};

} // namespace support
