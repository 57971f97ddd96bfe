// The platform services in one place: backend, event queue, clock, timers, random numbers.
#pragma once

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/event.h"
#include "platform/event_queue.h"
#include "platform/graphics/image_loader.h"
#include "platform/hot_keys.h"
#include "platform/menu_model.h"
#include "platform/pad/gamepads.h"
#include "platform/random.h"
#include "platform/sound/sound_device.h"
#include "platform/timer_service.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Platform {
  public:
    // Without a sound device the program runs silent.
    Platform(std::unique_ptr<Backend> backend, std::unique_ptr<Clock> clock,
             std::unique_ptr<SoundDevice> sound = nullptr);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Backend& backend() { return *backend_; }
    Clock& clock() { return *clock_; }
    EventQueue& queue() { return queue_; }
    TimerService& timers() { return timers_; }
    Random& random() { return random_; }
    HotKeys& hotKeys() { return hotKeys_; }
    MenuModel& menu() { return menu_; }
    SoundDevice& sound() { return *sound_; }
    ImageLoader& images() { return images_; }
    // The pads, none until attached; they are polled at each tick of the timer given.
    void attachGamepads(std::unique_ptr<Gamepads> pads) { pads_ = std::move(pads); }
    Gamepads* gamepads() { return pads_.get(); }
    void pollGamepadsAt(const PlatformTimer* timer) { padTimer_ = timer; }

    // Identities of the two gadgets, used as event sources.
    EventSource windowGadget() const { return &windowToken_; }
    EventSource canvasGadget() const { return &canvasToken_; }

    // The next waiting event after polling the timers; when none waits and the backend
    // cannot wait for messages, it is pumped once and the queue polled again.
    std::optional<Event> nextEvent();
    // With nothing to do: waits for the system's next message or the next timer tick, where
    // the backend can wait; else sleeps 1 ms.
    void idle();

    // Each canvas pixel shows as zoom x zoom pixels of the client area: the backend shows
    // it so, and the mouse's client-area pixels reach the program as canvas pixels.
    void setCanvasZoom(int zoom);
    int canvasZoom() const { return zoom_; }

    // Entry points for backends. A key that is a hot key posts the hot key's event
    // instead of the key-down and answers true; the backend then sends no character. The
    // mouse comes in pixels of the client area.
    bool keyDown(int key, int modifiers);
    void keyUp(int key, int modifiers);
    void character(int code, int modifiers);
    void mouseDown(int button, int x, int y, int modifiers);
    void mouseUp(int button, int x, int y, int modifiers);
    void mouseMove(int x, int y, int modifiers);
    void mouseWheel(int amount, int x, int y, int modifiers);
    void windowEvent(int kind, int x, int y);
    void canvasPaint();
    void menuCommand(int tag);
    // A file dropped onto the window, by its system path.
    void fileDropped(const std::string& systemPath);

    // The dropped files in the order they came, each once.
    std::optional<std::string> takeDroppedFile();

    // A termination signal or the session's end: an open dialog closes as if cancelled, no
    // dialog opens any more, and the program ends as a window close ends it. Nobody is
    // there to answer a question from now on.
    void requestTermination();
    bool terminationRequested() const { return terminationRequested_; }

  private:
    void postCanvas(int kind, int data, int modifiers, int x, int y);
    // The canvas pixel under a pixel of the client area, also left of or above it.
    int canvasPixel(int clientPixel) const;

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<SoundDevice> sound_;
    EventQueue queue_;
    TimerService timers_;
    Random random_;
    HotKeys hotKeys_;
    MenuModel menu_;
    ImageLoader images_;
    std::unique_ptr<Gamepads> pads_;
    const PlatformTimer* padTimer_ = nullptr;
    std::deque<std::string> droppedFiles_;
    bool terminationRequested_ = false;
    int zoom_ = 1;
    char windowToken_ = 0;
    char canvasToken_ = 0;
};

} // namespace platform
