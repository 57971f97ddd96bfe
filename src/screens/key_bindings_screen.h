// The key-binding screen: the player presses the keys for left, right, up and down in turn.
#pragma once

#include "game/movement_keys.h"
#include "game/screen.h"
#include "game/text_table.h"

#include <array>
#include <string>

namespace platform {
class Graphics;
}
namespace support {
class ImageFont;
class InputState;
} // namespace support
namespace game {
class PlayView;
class TitleSequence;
} // namespace game

namespace screens {

// What the screen reads and changes without owning it; everything outlives the screen.
struct KeyBindingsContext {
    const support::ImageFont& font;
    // Texts 29 to 36: heading, prompt, the four actions, the arrow and keypad words.
    const game::Texts& texts;
    const support::InputState& input;
    game::MovementKeys& movementKeys;
    // The level set's name at the top, the logo in the corner.
    game::PlayView& playView;
    // Once all four keys are in, keys and clicks work as on the title screen, whose footer
    // shows here.
    game::TitleSequence& title;
};

class KeyBindingsScreen final : public game::Screen {
  public:
    static constexpr int kKeyCount = 256;
    static constexpr int kActionCount = 4;

    // Names the letters A to Z; the other names follow the language (rebuildNames).
    explicit KeyBindingsScreen(const KeyBindingsContext& context);

    // The names of the arrow and keypad keys and the action labels in the current language,
    // and the widths of the columns.
    void rebuildNames();
    // Starts over at the first action.
    void beginAssign();

    // Every way in starts over at the first action.
    void enter() override { beginAssign(); }
    // After the input state has taken in an event: the next key with a name is the next
    // action's; the fourth one replaces all four bindings at once.
    void handleInput() override;
    void draw(platform::Graphics& graphics, int width, int height) override;
    game::OptionalText helpText() const override { return game::OptionalText::HelpKeyBindings; }

    // The name of a key code; empty for keys that cannot be bound (and codes beyond 255).
    const std::string& nameOf(int key) const;

    std::array<std::string, kKeyCount> keyNames;
    std::array<int, kActionCount> pendingKeys{};
    int assignedCount = 0;
    std::array<std::string, kActionCount> actionLabels;
    int labelWidth = 0;
    int keyNameWidth = 0;

  private:
    // The bindings and the prompt on a canvas of this width.
    void drawBindings(platform::Graphics& graphics, int width) const;
    int widestOf(const auto& texts) const;
    int rowY(int action) const;

    KeyBindingsContext context_;
};

} // namespace screens
