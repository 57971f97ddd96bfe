// Around every screen: the drifting star field with the moon, the play frame, the maker logo.
#pragma once

#include "game/view_settings.h"
#include "platform/graphics/graphics.h"

#include <optional>
#include <vector>

namespace platform {
class Random;
} // namespace platform

namespace game {

struct GameImages;

struct tstar {
    float x = 0.0f;
    float y = 0.0f;
    // Pixels per frame.
    float speed = 0.0f;
};

class Backdrop {
  public:
    Backdrop(const GameImages& images, const ViewSettings& settings, platform::Random& random)
        : images_(images), settings_(settings), random_(random) {}

    // The sky size: the canvas above the status line.
    void setCanvas(int width, int height, int statusHeight);
    // Replaces the star field by count new stars.
    void createStars(int count);
    // Every star gets a new place; speeds stay.
    void scatterStars();
    // Puts the moon somewhere on its long diagonal path.
    void placeMoon();
    // Stars, brighter the faster they are, then the moon; both move one frame.
    void drawBackdrop(platform::Graphics& graphics);
    // The grey, red and white outline of the play area.
    void drawPlayFrame(platform::Graphics& graphics) const;
    // The maker logo, fading in and out over two minutes.
    void drawMakerLogo(platform::Graphics& graphics);

    std::vector<tstar> stars;
    float moonX = 0.0f;
    float moonY = 0.0f;
    // Degrees.
    float makerPhase = 90.0f;

  private:
    tstar newStar();
    void moveStar(tstar& star);
    // Draws every star where it is and moves it on.
    void drawStars(platform::Graphics& graphics);
    float randomRow();
    // The star at one brightness, made when first drawn.
    const platform::TintedSprite& starSprite(int brightness);

    const GameImages& images_;
    const ViewSettings& settings_;
    platform::Random& random_;
    int width_ = 0;
    int height_ = 0;
    int statusHeight_ = 0;
    // One per brightness, 0 to 255.
    std::vector<std::optional<platform::TintedSprite>> starSprites_ =
        std::vector<std::optional<platform::TintedSprite>>(256);
};

} // namespace game
