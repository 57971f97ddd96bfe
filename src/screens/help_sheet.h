// The sheet of keys and mouse actions over the dimmed screen: F9 on every screen.
#pragma once

#include "game/screen.h"
#include "game/text_table.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Graphics;
}

namespace support {
class ImageFont;
class InputState;
} // namespace support

namespace screens {

struct SheetLine {
    bool heading = false;
    // A heading has its text in action.
    std::string keys;
    std::string action;
};

// Lines "#heading" or "keys|what they do", one per text line; empty lines are passed over.
std::vector<SheetLine> parseSheet(const std::string& text);

// Where the sheet goes: two columns, scaled down where the canvas is too small for them.
struct SheetLayout {
    float scale = 1.0f;
    // The whole sheet on the canvas, closing line included.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::array<std::vector<SheetLine>, 2> columns;
    // Unscaled, from the sheet's left edge.
    std::array<int, 2> columnX{};
    std::array<int, 2> actionX{};
    int rowHeight = 0;
    // The closing line, centred under the columns.
    int closingX = 0;
    int closingY = 0;
};

SheetLayout layoutSheet(const support::ImageFont& font, const std::vector<SheetLine>& lines,
                        const std::string& closing, int canvasWidth, int canvasHeight);

// What a layout is made for: the same screen, language and canvas draw it without laying
// it out again.
struct SheetKey {
    int screen = -1;
    int language = -1;
    int canvasWidth = 0;
    int canvasHeight = 0;

    bool operator==(const SheetKey&) const = default;
};

// What the sheet reads without owning it; everything outlives the sheet.
struct HelpSheetContext {
    const support::ImageFont& font;
    const game::Texts& texts;
    support::InputState& input;
    // The language shown; another one lays the sheet out again.
    const int& language;
    // The screen the sheet lies over, which names the sheet's first part.
    game::Screen* const& under;
};

// The sheet lies over the current screen, takes every key and click while shown, and leaves
// the screen under it standing still.
class HelpSheet final : public game::Screen {
  public:
    explicit HelpSheet(const HelpSheetContext& context) : context_(context) {}

    bool shown() const { return shown_; }
    // F9 opens and closes it; a key held then does not go on repeating under it or after it.
    void enter() override;
    void leave() override;
    // Escape and a click close it, the click as the button comes up, so that no part of it
    // reaches the screen.
    void handleInput() override;
    // Laid out again only for another screen, language or canvas size.
    void draw(platform::Graphics& graphics, int width, int height) override;
    // The lines for every screen, after the current screen's own.
    game::OptionalText helpText() const override { return game::OptionalText::HelpCommon; }

    // Layouts made so far.
    int layouts() const { return layouts_; }

  private:
    bool laidOutFor(const SheetKey& key) const { return key_ && *key_ == key; }
    void layOut(const SheetKey& key, const std::string& sheet, const std::string& closing);
    // The sheet as last laid out.
    void drawSheet(platform::Graphics& graphics) const;

    HelpSheetContext context_;
    bool shown_ = false;
    std::optional<SheetKey> key_;
    SheetLayout layout_;
    std::string closing_;
    int layouts_ = 0;
};

} // namespace screens
