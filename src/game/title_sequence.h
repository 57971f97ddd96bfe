// The title screen: the logo flying in, the typed text, the footer and the screen's keys.
#pragma once

#include "game/board_geometry.h"
#include "game/game_images.h"
#include "game/movement_keys.h"
#include "game/program_state.h"
#include "game/screen.h"
#include "game/text_table.h"

#include "platform/event.h"

#include <string>
#include <vector>

namespace platform {
class EventQueue;
class Graphics;
} // namespace platform

namespace support {
class ImageFont;
class InputState;
class RateTimer;
} // namespace support

namespace game {

class SoundPlayer;

// What the title sequence uses without owning it; everything outlives the sequence.
struct TitleContext {
    const GameImages& images;
    const support::ImageFont& font;
    // Entries 15, 16 and 17 make the footer.
    const Texts& texts;
    SoundPlayer& sounds;
    const support::InputState& input;
    const MovementKeys& movementKeys;
    // Menu commands are posted here, as if chosen from the menu bar (the source).
    platform::EventQueue& queue;
    platform::EventSource menuSource;
    const BoardGeometry& geometry;
    // The highscores take over once the text has stood long enough.
    ScreenSwitch& screens;
};

class TitleSequence final : public Screen {
  public:
    // Ticks a third of the first word takes to fly in, and the pauses before the second
    // word and before the typing.
    static constexpr int kFlightTicks = 50;
    static constexpr int kPauseTicks = 50;
    // One more character every (kTypeTicks + 1) ticks.
    static constexpr int kTypeTicks = 2;
    // The finished text stays this many seconds before the highscores take over.
    static constexpr int kShowSeconds = 15;
    // Used until setFrameTimer names the real timer.
    static constexpr int kDefaultFrameRate = 60;

    explicit TitleSequence(TitleContext context);

    // Ticks of this timer drive the sequence; its rate times the show time.
    void setFrameTimer(const support::RateTimer& timer);

    void restart();

    // The screen: entered, it starts again from the logo's flight.
    void enter() override { restart(); }
    void handleInput() override;
    void afterEvent(const platform::Event& event) override { countTick(event); }
    void draw(platform::Graphics& graphics, int width, int height) override;
    OptionalText helpText() const override { return OptionalText::HelpTitle; }

    // The whole title screen for one frame; also moves the sequence on.
    void drawTitle(platform::Graphics& graphics, int width);
    // The key line at the bottom of the title, highscore and key-binding screens.
    void drawFooter(platform::Graphics& graphics, int width, int height) const;
    void drawSubtitle(platform::Graphics& graphics, int width) const;
    // Every line in full, centred.
    void drawTitleText(platform::Graphics& graphics, int width) const;
    // After the input state has taken in the event: the start keys begin a game.
    void handleKeys();
    // A left click begins a game, a right click opens the editor.
    void handleMouse();
    // After every event; only ticks of the frame timer count.
    void countTick(const platform::Event& event);

    int stage = 0;
    int stageFrames = 0;
    int letterX = 0;
    // Latin-1; the language file gives them.
    std::vector<std::string> lines;
    // "F9 shows the keys", in the footer between the texts of the table.
    const std::string& footerHint() const { return context_.texts[OptionalText::HelpHint]; }
    // Where the footer's hint starts between the ends of the other three footer texts, or
    // -1 where it has no room.
    int footerHintX(int leftEnd, int middleStart, int middleEnd, int rightStart) const;
    int charIndex = 0;
    int lineIndex = 0;

  private:
    int frameWidth() const { return context_.images.logoQuonFrames.frameWidth(); }
    void drawLanded(platform::Graphics& graphics, int halfWidth) const;
    void flyThird(platform::Graphics& graphics, int halfWidth);
    void typeText(platform::Graphics& graphics, int halfWidth);
    void typeNextCharacter();
    void finishTyping();
    void drawTyped(platform::Graphics& graphics, int halfWidth);
    void drawCentred(platform::Graphics& graphics, const std::string& text, int halfWidth,
                     int row) const;
    void showUntilHandOver(platform::Graphics& graphics, int width);
    void postCommand(int tag) const;

    TitleContext context_;
    const support::RateTimer* frameTimer_ = nullptr;
    // The part of the line being typed; reused so typing allocates nothing per frame.
    std::string typed_;
};

} // namespace game
