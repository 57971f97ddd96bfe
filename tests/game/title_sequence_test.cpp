// The title sequence on an 800 x 600 canvas: its timeline, typing, drawn positions and keys.
#include "game/title_sequence.h"

#include "common/shown_screen.h"

#include "game/command_tags.h"

#include "game/sound_player.h"

#include "platform/clock.h"
#include "platform/event_queue.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "support/image_font.h"
#include "support/input_state.h"
#include "support/rate_timer.h"
#include "support/support_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace game_test {
namespace {

using platform::makePixel;
using platform::Pixel;

// Drives the title sequence without a window by feeding it timer ticks, painting after each tick
// and reading the canvas, the log and the event queue. The fixture builds plain coloured images
// and a block font, so positions can be worked out by hand. Sounds, stage changes and the switch
// to the highscores go into one log with the current tick, which lets a test compare the whole
// order of events. Counting a tick and drawing are separate calls: the tick advances the time, and
// the stage can change while the frame is drawn.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kHalfWidth = kWidth / 2;
// The flying word's thirds: 30 x 20, red, green and blue.
constexpr int kThirdWidth = 30;
constexpr int kThirdHeight = 20;
constexpr Pixel kBlack = makePixel(0, 0, 0);
constexpr Pixel kWhite = makePixel(255, 255, 255);
constexpr Pixel kRed = makePixel(255, 0, 0);
constexpr Pixel kGreen = makePixel(0, 255, 0);
constexpr Pixel kBlue = makePixel(0, 0, 255);
constexpr Pixel kYellow = makePixel(255, 255, 0);
// Every glyph of the test font is a solid 5 x 8 block, one pixel apart.
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 8;
constexpr int kStatusHeight = 52;

// Builds a strip with one frame per colour. With three colours of width 30 it is 90 pixels wide,
// and x = 30 gives index 1, the first column of the second frame.
platform::Image solidFrames(const std::vector<Pixel>& colors, int width, int height) {
    platform::Image image(width * static_cast<int>(colors.size()), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, colors[x / width]);
        }
    }
    image.setFrames(width, height, static_cast<int>(colors.size()));
    return image;
}

game::GameImages makeImages() {
    game::GameImages images;
    images.logoQuonFrames = solidFrames({kRed, kGreen, kBlue}, kThirdWidth, kThirdHeight);
    // The handle is the point placed at the drawing position. In the middle, it lets a third grow
    // and shrink around its own centre.
    images.logoQuonFrames.setHandle(kThirdWidth / 2, kThirdHeight / 2);
    images.logoStravel = solidFrames({kYellow}, 40, 10);
    // Top middle of the 40 x 10 word, so drawing at x = 400 covers columns 380 to 419 and hangs
    // down from the given row.
    images.logoStravel.setHandle(20, 0);
    return images;
}

// Glyphs for the letters the tests type; the space has no ink.
support::ImageFont makeFont() {
    // Holds the letters whose pixels or widths the tests check, and the space.
    const std::string codes = "abcdefnxE ";
    const int cellStep = kGlyphWidth + 1;
    const int width = cellStep * static_cast<int>(codes.size());
    platform::Image marker(width, kGlyphHeight);
    platform::Image glyphs(width, kGlyphHeight);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto code = static_cast<unsigned char>(codes[i]);
        for (int y = 0; y < kGlyphHeight; ++y) {
            for (int x = 0; x < kGlyphWidth; ++x) {
                const int column = static_cast<int>(i) * cellStep + x;
                // The marker image names the glyph: its red value is the character code over the
                // glyph's whole width. The column left unset between two cells separates them.
                marker.setPixel(column, y, makePixel(code, 0, 0));
                // The space gets marker pixels but no ink, so it has a width without drawing
                // anything.
                if (code != ' ') {
                    glyphs.setPixel(column, y, kWhite);
                }
            }
        }
    }
    marker.pixelsChanged();
    glyphs.pixelsChanged();
    support::ImageFont font;
    font.loadFromImages(marker, glyphs, 1);
    return font;
}

// What happened at which tick of the frame timer.
using Log = std::vector<std::pair<int, std::string>>;

class LoggedSounds final : public game::SoundPlayer {
  public:
    // Both are held by reference, so an entry gets the tick at the moment of the sound. The log
    // and the counter have to outlive this object.
    LoggedSounds(Log& log, const int& tick) : log_(log), tick_(tick) {}
    void playSound(game::SoundRole role) override {
        switch (role) {
        case game::SoundRole::Zoom:
            log_.emplace_back(tick_, "zoom");
            break;
        case game::SoundRole::GameOver:
            log_.emplace_back(tick_, "game over");
            break;
        case game::SoundRole::Time:
            log_.emplace_back(tick_, "click");
            break;
        default:
            // Unexpected sounds are logged too, so they show up as a difference instead of being
            // lost.
            log_.emplace_back(tick_, "other sound");
            break;
        }
    }

  private:
    Log& log_;
    const int& tick_;
};

class TitleFixture : public ::testing::Test {
  protected:
    TitleFixture() {
        // The sequence counts only ticks that come from this timer, so it has to know the timer
        // before countTick() can do anything.
        title.setFrameTimer(frameTimer);
        screens.onShow = [this](game::ProgramState state) {
            EXPECT_EQ(state, game::kStateHighscores);
            log.emplace_back(tick, "highscores");
        };
        // Long enough to keep the typing busy for a few hundred ticks.
        title.lines = {"Willkommen bei Quon Stravel!", "", "Lenke den Stein mit den Pfeiltasten.",
                       "Viel Erfolg!"};
        texts.table[game::kTextFooterLeft] = "ab";
        texts.table[game::kTextFooterMiddle] = "abc";
        texts.table[game::kTextFooterRight] = "abcd";
    }

    platform::Event frameTick() const {
        // The event stores its source as an untyped address. Converting to the timer's base class
        // first gives the address of that base, which need not equal the address of the whole
        // object.
        const platform::PlatformTimer* timer = &frameTimer;
        return platform::Event{platform::kEventTimerTick, timer, tick, 0, 0, 0};
    }
    void drawFrame() {
        // Compares the stage around the drawing, so the log shows a stage at the tick whose paint
        // entered it. Sounds played while drawing come before that entry.
        const int stageBefore = title.stage;
        // Starts from black, so a probe cannot hit something left from the frame before.
        graphics.clear();
        title.drawTitle(graphics, kWidth);
        if (title.stage != stageBefore) {
            log.emplace_back(tick, "stage " + std::to_string(title.stage));
        }
    }
    // A tick of the frame timer and the paint request after it, as the main loop sees them.
    void runTicks(int count) {
        for (int i = 0; i < count; ++i) {
            // Raised before the event is built, so the first tick is number 1 and entries made
            // before any tick carry 0.
            ++tick;
            title.countTick(frameTick());
            drawFrame();
        }
    }
    Pixel at(int x, int y) const { return canvas.pixel(x, y); }
    // The menu commands waiting in the queue, oldest first.
    std::vector<int> postedCommands() {
        std::vector<int> tags;
        while (const auto event = platform.queue().poll()) {
            // The expected event takes over the tag it was given, so this checks the type, the
            // source and the empty fields; the tags themselves are left to the caller.
            EXPECT_EQ(*event, (platform::Event{platform::kEventMenuAction, &menuToken, event->data,
                                               0, 0, 0}));
            tags.push_back(event->data);
        }
        return tags;
    }

    // The order of these members matters. They are built from top to bottom, and later ones take
    // references to earlier ones: the library needs the platform, and the title needs nearly
    // everything above it.
    platform::Platform platform{std::make_unique<platform::HeadlessBackend>(),
                                std::make_unique<platform::TestClock>()};
    support::SupportLibrary library{platform, "quonstravel"};
    support::InputState input{library};
    support::RateTimer frameTimer{library, 60.0f};
    // This token and the next one are used for their addresses, as event sources that differ from
    // the frame timer.
    char gameTimerToken = 0;
    char menuToken = 0;
    int tick = 0;
    Log log;
    LoggedSounds sounds{log, tick};
    game::GameImages images = makeImages();
    support::ImageFont font = makeFont();
    game::Texts texts;
    // Rebound to W A S D, so the arrows start a game as start keys of their own.
    game::MovementKeys movementKeys{'A', 'D', 'W', 'S'};
    game::BoardGeometry geometry{33, 33, kStatusHeight, 0, 0};
    test_common::ShownScreen screens{game::kStateTitle};
    game::ProgramState& programState = screens.state;
    game::TitleSequence title{game::TitleContext{images, font, texts, sounds, input, movementKeys,
                                                 platform.queue(), &menuToken, geometry, screens}};
    platform::Image canvas{kWidth, kHeight};
    platform::Graphics graphics{canvas};
};

class TitleTimeline : public TitleFixture {};

TEST_F(TitleTimeline, RunsFromTheFlyingThirdsToTheHighscores) {
    title.lines = {"Ende", "", "ab"};
    title.restart();
    drawFrame();
    // The thirds take 50 ticks each, up to 150, and two waits of 51 ticks follow, to 201 and 252.
    // Typing needs 3 ticks for each of 7 steps, 4 for "Ende", 1 for the empty line and 2 for "ab",
    // which ends at 273. With 901 more the highscores come at 1174.
    runTicks(1174);
    const Log expected{
        {0, "zoom"},
        {50, "zoom"},
        {50, "stage 1"},
        {100, "zoom"},
        {100, "stage 2"},
        {150, "stage 3"},
        {201, "game over"},
        {201, "stage 4"},
        {252, "stage 5"},
        // "Ende": the typing position reaches n, d and e; only n and d click.
        {255, "click"},
        {258, "click"},
        // The empty line passes silently; "ab" clicks for a and b.
        {267, "click"},
        {270, "click"},
        {273, "stage 6"},
        // 901 ticks after the last character.
        {1174, "highscores"},
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(programState, game::kStateHighscores);
    EXPECT_EQ(title.stage, 6);
}

// Typing starts at 252 and the fixture's text has 77 steps of 3 ticks, so it would run until 483;
// tick 400 is in the middle of it. The restart must therefore also clear the typing position.
TEST_F(TitleTimeline, RestartBeginsAgainFromTheFirstThirdWithTheZoomSound) {
    title.restart();
    runTicks(400);
    ASSERT_EQ(title.stage, 5);
    log.clear();
    title.restart();
    EXPECT_EQ(log, (Log{{400, "zoom"}}));
    EXPECT_EQ(title.stage, 0);
    EXPECT_EQ(title.stageFrames, 0);
    // One third's width left of the middle, the place of the first third.
    EXPECT_EQ(title.letterX, -kThirdWidth);
    EXPECT_EQ(title.charIndex, 0);
    EXPECT_EQ(title.lineIndex, 0);
}

TEST_F(TitleTimeline, OnlyTicksOfTheFrameTimerCount) {
    // A tick from another source, a paint request and a key press: the source and the type of an
    // event both have to match.
    const platform::Event otherTicks[] = {
        {platform::kEventTimerTick, &gameTimerToken, 1, 0, 0, 0},
        {platform::kEventGadgetPaint, nullptr, 0, 0, 0, 0},
        {platform::kEventKeyDown, nullptr, 32, 0, 0, 0},
    };
    for (const platform::Event& event : otherTicks) {
        title.countTick(event);
    }
    EXPECT_EQ(title.stageFrames, 0);
    title.countTick(frameTick());
    EXPECT_EQ(title.stageFrames, 1);
}

TEST_F(TitleTimeline, TheShowTimeFollowsTheFrameRate) {
    // The waiting time is 15 seconds. At rate 30 that is 450 ticks, and the highscores come with
    // the tick after them; at 60 it is the 901 ticks seen in the timeline.
    frameTimer.rate = 30;
    title.lines.clear();
    title.stage = 6;
    runTicks(450);
    EXPECT_EQ(programState, game::kStateTitle);
    runTicks(1);
    EXPECT_EQ(programState, game::kStateHighscores);
}

struct TypingCase {
    const char* name;
    std::vector<std::string> lines;
    // Ticks from the start of the typing to the last character.
    int ticks;
    int clicks;
};

class Typing : public TitleFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, ShowsACharacterEveryThirdTick) {
    const TypingCase& c = GetParam();
    title.lines = c.lines;
    title.stage = 5;
    // The paint before the first tick matters for the case without text, which reaches stage 6
    // right here at tick 0.
    drawFrame();
    // The limit ends the loop if the typing never finishes, so the test fails instead of hanging.
    while (title.stage == 5 && tick < 1000) {
        runTicks(1);
    }
    EXPECT_EQ(title.stage, 6);
    EXPECT_EQ(tick, c.ticks);
    EXPECT_EQ(std::count(log.begin(), log.end(), std::pair<int, std::string>{tick, "stage 6"}), 1);
    const auto clicks = std::count_if(log.begin(), log.end(),
                                      [](const auto& entry) { return entry.second == "click"; });
    EXPECT_EQ(clicks, c.clicks);
    // At the end the typing position has gone back to the start, which is why the first character
    // can click last.
    EXPECT_EQ(title.lineIndex, 0);
    EXPECT_EQ(title.charIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, Typing,
                         ::testing::Values(
                             // The click is for the character at the typing position, never the
                             // first one; e, E and space are silent.
                             TypingCase{"EndeClicksForNAndDOnly", {"Ende"}, 12, 2},
                             TypingCase{"SpaceIsSilent", {"E b"}, 9, 1},
                             // Once the text is out the position is back at the first line's first
                             // character, which clicks too.
                             TypingCase{"TheFirstCharacterClicksAtTheEnd", {"ab"}, 6, 2},
                             // An empty line shows nothing for three ticks and plays no click.
                             TypingCase{"EmptyLinesAreSilentPauses", {"", ""}, 6, 0},
                             // No title text at all: the typing is skipped.
                             TypingCase{"NoTextAtAll", {}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleTimeline, WithoutTitleTextTheHighscoresStillFollow) {
    title.lines.clear();
    title.restart();
    drawFrame();
    // Stage 5 is entered at 252, and the next paint at 253 finds nothing to type. The usual 901
    // ticks then lead to 1154.
    runTicks(253 + 901);
    EXPECT_EQ(log.back(), (std::pair<int, std::string>{1154, "highscores"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), std::pair<int, std::string>{253, "stage 6"}), 1);
}

TEST_F(TitleTimeline, ALanguageWithFewerLinesEndsTheTyping) {
    title.lines = {"abc", "abc", "abc"};
    title.stage = 5;
    title.lineIndex = 2;
    title.charIndex = 2;
    // The text is swapped while the position points at the third line, which no longer exists.
    // Drawing must notice this before it looks up a line.
    title.lines = {"x"};
    drawFrame();
    EXPECT_EQ(title.stage, 6);
    runTicks(1);
    // The single x is 5 pixels wide and centred, so it covers columns 398 to 402.
    EXPECT_EQ(at(kHalfWidth - 2, 110), kWhite);
}

TEST_F(TitleTimeline, ALanguageWithShorterLinesGoesOnTyping) {
    title.lines = {"abcdef", "ab"};
    title.stage = 5;
    title.charIndex = 5;
    // Position 5 now lies beyond the end of the two-character line.
    title.lines = {"ab", "ab"};
    drawFrame();
    // The whole shorter line is shown: "ab" is 11 pixels wide and starts at 395.
    EXPECT_EQ(at(kHalfWidth - 5, 110), kWhite);
    // Three ticks make one typing step, which leaves the overlong position for the start of the
    // next line.
    runTicks(3);
    EXPECT_EQ(title.lineIndex, 1);
    EXPECT_EQ(title.charIndex, 0);
}

// One pixel of a frame and the colour it must have.
struct Probe {
    int x;
    int y;
    Pixel color;
};

struct FrameCase {
    const char* name;
    int stage;
    int stageFrames;
    std::vector<Probe> probes;
};

class TitleFrame : public TitleFixture, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(TitleFrame, PlacesTheLogos) {
    const FrameCase& c = GetParam();
    title.restart();
    title.stage = c.stage;
    // Jumping straight to a stage skips the moves made on the way, so the column of the flying
    // third is set by hand: stage 1 gives 0, the middle.
    title.letterX = -kThirdWidth + c.stage * kThirdWidth;
    title.stageFrames = c.stageFrames;
    drawFrame();
    for (const Probe& probe : c.probes) {
        EXPECT_EQ(at(probe.x, probe.y), probe.color) << "at " << probe.x << ", " << probe.y;
    }
}

constexpr int kLeftThird = kHalfWidth - kThirdWidth;
constexpr int kRightThird = kHalfWidth + kThirdWidth;

// The numbers fit a size of 50 - stageFrames and a centre 3 pixels lower for each step still to
// go. At frame 49 the size is 1 and the centre is at 43; at frame 40 it is 10 and 40 + 30 = 70.
// Probes come in pairs, one on the edge pixel and one just outside, so a shift by one pixel fails.
INSTANTIATE_TEST_SUITE_P(
    Stages, TitleFrame,
    ::testing::Values(
        // The first third, almost landed at its own size, 3 pixels below its place.
        FrameCase{"FirstThirdFlying",
                  0,
                  49,
                  {{kLeftThird, 43, kRed},
                   {kLeftThird - 15, 33, kRed},
                   {kLeftThird - 16, 43, kBlack},
                   {kLeftThird, 32, kBlack}}},
        // The second third at ten times its size: 300 x 200, centred on (400, 70).
        FrameCase{"SecondThirdAtTenTimesItsSize",
                  1,
                  40,
                  {{kHalfWidth - 150, 100, kGreen},
                   {kHalfWidth - 151, 100, kBlack},
                   {kHalfWidth + 149, 169, kGreen},
                   {kHalfWidth + 150, 100, kBlack},
                   {kHalfWidth, 170, kBlack}}},
        FrameCase{"FirstThirdLandedSecondNearlySo",
                  1,
                  49,
                  {{kLeftThird, 40, kRed}, {kHalfWidth, 43, kGreen}, {kRightThird, 40, kBlack}}},
        FrameCase{"WholeFirstWord",
                  3,
                  0,
                  {{kLeftThird, 40, kRed},
                   {kHalfWidth, 40, kGreen},
                   {kRightThird, 40, kBlue},
                   {kLeftThird - 16, 40, kBlack},
                   {kRightThird + 15, 40, kBlack},
                   {kHalfWidth, 65, kBlack}}},
        // The second word hangs from its top middle at (400, 60).
        FrameCase{"SecondWord",
                  4,
                  0,
                  {{kHalfWidth, 40, kGreen},
                   {kHalfWidth - 20, 60, kYellow},
                   {kHalfWidth + 19, 69, kYellow},
                   {kHalfWidth - 21, 60, kBlack},
                   {kHalfWidth, 59, kBlack},
                   {kHalfWidth, 70, kBlack}}}),
    [](const auto& info) { return std::string(info.param.name); });

class TitleText : public TitleFixture {};

TEST_F(TitleText, TypedLinesAreCentredOneLineHeightApart) {
    title.lines = {"Ende", "ab"};
    title.stage = 5;
    // The first line counts as finished, and one character of the second has been typed.
    title.lineIndex = 1;
    title.charIndex = 1;
    drawFrame();
    // "Ende" is 23 pixels wide: from 389 to 411 on row 110.
    EXPECT_EQ(at(389, 110), kWhite);
    EXPECT_EQ(at(388, 110), kBlack);
    EXPECT_EQ(at(411, 117), kWhite);
    EXPECT_EQ(at(412, 110), kBlack);
    // Only the "a" of "ab" so far, centred on its own: 398 to 402 on row 118.
    EXPECT_EQ(at(398, 118), kWhite);
    EXPECT_EQ(at(402, 125), kWhite);
    // Column 405 would be lit if the line were placed by its full width, since "ab" covers 395 to
    // 405.
    EXPECT_EQ(at(405, 118), kBlack);
    EXPECT_EQ(at(398, 126), kBlack);
}

TEST_F(TitleText, TheFinishedTextStaysWithItsEmptyLines) {
    title.lines = {"ab", "", "abc"};
    title.stage = 6;
    drawFrame();
    EXPECT_EQ(at(395, 110), kWhite);
    EXPECT_EQ(at(405, 110), kWhite);
    EXPECT_EQ(at(394, 110), kBlack);
    // The empty line keeps its 8 rows from 118 to 125, which pushes "abc" down to row 126.
    EXPECT_EQ(at(400, 118), kBlack);
    EXPECT_EQ(at(392, 126), kWhite);
    EXPECT_EQ(at(408, 133), kWhite);
    EXPECT_EQ(at(391, 126), kBlack);
    // Both words stay.
    EXPECT_EQ(at(kHalfWidth, 40), kGreen);
    EXPECT_EQ(at(kHalfWidth, 60), kYellow);
}

TEST_F(TitleText, TheFooterStandsOnTheStatusLine) {
    graphics.clear();
    title.drawFooter(graphics, kWidth, kHeight);
    const int y = kHeight - kStatusHeight + 10;
    // "ab" at the left margin, "abc" (17 wide) centred, "abcd" (23 wide) at the right margin.
    EXPECT_EQ(at(10, y), kWhite);
    EXPECT_EQ(at(9, y), kBlack);
    EXPECT_EQ(at(392, y), kWhite);
    EXPECT_EQ(at(391, y), kBlack);
    EXPECT_EQ(at(408, y + 7), kWhite);
    EXPECT_EQ(at(409, y), kBlack);
    // The text ends at 789, which leaves 10 pixels free at the right edge, as many as at the left.
    EXPECT_EQ(at(789, y), kWhite);
    EXPECT_EQ(at(790, y), kBlack);
    EXPECT_EQ(at(767, y), kWhite);
    EXPECT_EQ(at(766, y), kBlack);
    EXPECT_EQ(at(10, y - 1), kBlack);
}

struct KeyCase {
    const char* name;
    int key;
    std::vector<int> commands;
};

class TitleKeys : public TitleFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TitleKeys, StartAGameOrNot) {
    input.keyDown = GetParam().key;
    // The commands are posted to the queue, not carried out, so reading the queue shows what the
    // key asked for.
    title.handleKeys();
    EXPECT_EQ(postedCommands(), GetParam().commands);
}

const std::vector<int> kNewGame{game::kCommandNewGame};

// The fixture binds movement to W A S D, so the arrows here prove that they start a game whatever
// the movement keys are. Other keys and no key at all post nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, TitleKeys,
    ::testing::Values(KeyCase{"Enter", 13, kNewGame}, KeyCase{"Space", 32, kNewGame},
                      KeyCase{"Left", 37, kNewGame}, KeyCase{"Up", 38, kNewGame},
                      KeyCase{"Right", 39, kNewGame}, KeyCase{"Down", 40, kNewGame},
                      KeyCase{"MovementKeyA", 'A', kNewGame},
                      KeyCase{"MovementKeyS", 'S', kNewGame}, KeyCase{"OtherLetter", 'Q', {}},
                      KeyCase{"F1", 112, {}}, KeyCase{"NoKey", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
    const char* name;
    int click;
    std::vector<int> commands;
};

class TitleClicks : public TitleFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(TitleClicks, StartAGameOrTheEditor) {
    // Stage 2 is still in the flying part, so a click does not have to wait for the text.
    title.stage = 2;
    input.click = GetParam().click;
    title.handleMouse();
    EXPECT_EQ(postedCommands(), GetParam().commands);
}

// The values are 1 for left, 2 for right and 4 for middle. The middle button posts nothing.
INSTANTIATE_TEST_SUITE_P(Buttons, TitleClicks,
                         ::testing::Values(ClickCase{"Left", 1, kNewGame},
                                           ClickCase{"Right", 2, {game::kCommandEditorMode}},
                                           ClickCase{"Middle", 4, {}}, ClickCase{"None", 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace game_test
