// The seam between the platform layer and a front end: Qt for the game, headless for tests.
#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/pixel_rect.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class MenuModel;
class Platform;

// Window style bits.
enum WindowStyle : int {
    kStyleTitleBar = 1,
    kStyleResizable = 2,
    kStyleMenuBar = 4,
    kStyleStatusBar = 8,
    kStyleToolWindow = 16,
    kStyleHidden = 64,
};

enum class MessageButtons { Ok, OkCancel, YesNoCancel };
enum class MessageIcon { Information, Warning };

// Answers of the question boxes.
enum MessageAnswer : int {
    kAnswerCancel = -1, // Yes/No/Cancel only; OK/Cancel answers 0 for cancel
    kAnswerNo = 0,
    kAnswerYes = 1,
    kAnswerOk = 1,
};

// What a box answers when it is closed without a button: Cancel, or 0 for a box of OK alone.
constexpr int cancelledAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::YesNoCancel ? kAnswerCancel : 0;
}

struct Size {
    int width = 0;
    int height = 0;
};

struct Shape {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // Called once by the platform before anything else.
    virtual void attach(Platform& platform) { platform_ = &platform; }

    virtual Size desktopSize() const = 0;

    // The one window; its outer frame is what the shape means.
    virtual void createWindow(const std::string& title, const Shape& shape, int style) = 0;
    virtual void setWindowShape(const Shape& shape) = 0;
    virtual Shape windowShape() const = 0;
    // The client area below the menu bar, which the canvas fills.
    virtual Size clientSize() const = 0;
    virtual void showWindow() = 0;
    virtual bool windowVisible() const = 0;
    // Whether the window is the active one, the one the keyboard types into.
    virtual bool windowActive() const { return true; }
    // Brings the window to the front and gives the canvas the keyboard focus.
    virtual void activateWindow() = 0;
    // The desktop's full screen for the window (never a change of screen mode), or the
    // window as it was before.
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    // Each canvas pixel is shown as zoom x zoom pixels of the client area from now on; the
    // frames presented stay in canvas pixels, and the client area past them is black.
    virtual void setCanvasZoom(int zoom) = 0;

    // Rebuilds the visible menu bar from the model.
    virtual void refreshMenu(const MenuModel& menu) = 0;

    // Shows the back buffer (0xAARRGGBB words, alpha ignored), where only the changed
    // rectangles (canvas pixels) differ from the frame shown before.
    virtual void present(const Image& backBuffer, const std::vector<PixelRect>& changed) = 0;
    // Draws a frame straight into the pixels that are shown, and shows the changed
    // rectangles of them, or one around them (all of them where the pixels were fresh): no
    // frame is copied. draw
    // gets those pixels, and whether they are fresh (not the last frame it drew there).
    // False, with draw not called, where the pixels cannot be lent (as at a zoom above 1);
    // the frame then goes through a back buffer and present.
    using DrawInPlace = std::function<void(Image& shown, bool fresh)>;
    virtual bool drawInPlace(const DrawInPlace& draw, const std::vector<PixelRect>& changed) {
        return false;
    }

    // Modal message box captioned with the title; answers a MessageAnswer.
    virtual int messageBox(const std::string& caption, const std::string& text,
                           MessageButtons buttons, MessageIcon icon) = 0;
    // File requester; the empty string when cancelled. Paths use "\". A save requester with
    // a default suffix settles on the name withDefaultSuffix gives before it asks whether an
    // existing file may be replaced. A name with characters beyond Latin-1 answers
    // kUnusablePath (file_system.h), before any question about replacing.
    virtual std::string requestFile(const std::string& title, const std::string& filter, bool save,
                                    const std::string& startPath,
                                    const std::string& defaultSuffix = {}) = 0;

    // The language of the system's own dialog texts (file requesters, message box buttons),
    // by two-letter code ("fr"); English or an empty code leaves them in English.
    virtual void setDialogLanguage(const std::string& isoCode) {}

    // Closes every open message box and file requester as if cancelled, and answers every
    // later one at once as cancelled without showing it: nobody is left to answer.
    virtual void endDialogs() = 0;

    // Takes in the operating system's messages, posting them through the platform.
    virtual void pump() = 0;
    // Waits up to ms for the operating system's next message and takes it in; false where
    // the backend cannot wait, so that the caller sleeps instead.
    virtual bool waitForMessages(int ms) { return false; }
    virtual bool canWaitForMessages() const { return false; }
    // Whether any of the canvas can be seen: not while the window is minimised or unmapped.
    virtual bool canvasExposed() const { return true; }

  protected:
    Platform* platform_ = nullptr;
};

} // namespace platform
