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
    AppWindow(SupportLibrary& library, const std::string& title, int x, int y, int width,
              int height, int style);

    void loadShape(platform::Stream& stream);
    void saveShape(platform::Stream& stream) const;
    void applyShape();
    void activateFocus();
    void showWindow();
    void centerOnDesktop();
    void limitToDesktop();
    void fitIntoDesktop();
    void keepReachable();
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

    SupportLibrary& library_;
};

} // namespace support
