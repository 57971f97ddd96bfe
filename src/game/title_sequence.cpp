// The title screen: the logo flying in, the typed text, the footer and the screen's keys.
#include "game/title_sequence.h"

#include "game/command_tags.h"
#include "game/sound_player.h"

#include "platform/event_queue.h"
#include "platform/graphics/graphics.h"
#include "platform/key_codes.h"
#include "support/image_font.h"
#include "support/input_state.h"
#include "support/rate_timer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace game {

namespace {

constexpr int kLandedY = 40;
// A third starts its flight this many pixels per remaining tick below where it lands.
constexpr int kRisePerTick = 3;
// The largest size of a flying third, in multiples of its own.
constexpr double kStartScale = 50.0;
// Also the stage in which that third flies: stages 0 to 2 serve as frame indexes into the logo
// image.
constexpr int kLastThird = 2;
constexpr int kSubtitleY = 60;
constexpr int kTextTop = 110;
// Also the least room kept free on each side of the footer's hint.
constexpr int kFooterMargin = 10;
// Above the status line's top, where its texts stand.
constexpr int kStatusTextOffset = 10;

// Stages 0 and 1, the flights of the first two thirds, go without a name. The numbers must stay in
// order, since drawLanded takes the stage as the count of thirds already landed.
enum Stage : int {
    kStageLastFlight = 2,
    kStageWholeWord = 3,
    kStageSubtitle = 4,
    kStageTyping = 5,
    kStageShowing = 6,
};

// Enter, space and the four arrows always start a game, whatever the movement keys are.
constexpr std::array<int, 6> kStartKeys{platform::kKeyEnter, platform::kKeySpace,
                                        platform::kKeyLeft,  platform::kKeyUp,
                                        platform::kKeyRight, platform::kKeyDown};

// The typing is silent on these, so a word like "Ende" clicks only where it must.
bool clicks(char c) {
    return c != 'e' && c != 'E' && c != ' ';
}

bool contains(const auto& keys, int key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

// letterX is declared before context_ and so is initialised first, while the parameter still holds
// its images; it must read context here, not context_. It starts one third's width left of the
// centre.
TitleSequence::TitleSequence(TitleContext context)
    : letterX(-context.images.logoQuonFrames.frameWidth()), context_(std::move(context)) {}

// Keeps the address alone, so the timer must live as long as ticks are counted or the title is
// drawn. The rate is read anew in each frame of the last stage.
void TitleSequence::setFrameTimer(const support::RateTimer& timer) {
    frameTimer_ = &timer;
}

// The sound belongs to the first third; flyThird plays it for the two that follow. letterX has to
// go back too, since each landing moved it one width to the right.
void TitleSequence::restart() {
    context_.sounds.playSound(SoundRole::Zoom);
    stage = 0;
    stageFrames = 0;
    letterX = -frameWidth();
    charIndex = 0;
    lineIndex = 0;
}

// Drawing and advancing are one step: countTick adds to stageFrames, but the stage changes only
// here, by at most one per call. A stage that ends sets stageFrames to 0, so its length counts
// from the frame that noticed the end of the one before.
void TitleSequence::drawTitle(platform::Graphics& graphics, int width) {
    const int halfWidth = width >> 1;
    drawLanded(graphics, halfWidth);
    switch (stage) {
    case 0:
    case 1:
    case kStageLastFlight:
        flyThird(graphics, halfWidth);
        break;
    case kStageWholeWord:
        // The test is "greater", so the pause ends at tick 51. The subtitle then appears with the
        // next call.
        if (stageFrames > kPauseTicks) {
            context_.sounds.playSound(SoundRole::GameOver);
            stage = kStageSubtitle;
            stageFrames = 0;
        }
        break;
    case kStageSubtitle:
        if (stageFrames > kPauseTicks) {
            stage = kStageTyping;
            stageFrames = 0;
        }
        drawSubtitle(graphics, width);
        break;
    case kStageTyping:
        drawSubtitle(graphics, width);
        typeText(graphics, halfWidth);
        break;
    case kStageShowing:
        showUntilHandOver(graphics, width);
        break;
    default:
        break;
    }
}

void TitleSequence::drawLanded(platform::Graphics& graphics, int halfWidth) const {
    const platform::Image& thirds = context_.images.logoQuonFrames;
    // The stage is cut to 0..3: at stage 1 third 0 stands alone, from stage 3 on all three are
    // drawn, at one width left of the centre, at the centre and one width right of it.
    const int landed = std::clamp(stage, 0, kLastThird + 1);
    for (int third = 0; third < landed; ++third) {
        graphics.drawImage(thirds, static_cast<float>(halfWidth + (third - 1) * frameWidth()),
                           static_cast<float>(kLandedY), third);
    }
}

void TitleSequence::flyThird(platform::Graphics& graphics, int halfWidth) {
    if (stageFrames < kFlightTicks) {
        // The size shrinks evenly to the third's own: 50 at tick 0, 25 at tick 25, 1 at tick 49.
        // The height goes along: 190, 115 and 43, with 40 as the landing place.
        const auto scale = static_cast<float>(
            (1.0 - stageFrames / static_cast<double>(kFlightTicks)) * kStartScale);
        graphics.setScale(scale, scale);
        // Filtered: at up to 50 times its size the third would be big square texels.
        graphics.setSmoothing(true);
        graphics.drawImage(
            context_.images.logoQuonFrames, static_cast<float>(halfWidth + letterX),
            static_cast<float>((kFlightTicks - stageFrames) * kRisePerTick + kLandedY), stage);
        // Smoothing and scale are state of the graphics object; left as they are, they would also
        // change what is drawn next, such as the footer.
        graphics.setSmoothing(false);
        graphics.setScale(1.0f, 1.0f);
        return;
    }
    // The last third lands in silence; the next sound is the second word's.
    if (stage < kLastThird) {
        context_.sounds.playSound(SoundRole::Zoom);
    }
    // Moving the stage and letterX together keeps the next third over the place where drawLanded
    // will put it: -width, 0, then +width from the centre.
    ++stage;
    stageFrames = 0;
    letterX += frameWidth();
}

void TitleSequence::typeText(platform::Graphics& graphics, int halfWidth) {
    // A language without a title text (or with fewer lines than already typed) has nothing
    // left to type.
    if (static_cast<std::size_t>(lineIndex) >= lines.size()) {
        charIndex = 0;
        finishTyping();
        return;
    }
    // One character at most per frame: if several ticks came between two frames, the surplus is
    // dropped.
    if (stageFrames > kTypeTicks) {
        typeNextCharacter();
    }
    drawTyped(graphics, halfWidth);
}

void TitleSequence::typeNextCharacter() {
    stageFrames = 0;
    ++charIndex;
    // An empty line passes this test at once, so it takes the time of one character. For a line of
    // two characters, the second step completes it and moves on to the next line.
    if (charIndex >= static_cast<int>(lines[lineIndex].size())) {
        charIndex = 0;
        ++lineIndex;
        if (static_cast<std::size_t>(lineIndex) >= lines.size()) {
            finishTyping();
        }
    }
    // The click belongs to the character at the typing position; after the last line that
    // is the first line's first character again.
    const std::string& line = lines[lineIndex];
    if (static_cast<std::size_t>(charIndex) < line.size() && clicks(line[charIndex])) {
        context_.sounds.playSound(SoundRole::Time);
    }
}

// Leaves charIndex alone; both callers have set it to 0 before.
void TitleSequence::finishTyping() {
    stage = kStageShowing;
    stageFrames = 0;
    lineIndex = 0;
}

void TitleSequence::drawTyped(platform::Graphics& graphics, int halfWidth) {
    for (int row = 0; row < lineIndex; ++row) {
        drawCentred(graphics, lines[row], halfWidth, row);
    }
    const std::string& current = lines[lineIndex];
    const auto shown = static_cast<std::size_t>(std::max(charIndex, 0));
    // The length is capped because lines is public and may have been replaced by shorter ones
    // during the typing.
    typed_.assign(current, 0, std::min(shown, current.size()));
    drawCentred(graphics, typed_, halfWidth, lineIndex);
}

// Centres by the measured width of the text given, so a half-typed line grows to both sides. With
// a line height of 20, row 2 stands at 2 * 20 + 110 = 150.
void TitleSequence::drawCentred(platform::Graphics& graphics, const std::string& text,
                                int halfWidth, int row) const {
    const support::ImageFont& font = context_.font;
    font.drawText(graphics, text, halfWidth - font.measureText(text) / 2,
                  row * font.lineHeight + kTextTop);
}

void TitleSequence::showUntilHandOver(platform::Graphics& graphics, int width) {
    const int rate = frameTimer_ != nullptr ? frameTimer_->rate : kDefaultFrameRate;
    // At a rate of 60 this is 900 ticks. The stage stays as it is; enter starts the sequence
    // again.
    if (stageFrames > kShowSeconds * rate) {
        context_.screens.showScreen(kStateHighscores);
    }
    drawSubtitle(graphics, width);
    drawTitleText(graphics, width);
}

void TitleSequence::drawFooter(platform::Graphics& graphics, int width, int height) const {
    const support::ImageFont& font = context_.font;
    const std::string& left = context_.texts[kTextFooterLeft];
    const std::string& middle = context_.texts[kTextFooterMiddle];
    const std::string& right = context_.texts[kTextFooterRight];
    const int y = height - context_.geometry.statusHeight + kStatusTextOffset;
    const int middleX = (width >> 1) - font.measureText(middle) / 2;
    const int rightX = width - kFooterMargin - font.measureText(right);
    font.drawText(graphics, left, kFooterMargin, y);
    font.drawText(graphics, middle, middleX, y);
    font.drawText(graphics, right, rightX, y);
    if (const int hintX = footerHintX(kFooterMargin + font.measureText(left), middleX,
                                      middleX + font.measureText(middle), rightX);
        hintX >= 0) {
        font.drawText(graphics, footerHint(), hintX, y);
    }
}

int TitleSequence::footerHintX(int leftEnd, int middleStart, int middleEnd, int rightStart) const {
    const int hintWidth = context_.font.measureText(footerHint());
    // In the wider of the two gaps, centred, with room on both sides.
    const bool firstGap = middleStart - leftEnd >= rightStart - middleEnd;
    const int from = firstGap ? leftEnd : middleEnd;
    const int to = firstGap ? middleStart : rightStart;
    // For gaps 100 to 250 and 390 to 500 and a hint 80 wide, the first gap is chosen, 80 + 20 fits
    // into 150, and the hint starts at (100 + 250 - 80) / 2 = 135. Overlapping texts give a
    // negative gap, which fails here too.
    if (footerHint().empty() || hintWidth + 2 * kFooterMargin > to - from) {
        return -1;
    }
    return (from + to - hintWidth) / 2;
}

void TitleSequence::drawSubtitle(platform::Graphics& graphics, int width) const {
    graphics.drawImage(context_.images.logoStravel, static_cast<float>(width >> 1),
                       static_cast<float>(kSubtitleY), 0);
}

void TitleSequence::drawTitleText(platform::Graphics& graphics, int width) const {
    for (std::size_t row = 0; row < lines.size(); ++row) {
        drawCentred(graphics, lines[row], width >> 1, static_cast<int>(row));
    }
}

void TitleSequence::handleInput() {
    handleKeys();
    handleMouse();
}

void TitleSequence::draw(platform::Graphics& graphics, int width, int height) {
    drawTitle(graphics, width);
    drawFooter(graphics, width, height);
}

void TitleSequence::handleKeys() {
    const int key = context_.input.keyDown;
    // Key 0 is ruled out before the search, so a 0 among the movement keys cannot start a game.
    if (key != 0 && (contains(kStartKeys, key) || contains(context_.movementKeys, key))) {
        postCommand(kCommandNewGame);
    }
}

void TitleSequence::handleMouse() {
    switch (context_.input.click) {
    case 1:
        postCommand(kCommandNewGame);
        break;
    case 2:
        postCommand(kCommandEditorMode);
        break;
    default:
        break;
    }
}

void TitleSequence::countTick(const platform::Event& event) {
    // Without a timer nothing is counted, and the sequence stays in its current stage.
    if (frameTimer_ == nullptr || event.kind != platform::kEventTimerTick) {
        return;
    }
    const platform::PlatformTimer* timer = frameTimer_;
    if (event.source == timer) {
        ++stageFrames;
    }
}

// Only queues the command; the game or the editor starts when the event is handled.
void TitleSequence::postCommand(int tag) const {
    context_.queue.post(
        platform::Event{platform::kEventMenuAction, context_.menuSource, tag, 0, 0, 0});
}

} // namespace game
