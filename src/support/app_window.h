// The one window with its remembered shape (position and outer size).
#pragma once

#include "platform/event.h"

#include <string>

namespace platform {
class Stream;
}

namespace support {

class SupportLibrary;

class AppWindow {
  public:
    // A restored shape smaller than this is dropped for the shape the window has.
    static constexpr int kMinRestoredWidth = 160;
    static constexpr int kMinRestoredHeight = 120;
    // Pixels of the title bar that must lie on the desktop, or the window is centred.
    static constexpr int kMinVisible = 64;

    AppWindow(SupportLibrary& library, const std::string& title, int x, int y, int width,
              int height, int style);

    // Reads the shape, keeping the current one when the stored one is too small to use,
    // and centres a window whose title bar would be out of reach.
    void loadShape(platform::Stream& stream);
    void saveShape(platform::Stream& stream) const;
    void applyShape();
    void activateFocus();
    void showWindow();
    void centerOnDesktop();
    void limitToDesktop();
    void fitIntoDesktop();
    void keepReachable();
    // The desktop's full screen, or back to the window's place and size from before it.
    // The shape kept, saved and fitted stays the window's meanwhile.
    void setFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }
    // The event's kind when it comes from this window, else 0; keeps the shape current.
    int filterEvent();

    platform::EventSource gadget = nullptr;
    platform::EventSource focusGadget = nullptr;
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    int hidden = 0;

  private:
    void readClientSize();
    bool titleBarOnDesktop() const;

    SupportLibrary& library_;
    bool fullScreen_ = false;
};

} // namespace support
