// The pads through SDL's virtual controllers: what each control presses, the stick's dead
// zone, plugging in and out, two pads, and a window in the background.
#include "common/virtual_pad.h"
#include "platform/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/key_codes.h"
#include "platform/pad/gamepads.h"
#include "platform/pad/stick_direction.h"
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <vector>

namespace platform {
namespace {

// A key going down or up, as the canvas got it.
struct KeyEvent {
    bool down = true;
    int key = 0;
    int modifiers = 0;

    // Compares direction, key and modifiers, so matching two lists of events also checks their
    // order and the modifiers.
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
    friend void PrintTo(const KeyEvent& event, std::ostream* os) {
        *os << (event.down ? "down " : "up ") << event.key << "+" << event.modifiers;
    }
};

KeyEvent down(int key, int modifiers = 0) {
    return {true, key, modifiers};
}
KeyEvent up(int key, int modifiers = 0) {
    return {false, key, modifiers};
}

// Both the period of the fixture's timer and the step of frame(), so that one call of frame()
// crosses one tick.
constexpr int kFrameMillis = 16;

// The keys as the program binds them outside the help sheet.
PadBindings gameBindings() {
    // Controls without a line here stay unbound; the input table expects Y, the guide button and
    // the shoulder to press nothing.
    PadBindings bindings;
    bindings[PadControl::Left] = {kKeyLeft, 0};
    bindings[PadControl::Right] = {kKeyRight, 0};
    bindings[PadControl::Up] = {kKeyUp, 0};
    bindings[PadControl::Down] = {kKeyDown, 0};
    bindings[PadControl::A] = {kKeyEnter, 0};
    bindings[PadControl::B] = {letterKey('Z'), kModControl};
    bindings[PadControl::X] = {letterKey('H'), kModControl};
    bindings[PadControl::Start] = {kKeyPause, 0};
    bindings[PadControl::Back] = {functionKey(9), 0};
    return bindings;
}

// Runs a whole Platform on a headless window and a clock that moves only when told to. The
// platform owns both; the fixture keeps plain pointers to them so that tests can switch the
// window's activity and advance the time.
class PadFixture : public ::testing::Test {
  protected:
    PadFixture() {
        auto backend = std::make_unique<HeadlessBackend>();
        // Taken before the move below, after which the local pointer is empty.
        window = backend.get();
        auto clock = std::make_unique<TestClock>(0);
        time = clock.get();
        platform = std::make_unique<Platform>(std::move(backend), std::move(clock));
        platform->attachGamepads(std::make_unique<Gamepads>(""));
        platform->timers().add(&frames);
        // The pads are polled at this same timer's ticks, so nothing a test does to a pad shows
        // until the clock passes one.
        platform->pollGamepadsAt(&frames);
        // Must follow attachGamepads, as pads() dereferences what the platform holds.
        pads().setBindings(gameBindings(), *platform);
    }
    // Runs before the members are destroyed, so the platform is still there to take the timer out.
    ~PadFixture() override { platform->timers().remove(&frames); }

    Gamepads& pads() { return *platform->gamepads(); }

    // One frame of the loop: its tick, and the keys the pads pressed behind it.
    std::vector<KeyEvent> frame() {
        // Time moves first, so the tick is due when the loop below asks for events.
        time->advance(kFrameMillis);
        std::vector<KeyEvent> keys;
        // Drains the queue to the end; events of other kinds are dropped, and no key is left over
        // for the next frame() to report.
        while (const auto event = platform->nextEvent()) {
            if (event->kind == kEventKeyDown || event->kind == kEventKeyUp) {
                keys.push_back({event->kind == kEventKeyDown, event->data, event->modifiers});
            }
        }
        return keys;
    }

    // Not owned: this and the clock below live as long as the platform.
    HeadlessBackend* window = nullptr;
    TestClock* time = nullptr;
    PlatformTimer frames{kFrameMillis, 0, std::nullopt};
    // Declared last and so destroyed first, while the timer it was given still exists.
    std::unique_ptr<Platform> platform;
};

TEST_F(PadFixture, TheLibraryStartsWithoutADeviceOrAWindow) {
    EXPECT_TRUE(pads().started());
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(pads().count(), 0);
}

// One control moved from rest and back.
struct PadInput {
    // Decides how the other two fields are read: which is a button or axis number and unused for a
    // hat, value is a hat mask or an axis position and unused for a button.
    enum Kind { Button, Hat, Axis } kind;
    int which = 0;
    int value = 0;
};

struct InputCase {
    const char* name;
    PadLayout layout;
    // Applied together between two polls, so their order here does not decide the order of the
    // keys.
    std::vector<PadInput> inputs;
    // The keys that go down, in order; they go up again when the pad is at rest.
    std::vector<KeyEvent> pressed;
    friend void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }
};

// The two ends are not mirror images: SDL's axis runs from -32768 to 32767.
constexpr int kFar = SDL_JOYSTICK_AXIS_MAX;
constexpr int kFarBack = SDL_JOYSTICK_AXIS_MIN;

PadInput button(SDL_GameControllerButton which) {
    return {PadInput::Button, which, 1};
}
PadInput hat(Uint8 value) {
    return {PadInput::Hat, 0, value};
}
PadInput axis(SDL_GameControllerAxis which, int value) {
    return {PadInput::Axis, which, value};
}

// Puts one control into its tested position or, with atRest, back to neutral, so that the same
// list of inputs serves for pressing and letting go.
void apply(VirtualPad& pad, const PadInput& input, bool atRest) {
    switch (input.kind) {
    case PadInput::Button:
        pad.setButton(static_cast<SDL_GameControllerButton>(input.which), !atRest);
        break;
    case PadInput::Hat:
        pad.setHat(atRest ? SDL_HAT_CENTERED : static_cast<Uint8>(input.value));
        break;
    case PadInput::Axis: {
        const auto which = static_cast<SDL_GameControllerAxis>(input.which);
        // A trigger rests at the low end of its axis and a stick in the middle; putting a trigger
        // back to 0 would leave it half pulled.
        const bool trigger =
            which == SDL_CONTROLLER_AXIS_TRIGGERLEFT || which == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        pad.setAxis(which, atRest ? (trigger ? kFarBack : 0) : input.value);
        break;
    }
    }
}

// PadFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PadInputTable : public PadFixture, public ::testing::WithParamInterface<InputCase> {};

TEST_P(PadInputTable, PressesItsKeysAndLetsThemUpAtRest) {
    VirtualPad pad(GetParam().layout);
    // Gives the pads a poll in which to find the new controller, before any control moves.
    frame();
    ASSERT_EQ(pads().count(), 1);
    for (const PadInput& input : GetParam().inputs) {
        apply(pad, input, false);
    }
    // The order comes from the pads, not from the inputs: the diagonal on the D-pad sets down
    // before right, yet right is expected first.
    EXPECT_EQ(frame(), GetParam().pressed);
    // Held: nothing more until let go.
    EXPECT_TRUE(frame().empty());
    for (const PadInput& input : GetParam().inputs) {
        apply(pad, input, true);
    }
    // The keys are expected up in the order they went down, with the same modifiers.
    std::vector<KeyEvent> released;
    for (const KeyEvent& key : GetParam().pressed) {
        released.push_back(up(key.key, key.modifiers));
    }
    EXPECT_EQ(frame(), released);
}

// A D-pad or hat diagonal holds two keys, but the stick gives one direction: at (-20000, -30000)
// the vertical axis is further out, so only up is pressed. A stick at exactly kStickDeadZone still
// rests, and one step more presses. Two controls bound to the same key press it once.
const InputCase kInputCases[] = {
    {"ButtonA", PadLayout::Buttons, {button(SDL_CONTROLLER_BUTTON_A)}, {down(kKeyEnter)}},
    {"ButtonB",
     PadLayout::Buttons,
     {button(SDL_CONTROLLER_BUTTON_B)},
     {down(letterKey('Z'), kModControl)}},
    {"ButtonX",
     PadLayout::Buttons,
     {button(SDL_CONTROLLER_BUTTON_X)},
     {down(letterKey('H'), kModControl)}},
    {"Start", PadLayout::Buttons, {button(SDL_CONTROLLER_BUTTON_START)}, {down(kKeyPause)}},
    {"Back", PadLayout::Buttons, {button(SDL_CONTROLLER_BUTTON_BACK)}, {down(functionKey(9))}},
    {"ButtonYPressesNothing", PadLayout::Buttons, {button(SDL_CONTROLLER_BUTTON_Y)}, {}},
    {"GuidePressesNothing", PadLayout::Buttons, {button(SDL_CONTROLLER_BUTTON_GUIDE)}, {}},
    {"ShoulderPressesNothing",
     PadLayout::Buttons,
     {button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)},
     {}},
    {"DpadLeft", PadLayout::Buttons, {button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)}, {down(kKeyLeft)}},
    {"DpadRight",
     PadLayout::Buttons,
     {button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
     {down(kKeyRight)}},
    {"DpadUp", PadLayout::Buttons, {button(SDL_CONTROLLER_BUTTON_DPAD_UP)}, {down(kKeyUp)}},
    {"DpadDown", PadLayout::Buttons, {button(SDL_CONTROLLER_BUTTON_DPAD_DOWN)}, {down(kKeyDown)}},
    {"DpadDiagonalHoldsBoth",
     PadLayout::Buttons,
     {button(SDL_CONTROLLER_BUTTON_DPAD_DOWN), button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
     {down(kKeyRight), down(kKeyDown)}},
    {"HatLeft", PadLayout::Hat, {hat(SDL_HAT_LEFT)}, {down(kKeyLeft)}},
    {"HatRight", PadLayout::Hat, {hat(SDL_HAT_RIGHT)}, {down(kKeyRight)}},
    {"HatUp", PadLayout::Hat, {hat(SDL_HAT_UP)}, {down(kKeyUp)}},
    {"HatDown", PadLayout::Hat, {hat(SDL_HAT_DOWN)}, {down(kKeyDown)}},
    {"HatDiagonalHoldsBoth", PadLayout::Hat, {hat(SDL_HAT_LEFTUP)}, {down(kKeyLeft), down(kKeyUp)}},
    {"HatPadsButtonA", PadLayout::Hat, {button(SDL_CONTROLLER_BUTTON_A)}, {down(kKeyEnter)}},
    {"StickLeft",
     PadLayout::Buttons,
     {axis(SDL_CONTROLLER_AXIS_LEFTX, kFarBack)},
     {down(kKeyLeft)}},
    {"StickRight", PadLayout::Buttons, {axis(SDL_CONTROLLER_AXIS_LEFTX, kFar)}, {down(kKeyRight)}},
    {"StickUp", PadLayout::Buttons, {axis(SDL_CONTROLLER_AXIS_LEFTY, kFarBack)}, {down(kKeyUp)}},
    {"StickDown", PadLayout::Buttons, {axis(SDL_CONTROLLER_AXIS_LEFTY, kFar)}, {down(kKeyDown)}},
    {"StickAtTheDeadZonesEdgeRests",
     PadLayout::Buttons,
     {axis(SDL_CONTROLLER_AXIS_LEFTX, kStickDeadZone),
      axis(SDL_CONTROLLER_AXIS_LEFTY, -kStickDeadZone)},
     {}},
    {"StickJustPastTheDeadZone",
     PadLayout::Buttons,
     {axis(SDL_CONTROLLER_AXIS_LEFTX, kStickDeadZone + 1)},
     {down(kKeyRight)}},
    {"StickDiagonalTakesTheFurtherAxis",
     PadLayout::Buttons,
     {axis(SDL_CONTROLLER_AXIS_LEFTX, -20000), axis(SDL_CONTROLLER_AXIS_LEFTY, -30000)},
     {down(kKeyUp)}},
    {"StickDiagonalTakesTheFurtherAxisAcross",
     PadLayout::Buttons,
     {axis(SDL_CONTROLLER_AXIS_LEFTX, 30000), axis(SDL_CONTROLLER_AXIS_LEFTY, 20000)},
     {down(kKeyRight)}},
    {"RightStickPressesNothing", PadLayout::Buttons, {axis(SDL_CONTROLLER_AXIS_RIGHTX, kFar)}, {}},
    {"TriggerPressesNothing",
     PadLayout::Buttons,
     {axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, kFar)},
     {}},
    {"StickAndDpadTogetherHoldOneKey",
     PadLayout::Buttons,
     {button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), axis(SDL_CONTROLLER_AXIS_LEFTX, kFarBack)},
     {down(kKeyLeft)}},
};

INSTANTIATE_TEST_SUITE_P(Controls, PadInputTable, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PadFixture, PolledAtTheFrameTimersTicksOnly) {
    VirtualPad pad;
    frame();
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    // 8 ms is short of the tick at 16, so the button is down but not yet polled. The frame() below
    // brings the time to 24 ms, past that one tick.
    time->advance(kFrameMillis / 2);
    EXPECT_FALSE(platform->nextEvent()) << "between ticks";
    EXPECT_EQ(frame(), std::vector<KeyEvent>{down(kKeyEnter)});
}

TEST_F(PadFixture, AStickOnTheDiagonalKeepsItsDirectionUntilTheOtherAxisIsFurther) {
    VirtualPad pad;
    frame();
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(frame(), std::vector<KeyEvent>{down(kKeyRight)});
    // Now both axes stand at 30000. A tie is not further, so right stays held and no key changes.
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_TRUE(frame().empty());
    // At 29000 against 30000 the vertical axis wins, and one poll lets right up before it presses
    // down.
    pad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 29000);
    EXPECT_EQ(frame(), (std::vector<KeyEvent>{up(kKeyRight), down(kKeyDown)}));
}

TEST_F(PadFixture, APadPluggedInWhileRunningWorksAtOnce) {
    // A poll without any pad, so the controller below arrives while the pads are already running.
    EXPECT_TRUE(frame().empty());
    VirtualPad pad;
    // Pressed before any poll has seen the pad: the next one must both find it and report the
    // button.
    pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(frame(), std::vector<KeyEvent>{down(kKeyUp)});
    EXPECT_EQ(pads().count(), 1);
}

TEST_F(PadFixture, APadPulledOutMidHoldLeavesNoKeyHeld) {
    // Held by pointer so that the test can destroy the controller while its buttons are down.
    auto pad = std::make_unique<VirtualPad>();
    pad->setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad->setButton(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(frame(), (std::vector<KeyEvent>{down(kKeyLeft), down(letterKey('Z'), kModControl)}));
    // No button is let go first, so the key-ups expected next can only come from the pad's
    // removal. They keep their modifiers, as Ctrl+Z went down with one.
    pad.reset();
    EXPECT_EQ(frame(), (std::vector<KeyEvent>{up(kKeyLeft), up(letterKey('Z'), kModControl)}));
    EXPECT_EQ(pads().count(), 0);
    EXPECT_TRUE(frame().empty());
    // Plugged in again, it works as before.
    VirtualPad again;
    again.setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(frame(), std::vector<KeyEvent>{down(kKeyLeft)});
}

TEST_F(PadFixture, TwoPadsBothWorkAndAKeyHeldOnBothGoesUpWhenBothLetGo) {
    VirtualPad first;
    VirtualPad second(PadLayout::Hat);
    frame();
    EXPECT_EQ(pads().count(), 2);
    first.setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(frame(), std::vector<KeyEvent>{down(kKeyLeft)});
    // The hat moves to the left as well, but the first pad already holds that key, so only Enter
    // is new.
    second.setButton(SDL_CONTROLLER_BUTTON_A, true);
    second.setHat(SDL_HAT_LEFT);
    EXPECT_EQ(frame(), std::vector<KeyEvent>{down(kKeyEnter)});
    // The second pad's hat still points left, so the key stays down and no event comes.
    first.setButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_TRUE(frame().empty());
    second.setHat(SDL_HAT_CENTERED);
    second.setButton(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(frame(), (std::vector<KeyEvent>{up(kKeyLeft), up(kKeyEnter)}));
    // The other pulled out, the one left still works.
    second.unplug();
    // Lets the pads take in the removal, so the next frame() shows only the first pad's press.
    frame();
    first.setButton(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(frame(), std::vector<KeyEvent>{down(kKeyPause)});
}

TEST_F(PadFixture, AnInactiveWindowIgnoresThePadAndAHeldControlWaitsToBeLetGo) {
    VirtualPad pad;
    frame();
    pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(frame(), std::vector<KeyEvent>{down(kKeyRight)});
    window->setWindowActive(false);
    // The key goes up although the control is still pressed, so no key stays held while the window
    // is in the background.
    EXPECT_EQ(frame(), std::vector<KeyEvent>{up(kKeyRight)});
    // Pressed and let go entirely in the background; neither half may reach the canvas, now or
    // later.
    pad.setButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(frame().empty());
    pad.setButton(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(frame().empty());
    // Back in front: what was held through the background presses nothing until let go.
    window->setWindowActive(true);
    EXPECT_TRUE(frame().empty());
    // The key went up when the window lost its activity, so letting go of the control sends no
    // second key-up. It only makes the control ready to press again.
    pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_TRUE(frame().empty());
    pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(frame(), std::vector<KeyEvent>{down(kKeyRight)});
}

TEST_F(PadFixture, AControlHeldThroughANewBindingLetsTheOldKeyUpAndWaits) {
    VirtualPad pad;
    pad.setButton(SDL_CONTROLLER_BUTTON_B, true);
    pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    // Finds the pad and presses both keys in one poll; the events are not checked here.
    frame();
    PadBindings sheet = gameBindings();
    // Only B changes, from Ctrl+Z to Escape. The held D-pad keeps its binding, and so its key must
    // stay down.
    sheet[PadControl::B] = {kKeyEscape, 0};
    pads().setBindings(sheet, *platform);
    std::vector<KeyEvent> keys;
    // The clock is not advanced, so these events come from setBindings itself and not from a poll.
    // No kind is filtered out: anything but a key-down is recorded as a key-up, so a stray event
    // would lengthen the list and fail the comparison.
    while (const auto event = platform->nextEvent()) {
        keys.push_back({event->kind == kEventKeyDown, event->data, event->modifiers});
    }
    EXPECT_EQ(keys, std::vector<KeyEvent>{up(letterKey('Z'), kModControl)});
    EXPECT_TRUE(frame().empty());
    // Escape never went down during this hold, so there is none to let up; the next press is the
    // first to send it.
    pad.setButton(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_TRUE(frame().empty());
    pad.setButton(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(frame(), std::vector<KeyEvent>{down(kKeyEscape)});
}

// A mapping line for a pad no device here has, with a GUID of its own.
constexpr const char* kMappingGuid = "03000000aaaa0000bbbb000000000000";
// The name is the only part that differs between the files, so it tells which one a mapping came
// from. SDL loads from a file only lines for the running platform, so the test expects Linux.
std::string mappingLine(const char* name) {
    return std::string(kMappingGuid) + "," + name +
           ",a:b0,b:b1,leftx:a0,lefty:a1,platform:Linux,\n";
}

std::string knownMapping() {
    SDL_JoystickGUID guid = SDL_JoystickGetGUIDFromString(kMappingGuid);
    // Null when SDL knows no mapping for the GUID. Otherwise the string belongs to the caller, so
    // it is copied before being freed; the null case becomes an empty text, and freeing null does
    // nothing.
    char* mapping = SDL_GameControllerMappingForGUID(guid);
    const std::string text = mapping == nullptr ? "" : mapping;
    SDL_free(mapping);
    return text;
}

TEST(PadMappings, TheMappingFileIsReadAndTheEnvironmentsFileComesFirst) {
    // The process id keeps test runs at the same time out of each other's files.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("quon_pad_mappings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto players = folder / "gamecontrollerdb.txt";
    const auto named = folder / "named.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Gamepads reads it.
    std::ofstream(players) << mappingLine("players pad");
    std::ofstream(named) << mappingLine("named pad");
    {
        // Each Gamepads has a block of its own and is gone before the next one starts, so the
        // mappings read by one do not carry over.
        const Gamepads pads(players.string());
        EXPECT_NE(knownMapping().find("players pad"), std::string::npos) << knownMapping();
    }
    ::setenv("SDL_GAMECONTROLLERCONFIG_FILE", named.c_str(), 1);
    {
        // Both files map the same GUID, so finding this name shows that the environment's file won
        // over the one passed in.
        const Gamepads pads(players.string());
        EXPECT_NE(knownMapping().find("named pad"), std::string::npos) << knownMapping();
    }
    ::unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
    {
        // A file that does not exist must not stop the pads from starting. The empty mapping also
        // shows that nothing was left from the two blocks above.
        const Gamepads pads((folder / "missing.txt").string());
        EXPECT_TRUE(pads.started());
        EXPECT_EQ(knownMapping(), "");
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace platform
