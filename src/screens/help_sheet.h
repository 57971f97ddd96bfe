// The sheet of keys and mouse actions over the dimmed screen: F9 on every screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Graphics;
}

namespace support {
class ImageFont;
}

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

class HelpSheet {
  public:
    bool shown = false;

    bool laidOutFor(const SheetKey& key) const { return key_ && *key_ == key; }
    void layOut(const SheetKey& key, const support::ImageFont& font, const std::string& sheet,
                const std::string& closing);
    // The sheet as last laid out.
    void draw(platform::Graphics& graphics, const support::ImageFont& font) const;
    // Layouts made so far.
    int layouts() const { return layouts_; }

  private:
    std::optional<SheetKey> key_;
    SheetLayout layout_;
    std::string closing_;
    int layouts_ = 0;
};

} // namespace screens
