// The backend for tests and tools: a virtual window and desktop, scripted dialog answers.
#pragma once

#include "platform/backend.h"
#include "platform/graphics/image.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class HeadlessBackend final : public Backend {
  public:
    struct Message {
        std::string caption;
        std::string text;
        MessageButtons buttons;
        MessageIcon icon;
    };
    struct FileRequest {
        std::string title;
        std::string filter;
        bool save;
        std::string startPath;
        std::string defaultSuffix;
    };

    explicit HeadlessBackend(Size desktop = {1024, 768});

    // The virtual window's frame: decorations around the client area and the menu bar.
    void setDecorations(int frameWidth, int frameHeight) {
        frameWidth_ = frameWidth;
        frameHeight_ = frameHeight;
    }

    Size desktopSize() const override { return desktop_; }
    void createWindow(const std::string& title, const Shape& shape, int style) override;
    void setWindowShape(const Shape& shape) override;
    Shape windowShape() const override { return shape_; }
    Size clientSize() const override;
    void showWindow() override { visible_ = true; }
    bool windowVisible() const override { return visible_; }
    void activateWindow() override { ++activations_; }
    bool windowActive() const override { return active_; }
    // Another window is the active one while false.
    void setWindowActive(bool active) { active_ = active; }
    // Full screen: the virtual window covers the desktop, and leaving gives its shape back.
    void setFullScreen(bool on) override;
    bool fullScreen() const override { return fullScreen_; }
    // At a zoom above 1 the frames are not lent, and the client area's pixels are kept
    // beside the frames, in clientPixels.
    void setCanvasZoom(int zoom) override;
    int canvasZoom() const { return zoom_; }
    void refreshMenu(const MenuModel& menu) override { ++menuRefreshes_; }
    void present(const Image& backBuffer, const std::vector<PixelRect>& changed) override;
    // Frames are drawn in the last frame, as in a window, unless lending is turned off.
    bool drawInPlace(const DrawInPlace& draw, const std::vector<PixelRect>& changed) override;

    void setLendsFrames(bool lends) { lendsFrames_ = lends; }
    int messageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                   MessageIcon icon) override;
    std::string requestFile(const std::string& title, const std::string& filter, bool save,
                            const std::string& startPath,
                            const std::string& defaultSuffix) override;
    void setDialogLanguage(const std::string& isoCode) override {
        dialogLanguages_.push_back(isoCode);
    }
    // Every code given, in order.
    const std::vector<std::string>& dialogLanguages() const { return dialogLanguages_; }
    void endDialogs() override { dialogsEnded_ = true; }
    bool dialogsEnded() const { return dialogsEnded_; }
    void pump() override;
    // With a waiter, the backend waits for messages as a window does; the waiter is given
    // each wait's length.
    void onWait(std::function<void(int ms)> waiter) { waiter_ = std::move(waiter); }
    bool canWaitForMessages() const override { return static_cast<bool>(waiter_); }
    bool waitForMessages(int ms) override;
    bool canvasExposed() const override { return exposed_; }
    // A minimised or unmapped window is not exposed.
    void setExposed(bool exposed) { exposed_ = exposed; }

    // Scripted answers, taken in order; without one a box answers OK / Yes and a
    // requester answers "" (cancelled). A save requester gives a scripted file its default
    // suffix, as a real one does.
    void queueAnswer(int answer) { answers_.push_back(answer); }
    void queueFile(const std::string& path) { files_.push_back({path, false}); }
    // A file as a real requester's dialog names it: a system path, often an absolute one,
    // which the requester answers as the Qt one does (see chosenPath).
    void queueSystemFile(const std::string& systemPath) { files_.push_back({systemPath, true}); }
    // Runs at every pump, to feed events like an operating system would.
    void onPump(std::function<void()> hook) { pumpHook_ = std::move(hook); }
    // Runs while a message box or requester is open, before it answers: what happens then
    // (a termination signal, say) can still close it.
    void onDialog(std::function<void()> hook) { dialogHook_ = std::move(hook); }

    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
    const std::string& title() const { return title_; }
    int framesPresented() const { return framesPresented_; }
    // In canvas pixels, whatever the zoom.
    const Image& lastFrame() const { return lastFrame_; }
    // The client area as a zoom above 1 shows it; empty at zoom 1.
    const Image& clientPixels() const { return clientPixels_; }
    int activations() const { return activations_; }
    int menuRefreshes() const { return menuRefreshes_; }

    // Height of the virtual menu bar above the client area.
    static constexpr int kMenuBarHeight = 20;

  private:
    // The changed rectangles of the last frame, zoomed into the client area's pixels.
    void showZoomed(const std::vector<PixelRect>& changed);

    Size desktop_;
    Shape shape_;
    std::string title_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool visible_ = false;
    bool exposed_ = true;
    bool active_ = true;
    int activations_ = 0;
    int menuRefreshes_ = 0;
    int framesPresented_ = 0;
    bool lendsFrames_ = true;
    // The last frame was drawn in place: it holds what the drawing left there.
    bool lentLast_ = false;
    Image lastFrame_;
    bool fullScreen_ = false;
    Shape windowedShape_;
    int zoom_ = 1;
    Image clientPixels_;
    std::deque<int> answers_;
    struct QueuedFile {
        std::string path;
        bool systemPath;
    };
    std::deque<QueuedFile> files_;
    std::vector<Message> messages_;
    std::vector<FileRequest> fileRequests_;
    std::function<void()> pumpHook_;
    std::function<void()> dialogHook_;
    bool dialogsEnded_ = false;
    std::vector<std::string> dialogLanguages_;
    std::function<void(int ms)> waiter_;
};

} // namespace platform
