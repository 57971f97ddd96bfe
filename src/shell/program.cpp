// The program object: every long-lived object, the start-up, the main loop and the shutdown.
#include "shell/program.h"

#include "platform/event.h"
#include "platform/key_codes.h"
#include "shell/command_tags.h"
#include "shell/menu_tree.h"

namespace shell {

namespace {

constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 600;
constexpr int kWindowStyle = platform::kStyleTitleBar | platform::kStyleResizable |
                             platform::kStyleMenuBar | platform::kStyleHidden;
constexpr int kRepeatDelay = 300;
constexpr int kRepeatRate = 50;
constexpr float kFrameRate = 60.0f;
constexpr float kGameRate = 1.0f;

} // namespace

Program::Program(platform::Platform& platform, const std::string& programPath)
    : library(platform, programPath), platform_(platform) {}

Program::~Program() = default;

int Program::run() {
    if (startUp()) {
        do {
            iterate();
        } while (programState != kStateQuit);
        shutDown();
    }
    return 0;
}

void Program::createWindow() {
    mainWindow = std::make_unique<support::AppWindow>(library, kApplicationTitle, 0, 0,
                                                      kCanvasWidth, kCanvasHeight, kWindowStyle);
    mainCanvas = std::make_unique<support::DrawCanvas>(
        library, 0, 0, mainWindow->clientWidth, mainWindow->clientHeight, *mainWindow);
    mainWindow->focusGadget = mainCanvas->gadget;
    mainCanvas->fitWindow(kCanvasWidth, kCanvasHeight, *mainWindow);
    mainWindow->centerOnDesktop();
    mainWindow->applyShape();
    mainCanvas->refreshCanvas();
}

void Program::createMenu() {
    const MenuTreeEntry& first = menuTree().front();
    menuBar = std::make_unique<support::MenuBar>(library, first.text, first.tag);
    buildMenuTree(*menuBar);
    // Alt + X closes the window like its close button.
    platform_.hotKeys().bind(
        platform::letterKey('X'), platform::kModAlt,
        platform::Event{platform::kEventWindowClose, mainWindow->gadget, 0, 0, 0, 0});
}

void Program::createTimers() {
    gameTimer = std::make_unique<support::RateTimer>(library, kGameRate);
    frameTimer = std::make_unique<support::RateTimer>(library, kFrameRate);
    library.setFrameTimer(frameTimer.get());
}

bool Program::startUp() {
    library.startUp();
    createWindow();
    createMenu();
    input = std::make_unique<support::InputState>(library);
    input->repeatDelay = kRepeatDelay;
    input->repeatRate = kRepeatRate;
    mainWindow->showWindow();
    mainWindow->activateFocus();
    createTimers();
    return true;
}

void Program::paintScreen() {
    // The screens of the states draw here as they arrive.
}

void Program::paintFrame() {
    mainCanvas->graphics().clear();
    paintScreen();
    mainCanvas->present();
}

void Program::handleScreenInput() {}

void Program::afterEvent() {
    switch (programState) {
    case kStateEditor:
    case kStatePlaying:
    case kStateHighscores: input->postRepeat(mainCanvas->gadget); break;
    default: break;
    }
}

void Program::dispatchCommand(int tag) {
    switch (tag) {
    case kCommandQuit: programState = kStateQuit; break;
    default: break;
    }
}

void Program::handleWindowEvent(int kind) {
    switch (kind) {
    case platform::kEventWindowClose: programState = kStateQuit; break;
    case platform::kEventWindowActivate:
        mainWindow->activateFocus();
        // The click that only brought the window to the front reaches no screen.
        library.queue().removeAll(platform::kEventMouseDown);
        break;
    default: break;
    }
}

void Program::iterate() {
    library.waitEvent();
    const int canvasKind = mainCanvas->filterEvent(frameTimer->rate);
    if (canvasKind == platform::kEventGadgetPaint) {
        paintFrame();
    } else {
        input->update();
        handleScreenInput();
    }
    afterEvent();
    const int tag = menuBar->pollCommand();
    dispatchCommand(tag);
    handleWindowEvent(mainWindow->filterEvent());
}

void Program::shutDown() {}

} // namespace shell
