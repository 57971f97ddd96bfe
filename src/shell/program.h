// The program object: every long-lived object, the start-up, the main loop and the shutdown.
#pragma once

#include "platform/platform.h"
#include "support/app_window.h"
#include "support/draw_canvas.h"
#include "support/input_state.h"
#include "support/menu_bar.h"
#include "support/rate_timer.h"
#include "support/support_library.h"

#include <memory>
#include <string>

namespace shell {

inline constexpr const char* kApplicationTitle = "Quon Stravel 1.0c by Marlek";

// The program states.
enum ProgramState : int {
    kStateQuit = 0,
    kStateTitle = 1,
    kStateEditor = 2,
    kStatePlaying = 3,
    kStateHighscores = 4,
    kStateKeyBindings = 5,
};

class Program {
public:
    // programPath is the executable's path as the system gave it.
    Program(platform::Platform& platform, const std::string& programPath);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up, the loop until the state is 0, the shutdown; answers the exit code.
    int run();

    // Creates every long-lived object and shows the window; false when the program
    // has to end during start-up.
    bool startUp();
    // One iteration of the main loop: waits for an event and handles it.
    void iterate();
    void shutDown();

    int programState = kStateTitle;

    support::SupportLibrary library;
    std::unique_ptr<support::AppWindow> mainWindow;
    std::unique_ptr<support::DrawCanvas> mainCanvas;
    std::unique_ptr<support::MenuBar> menuBar;
    std::unique_ptr<support::InputState> input;
    std::unique_ptr<support::RateTimer> gameTimer;
    std::unique_ptr<support::RateTimer> frameTimer;

private:
    void createWindow();
    void createMenu();
    void createTimers();
    void paintFrame();
    void paintScreen();
    void handleScreenInput();
    void afterEvent();
    void dispatchCommand(int tag);
    void handleWindowEvent(int kind);

    platform::Platform& platform_;
};

} // namespace shell
