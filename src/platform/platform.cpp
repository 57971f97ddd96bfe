// The platform services in one place: backend, event queue, clock, timers, random numbers.
#include "platform/platform.h"

#include <algorithm>

namespace platform {

Platform::Platform(std::unique_ptr<Backend> backend, std::unique_ptr<Clock> clock,
                   std::unique_ptr<SoundDevice> sound)
    : backend_(std::move(backend)), clock_(std::move(clock)),
      sound_(sound ? std::move(sound) : std::make_unique<SilentSoundDevice>()) {
    backend_->attach(*this);
}

Platform::~Platform() = default;

std::optional<Event> Platform::nextEvent() {
    timers_.poll(clock_->millis(), queue_);
    // A backend that waits takes the messages in during the wait that follows; pumping
    // first would cost a second trip to the system every frame.
    if (queue_.empty() && !backend_->canWaitForMessages()) {
        backend_->pump();
        timers_.poll(clock_->millis(), queue_);
    }
    auto event = queue_.poll();
    // What the pads hold arrives behind the frame's tick; in the background they are ignored.
    if (event && pads_ && event->kind == kEventTimerTick && event->source == padTimer_) {
        pads_->poll(*this, backend_->windowActive());
    }
    return event;
}

void Platform::idle() {
    // Never longer than this, so a clock that jumps still gets its timers polled.
    constexpr int kLongestWait = 50;
    // Unseen, the ticks are taken a few at a time: the clocks and rules run as before with a
    // third of the wake-ups. A sound due among them starts at most this much later.
    constexpr int kUnseenLag = 32;
    int wait = std::max(timers_.untilDue(clock_->millis(), kLongestWait), 1);
    if (!backend_->canvasExposed()) {
        wait = std::min(wait + kUnseenLag, kLongestWait);
    }
    sound_->rest();
    if (!backend_->waitForMessages(wait)) {
        clock_->sleep(1);
    }
}

void Platform::postCanvas(int kind, int data, int modifiers, int x, int y) {
    queue_.post(Event{kind, canvasGadget(), data, modifiers, x, y});
}

bool Platform::keyDown(int key, int modifiers) {
    if (const auto hot = hotKeys_.find(key, modifiers)) {
        queue_.post(*hot);
        return true;
    }
    postCanvas(kEventKeyDown, key, modifiers, 0, 0);
    return false;
}

void Platform::keyUp(int key, int modifiers) {
    postCanvas(kEventKeyUp, key, modifiers, 0, 0);
}

void Platform::character(int code, int modifiers) {
    postCanvas(kEventKeyChar, code, modifiers, 0, 0);
}

void Platform::setCanvasZoom(int zoom) {
    zoom_ = std::max(zoom, 1);
    backend_->setCanvasZoom(zoom_);
}

int Platform::canvasPixel(int clientPixel) const {
    // Rounded down on both sides of 0, so a drag past the left edge stays left of it.
    const int quotient = clientPixel / zoom_;
    return clientPixel % zoom_ < 0 ? quotient - 1 : quotient;
}

void Platform::mouseDown(int button, int x, int y, int modifiers) {
    postCanvas(kEventMouseDown, button, modifiers, canvasPixel(x), canvasPixel(y));
}

void Platform::mouseUp(int button, int x, int y, int modifiers) {
    postCanvas(kEventMouseUp, button, modifiers, canvasPixel(x), canvasPixel(y));
}

void Platform::mouseMove(int x, int y, int modifiers) {
    postCanvas(kEventMouseMove, 0, modifiers, canvasPixel(x), canvasPixel(y));
}

void Platform::mouseWheel(int amount, int x, int y, int modifiers) {
    postCanvas(kEventMouseWheel, amount, modifiers, canvasPixel(x), canvasPixel(y));
}

void Platform::windowEvent(int kind, int x, int y) {
    queue_.post(Event{kind, windowGadget(), 0, 0, x, y});
}

void Platform::canvasPaint() {
    postCanvas(kEventGadgetPaint, 0, 0, 0, 0);
}

void Platform::menuCommand(int tag) {
    queue_.post(Event{kEventMenuAction, &menu_, tag, 0, 0, 0});
}

void Platform::fileDropped(const std::string& systemPath) {
    droppedFiles_.push_back(systemPath);
    queue_.post(Event{kEventFileDrop, windowGadget(), 0, 0, 0, 0});
}

void Platform::requestTermination() {
    terminationRequested_ = true;
    backend_->endDialogs();
    windowEvent(kEventWindowClose, 0, 0);
}

std::optional<std::string> Platform::takeDroppedFile() {
    if (droppedFiles_.empty()) {
        return std::nullopt;
    }
    std::string path = std::move(droppedFiles_.front());
    droppedFiles_.pop_front();
    return path;
}

} // namespace platform
