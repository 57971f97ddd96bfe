// Around every screen: the drifting star field with the moon, the play frame, the maker logo.
#include "game/backdrop.h"

#include "game/game_images.h"
#include "game/line_routines.h"
#include "platform/graphics/graphics.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

// Draws the scenery and moves it in the same calls, so speed depends on how often the drawing
// methods run. The canvas size must be set before stars or moon are placed, because their random
// ranges come from it. Settings are held by reference and read at each use, so a change acts on
// the next draw or the next new star.
constexpr float kMoonStepX = 0.4f;
constexpr float kMoonStepY = 0.5f;
constexpr float kMakerPhaseStep = 0.05f;

float cosDegrees(float degrees) {
    return static_cast<float>(std::cos(degrees * std::numbers::pi / 180.0));
}

} // namespace

// Leaves existing stars where they are; scatterStars spreads them over a new size.
void Backdrop::setCanvas(int width, int height, int statusHeight) {
    width_ = width;
    height_ = height;
    statusHeight_ = statusHeight;
}

float Backdrop::randomRow() {
    return random_.uniform(0.0f, static_cast<float>(height_ - statusHeight_));
}

tstar Backdrop::newStar() {
    tstar star;
    star.x = random_.uniform(0.0f, static_cast<float>(width_));
    star.y = randomRow();
    // The maximum is added to the minimum: 0.05 and 1.0 give speeds between 0.05 and 1.05.
    star.speed = settings_.starMinSpeed + random_.uniform(0.0f, settings_.starMaxSpeed);
    return star;
}

void Backdrop::createStars(int count) {
    stars.clear();
    for (int i = 0; i < count; ++i) {
        stars.push_back(newStar());
    }
}

void Backdrop::scatterStars() {
    for (tstar& star : stars) {
        star.x = random_.uniform(0.0f, static_cast<float>(width_));
        star.y = randomRow();
    }
}

void Backdrop::placeMoon() {
    // Twice the canvas size, so the moon may well start out of sight.
    moonX = random_.uniform(0.0f, 2.0f * static_cast<float>(width_));
    moonY = random_.uniform(0.0f, 2.0f * static_cast<float>(height_));
}

void Backdrop::moveStar(tstar& star) {
    star.x += star.speed;
    // A star leaving on the right returns on the left with a new row and speed, so the field does
    // not repeat.
    if (star.x > static_cast<float>(width_)) {
        star.x = 0.0f;
        star.y = randomRow();
        star.speed = settings_.starMinSpeed + random_.uniform(0.0f, settings_.starMaxSpeed);
    }
}

// Brightness is used as an unchecked index and must be 0 to 255. The returned reference stays good
// because the vector keeps its 256 slots.
const platform::TintedSprite& Backdrop::starSprite(int brightness) {
    std::optional<platform::TintedSprite>& sprite =
        starSprites_[static_cast<std::size_t>(brightness)];
    if (!sprite) {
        sprite.emplace(images_.star, 0, brightness, brightness, brightness);
    }
    return *sprite;
}

void Backdrop::drawBackdrop(platform::Graphics& graphics) {
    if (graphics.clipsEverything()) {
        // Unseen, the stars still fly on.
        for (tstar& star : stars) {
            moveStar(star);
        }
    } else {
        drawStars(graphics);
    }
    graphics.setColor(255, 255, 255);
    if (settings_.moon != 0) {
        const auto moonWidth = static_cast<float>(images_.moon.width());
        const auto moonHeight = static_cast<float>(images_.moon.height());
        // On a canvas 800 wide with a moon 100 wide, moonX wraps at 1700; it is visible below 900
        // and hidden for the rest. Both axes wrap separately, so the path shifts from pass to
        // pass.
        moonX = std::fmod(moonX + kMoonStepX, 2.0f * static_cast<float>(width_) + moonWidth);
        moonY = std::fmod(moonY + kMoonStepY, 2.0f * static_cast<float>(height_) + moonHeight);
        // Taking off the moon's size lets it slide in from beyond the edge.
        graphics.drawImage(images_.moon, moonX - moonWidth, moonY - moonHeight);
    }
}

void Backdrop::drawStars(platform::Graphics& graphics) {
    // The sum is the top speed a new star can get. A speed of 0.525 out of 1.05 gives brightness
    // 127.
    const float fastest = settings_.starMaxSpeed + settings_.starMinSpeed;
    for (tstar& star : stars) {
        // Stars that all stand still (both speeds 0) shine fully.
        const float share = fastest > 0.0f ? star.speed / fastest : 1.0f;
        // The clamp also covers stars whose speed dates from before a settings change.
        const int brightness = static_cast<int>(std::clamp(share * 255.0f, 0.0f, 255.0f));
        graphics.drawSprite(starSprite(brightness), star.x, star.y);
        moveStar(star);
    }
}

void Backdrop::drawPlayFrame(platform::Graphics& graphics) const {
    const int playHeight = height_ - statusHeight_;
    graphics.setColor(128, 128, 128);
    drawFrame(graphics, 4, 4, width_ - 8, playHeight - 8);
    graphics.setColor(255, 0, 0);
    graphics.setLineWidth(3.0f);
    drawFrame(graphics, 3, 3, width_ - 4, playHeight - 4);
    // Later drawing would otherwise inherit the thick line.
    graphics.setLineWidth(1.0f);
    graphics.setColor(255, 255, 255);
    drawFrame(graphics, 0, 0, width_, playHeight);
}

void Backdrop::drawMakerLogo(platform::Graphics& graphics) {
    // The cosine less 0.1 peaks at 0.9 and is held at 0 for more than half the cycle. From the
    // starting phase of 90 the logo stays unseen for about 3,700 frames.
    graphics.setAlpha(std::max(cosDegrees(makerPhase) - 0.1f, 0.0f));
    const int y = height_ - 20 - statusHeight_ - images_.makerLogo.height();
    graphics.drawImage(images_.makerLogo, 20.0f, static_cast<float>(y));
    graphics.setAlpha(1.0f);
    // 0.05 degrees a frame makes a cycle of 7,200 frames.
    makerPhase = std::fmod(makerPhase + kMakerPhaseStep, 360.0f);
}

} // namespace game
