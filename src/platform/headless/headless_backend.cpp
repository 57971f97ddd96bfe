// The backend for tests and tools: a virtual window and desktop, scripted dialog answers.
#include "platform/headless/headless_backend.h"

#include "platform/event.h"
#include "platform/file_system.h"
#include "platform/graphics/zoom_blit.h"
#include "platform/platform.h"

#include <algorithm>

namespace platform {

// Plays the part of a real window in memory: shape changes go back to the platform as events, the
// latest frame is held in lastFrame_, and dialogs are answered from queues. A frame arrives either
// through present, which copies from a back buffer, or through drawInPlace, which lets the caller
// draw straight into lastFrame_; lentLast_ records which came last, because the two need different
// amounts redrawn. At a zoom above 1 present also keeps clientPixels_, the enlarged picture of
// lastFrame_.
HeadlessBackend::HeadlessBackend(Size desktop) : desktop_(desktop) {}

void HeadlessBackend::createWindow(const std::string& title, const Shape& shape, int style) {
    title_ = title;
    shape_ = shape;
    visible_ = (style & kStyleHidden) == 0;
}

void HeadlessBackend::setWindowShape(const Shape& shape) {
    // Both comparisons need the old shape, so they come before the assignment; the events come
    // after it, so a handler that asks for clientSize gets the new size.
    const bool resized = shape.width != shape_.width || shape.height != shape_.height;
    const bool moved = shape.x != shape_.x || shape.y != shape_.y;
    shape_ = shape;
    // Like a real window system, a change of shape comes back as events.
    if (platform_ != nullptr && moved) {
        platform_->windowEvent(kEventWindowMove, shape.x, shape.y);
    }
    if (platform_ != nullptr && resized) {
        platform_->windowEvent(kEventWindowSize, shape.width, shape.height);
    }
}

Size HeadlessBackend::clientSize() const {
    return {std::max(0, shape_.width - frameWidth_),
            std::max(0, shape_.height - frameHeight_ - kMenuBarHeight)};
}

void HeadlessBackend::setFullScreen(bool on) {
    // A repeated call must stop here: switching on twice would save the full-screen shape as
    // windowedShape_ and lose the one to return to.
    if (on == fullScreen_) {
        return;
    }
    fullScreen_ = on;
    if (on) {
        windowedShape_ = shape_;
        // No frame around the client area, the menu bar stays.
        setWindowShape({0, 0, desktop_.width + frameWidth_, desktop_.height + frameHeight_});
    } else {
        setWindowShape(windowedShape_);
    }
}

void HeadlessBackend::setCanvasZoom(int zoom) {
    zoom_ = std::max(zoom, 1);
    // Dropping the enlarged picture makes the next showZoomed rebuild it whole at the new zoom.
    clientPixels_ = Image();
}

void HeadlessBackend::showZoomed(const std::vector<PixelRect>& changed) {
    const Size client = clientSize();
    const bool fresh =
        clientPixels_.width() != client.width || clientPixels_.height() != client.height;
    // A new picture holds nothing from earlier frames, so the whole client area is drawn and the
    // changed list is ignored.
    if (fresh) {
        clientPixels_ = Image(std::max(client.width, 1), std::max(client.height, 1));
        zoomInto(lastFrame_, zoom_, clientPixels_, {0, 0, client.width, client.height});
        return;
    }
    for (const PixelRect& rect : changed) {
        // At zoom 3 the canvas rectangle {2, 1, 4, 2} becomes {6, 3, 12, 6}; zoomInto cuts off
        // what lies outside the client area.
        zoomInto(lastFrame_, zoom_, clientPixels_, zoomedRect(rect, zoom_));
    }
}

void HeadlessBackend::present(const Image& backBuffer, const std::vector<PixelRect>& changed) {
    ++framesPresented_;
    const bool sameSize =
        lastFrame_.width() == backBuffer.width() && lastFrame_.height() == backBuffer.height();
    // After a lent frame lastFrame_ holds what the caller drew there, so the changed rectangles
    // alone would not bring it in line with the back buffer.
    if (!sameSize || lentLast_) {
        lastFrame_ = backBuffer;
        lentLast_ = false;
        if (zoom_ > 1) {
            // An empty list draws nothing by itself; the emptied picture is what sends showZoomed
            // down its full redraw.
            clientPixels_ = Image();
            showZoomed({});
        }
        return;
    }
    // As a window system does, only what changed is copied to the shown pixels.
    for (const PixelRect& rect : changed) {
        const PixelRect r = rect.intersected({0, 0, backBuffer.width(), backBuffer.height()});
        for (int y = r.y0; y < r.y1; ++y) {
            std::copy(backBuffer.row(y) + r.x0, backBuffer.row(y) + r.x1, lastFrame_.row(y) + r.x0);
        }
    }
    // Runs after the copy above, since showZoomed reads from lastFrame_.
    if (zoom_ > 1) {
        showZoomed(changed);
    }
}

bool HeadlessBackend::drawInPlace(const DrawInPlace& draw, const std::vector<PixelRect>& changed) {
    if (!lendsFrames_ || zoom_ > 1) {
        return false;
    }
    const Size client = clientSize();
    const int width = std::max(client.width, 1);
    const int height = std::max(client.height, 1);
    // Tells draw that it cannot build on its previous frame, either because present wrote the last
    // one or because the image is new.
    bool fresh = !lentLast_;
    if (lastFrame_.width() != width || lastFrame_.height() != height) {
        lastFrame_ = Image(width, height);
        fresh = true;
    }
    draw(lastFrame_, fresh);
    lentLast_ = true;
    ++framesPresented_;
    return true;
}

int HeadlessBackend::messageBox(const std::string& caption, const std::string& text,
                                MessageButtons buttons, MessageIcon icon) {
    messages_.push_back({caption, text, buttons, icon});
    if (dialogHook_ && !dialogsEnded_) {
        dialogHook_();
    }
    // Checked again because the hook may have ended the dialogs; the queued answers then stay
    // untouched.
    if (dialogsEnded_) {
        return cancelledAnswer(buttons);
    }
    if (answers_.empty()) {
        return buttons == MessageButtons::Ok ? kAnswerOk : kAnswerYes;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::string HeadlessBackend::requestFile(const std::string& title, const std::string& filter,
                                         bool save, const std::string& startPath,
                                         const std::string& defaultSuffix) {
    fileRequests_.push_back({title, filter, save, startPath, defaultSuffix});
    if (dialogHook_ && !dialogsEnded_) {
        dialogHook_();
    }
    if (files_.empty() || dialogsEnded_) {
        return {};
    }
    // Taken after the hook has run, so a file the hook queues can answer this same request.
    const QueuedFile file = files_.front();
    files_.pop_front();
    if (!file.systemPath) {
        return save ? withDefaultSuffix(file.path, defaultSuffix) : file.path;
    }
    const std::string named = withinWorkingFolder(file.path);
    return chosenPath(save && fitsLatin1(named) ? withDefaultSuffix(named, defaultSuffix) : named);
}

void HeadlessBackend::pump() {
    if (pumpHook_) {
        pumpHook_();
    }
}

bool HeadlessBackend::waitForMessages(int ms) {
    if (!waiter_) {
        return false;
    }
    waiter_(ms);
    // The messages that came during the wait are taken in, as a window's wait does.
    pump();
    return true;
}

} // namespace platform
