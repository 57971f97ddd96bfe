// The sheet of keys and mouse actions over the dimmed screen.
#include "screens/help_sheet.h"

#include "platform/graphics/graphics.h"
#include "platform/key_codes.h"
#include "support/image_font.h"
#include "support/input_state.h"

#include <algorithm>
#include <sstream>

namespace screens {

namespace {

// Turns a help text into two columns of key and action lines and paints them over a darkened
// screen. Text goes through parseSheet() into lines, layoutSheet() measures these with the font
// and fixes their places, and drawSheet() scales the places onto the canvas. HelpSheet::draw()
// ties the steps together: it compares a key of screen, language and canvas size with the one last
// laid out, and only a difference runs parsing and layout again. Layout, closing line and key are
// stored together and belong together.
constexpr char kHeadingMark = '#';
constexpr char kKeySeparator = '|';
constexpr int kMargin = 12;
constexpr int kKeyGap = 12;
constexpr int kColumnGap = 28;
constexpr int kRowGap = 2;
constexpr float kDimming = 0.86f;
constexpr float kPanelDimming = 0.8f;

struct Colour {
    int red;
    int green;
    int blue;
};
constexpr Colour kHeadingColour{255, 196, 64};
constexpr Colour kKeyColour{150, 210, 255};
constexpr Colour kActionColour{255, 255, 255};

// A group split between the columns costs this many rows more than keeping it whole.
constexpr std::size_t kRowsForAWholeGroup = 3;

// The columns take turns at a heading where that costs few rows, else at the middle line,
// never right after a heading.
std::size_t columnSplit(const std::vector<SheetLine>& lines) {
    // Rounds up, so an odd line goes to the left column: 7 lines give 4 and 3. A heading that
    // would end the left column moves to the right one with its group.
    std::size_t balanced = (lines.size() + 1) / 2;
    if (balanced > 0 && balanced < lines.size() && lines[balanced - 1].heading) {
        --balanced;
    }
    // The longer column decides the sheet's height, so it is the cost of a split.
    const auto rows = [&lines](std::size_t split) { return std::max(split, lines.size() - split); };
    std::size_t best = balanced;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // With 20 lines and headings at 0, 8 and 15, the middle is 10. Splitting at 8 makes the
        // longer column 12 rows, within 10 + 3, so it is taken; 15 rows would be too many. Once a
        // heading away from the middle is chosen, a later one replaces it only if it makes the
        // longer column shorter.
        if (lines[i].heading && rows(i) <= rows(balanced) + kRowsForAWholeGroup &&
            (best == balanced || rows(i) < rows(best))) {
            best = i;
        }
    }
    return best;
}

struct ColumnWidths {
    int keys = 0;
    int actions = 0;
    int headings = 0;

    // A heading runs across both the key and the action part, so it competes with their sum: keys
    // 80, actions 150 and a heading of 200 give max(200, 80 + 12 + 150) = 242. An empty column
    // still counts the key gap, 12.
    int total() const { return std::max(headings, keys + kKeyGap + actions); }
};

// Headings are measured apart from keys, as a long heading would otherwise push the column's
// actions to the right.
ColumnWidths measureColumn(const support::ImageFont& font, const std::vector<SheetLine>& lines) {
    ColumnWidths widths;
    for (const SheetLine& line : lines) {
        if (line.heading) {
            widths.headings = std::max(widths.headings, font.measureText(line.action));
        } else {
            widths.keys = std::max(widths.keys, font.measureText(line.keys));
            widths.actions = std::max(widths.actions, font.measureText(line.action));
        }
    }
    return widths;
}

void drawText(platform::Graphics& graphics, const support::ImageFont& font, const std::string& text,
              float x, float y, float scale, Colour colour) {
    graphics.setColor(colour.red, colour.green, colour.blue);
    // At full size the text is drawn at whole pixels without scaling; only a shrunken sheet takes
    // the scaled path.
    if (scale >= 1.0f) {
        font.drawText(graphics, text, static_cast<int>(x), static_cast<int>(y));
    } else {
        font.drawTextScaled(graphics, text, x, static_cast<int>(y), scale, scale);
        // Back to normal size, so that no scale from this text carries over to what is drawn next.
        graphics.setScale(1.0f, 1.0f);
    }
}

} // namespace

std::vector<SheetLine> parseSheet(const std::string& text) {
    std::vector<SheetLine> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        // Tested before the separator, so a '|' inside a heading stays part of its text.
        if (line[0] == kHeadingMark) {
            lines.push_back({true, {}, line.substr(1)});
            continue;
        }
        const auto separator = line.find(kKeySeparator);
        // Only the first '|' separates: "A|b|c" gives keys "A" and action "b|c". A line without
        // one becomes an action with empty keys, and so lines up with the other actions.
        lines.push_back(separator == std::string::npos ? SheetLine{false, {}, line}
                                                       : SheetLine{false, line.substr(0, separator),
                                                                   line.substr(separator + 1)});
    }
    return lines;
}

SheetLayout layoutSheet(const support::ImageFont& font, const std::vector<SheetLine>& lines,
                        const std::string& closing, int canvasWidth, int canvasHeight) {
    SheetLayout layout;
    const std::size_t split = columnSplit(lines);
    layout.columns[0].assign(lines.begin(), lines.begin() + static_cast<long>(split));
    layout.columns[1].assign(lines.begin() + static_cast<long>(split), lines.end());
    // Measured separately, so wide keys in one column do not move the actions within the other.
    const ColumnWidths left = measureColumn(font, layout.columns[0]);
    const ColumnWidths right = measureColumn(font, layout.columns[1]);
    layout.columnX = {0, left.total() + kColumnGap};
    layout.actionX = {left.keys + kKeyGap, layout.columnX[1] + right.keys + kKeyGap};
    layout.rowHeight = font.lineHeight + kRowGap;
    const int rows = static_cast<int>(std::max(layout.columns[0].size(), layout.columns[1].size()));
    // One row is left blank between the longer column and the closing line: 12 rows of 18 put it
    // at 13 * 18 = 234.
    layout.closingY = (rows + 1) * layout.rowHeight;
    const int closingWidth = font.measureText(closing);
    // A closing line wider than the columns sets the width itself. The gaps alone make at least 12
    // + 28 + 12 = 52, so the division below never meets a zero width.
    const int width = std::max(layout.columnX[1] + right.total(), closingWidth);
    layout.closingX = (width - closingWidth) / 2;
    const int height = layout.closingY + font.lineHeight;
    const float fitWidth =
        static_cast<float>(canvasWidth - 2 * kMargin) / static_cast<float>(width);
    const float fitHeight =
        static_cast<float>(canvasHeight - 2 * kMargin) / static_cast<float>(height);
    // The smaller fit wins for both directions, and 1 keeps the sheet from being enlarged. A sheet
    // 700 wide on a canvas of 640 gets (640 - 24) / 700 = 0.88, hence a width of 616 and a left
    // edge of 12.
    layout.scale = std::min({1.0f, fitWidth, fitHeight});
    layout.width = static_cast<int>(static_cast<float>(width) * layout.scale + 0.5f);
    layout.height = static_cast<int>(static_cast<float>(height) * layout.scale + 0.5f);
    layout.left = (canvasWidth - layout.width) / 2;
    layout.top = (canvasHeight - layout.height) / 2;
    return layout;
}

void HelpSheet::enter() {
    shown_ = true;
    context_.input.stopKeyRepeat();
}

void HelpSheet::leave() {
    shown_ = false;
    context_.input.stopKeyRepeat();
}

// Only the flag changes here; stopping the key repeat is left to leave().
void HelpSheet::handleInput() {
    const support::InputState& input = context_.input;
    if (input.keyDown == platform::kKeyEscape || input.buttonsReleased != 0) {
        shown_ = false;
    }
}

void HelpSheet::draw(platform::Graphics& graphics, int width, int height) {
    // Asked at every draw, through a reference to the pointer, so a change of the screen
    // underneath is noticed. The pointer must not be null here.
    const game::OptionalText screen = context_.under->helpText();
    const SheetKey key{static_cast<int>(screen), context_.language, width, height};
    if (!laidOutFor(key)) {
        const game::Texts& texts = context_.texts;
        // The line feed keeps the screen's last line and the first common one apart; if it makes
        // an empty line, parseSheet() drops it.
        layOut(key, texts[screen] + "\n" + texts[helpText()], texts[game::OptionalText::HelpClose]);
    }
    drawSheet(graphics);
}

void HelpSheet::layOut(const SheetKey& key, const std::string& sheet, const std::string& closing) {
    layout_ =
        layoutSheet(context_.font, parseSheet(sheet), closing, key.canvasWidth, key.canvasHeight);
    // The layout holds only the closing line's position, so its text is kept for drawSheet().
    closing_ = closing;
    key_ = key;
    ++layouts_;
}

void HelpSheet::drawSheet(platform::Graphics& graphics) const {
    const support::ImageFont& font = context_.font;
    // Without a key nothing has been laid out yet, and there is no canvas size to draw for.
    if (!key_) {
        return;
    }
    const SheetLayout& layout = layout_;
    const std::string& closing = closing_;
    const int canvasWidth = key_->canvasWidth;
    const int canvasHeight = key_->canvasHeight;
    graphics.setColor(0, 0, 0);
    graphics.setAlpha(kDimming);
    graphics.drawRect(0, 0, static_cast<float>(canvasWidth), static_cast<float>(canvasHeight));
    // Under the sheet itself the screen all but goes, so no text of it shows between the lines.
    graphics.setAlpha(kPanelDimming);
    // The panel reaches 6 pixels beyond the sheet on every side, half of the margin that
    // layoutSheet() keeps free. With ordinary blending the two layers leave 0.14 * 0.2, about 3%,
    // of the screen visible.
    graphics.drawRect(
        static_cast<float>(layout.left - kMargin / 2), static_cast<float>(layout.top - kMargin / 2),
        static_cast<float>(layout.width + kMargin), static_cast<float>(layout.height + kMargin));
    graphics.setAlpha(1.0f);
    const float s = layout.scale;
    // Turns unscaled sheet positions into canvas ones: with left 12 and scale 0.88, x = 100 lands
    // at 100.
    const auto at = [&layout, s](int x, int y) {
        return std::pair<float, float>{static_cast<float>(layout.left) + static_cast<float>(x) * s,
                                       static_cast<float>(layout.top) + static_cast<float>(y) * s};
    };
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        int y = 0;
        for (const SheetLine& line : layout.columns[c]) {
            if (line.heading) {
                const auto [x, top] = at(layout.columnX[c], y);
                drawText(graphics, font, line.action, x, top, s, kHeadingColour);
            } else {
                const auto [keyX, top] = at(layout.columnX[c], y);
                drawText(graphics, font, line.keys, keyX, top, s, kKeyColour);
                const auto [actionX, actionTop] = at(layout.actionX[c], y);
                drawText(graphics, font, line.action, actionX, actionTop, s, kActionColour);
            }
            // Counted unscaled and scaled only in at(), so rounding does not add up from row to
            // row.
            y += layout.rowHeight;
        }
    }
    const auto [closingX, closingTop] = at(layout.closingX, layout.closingY);
    drawText(graphics, font, closing, closingX, closingTop, s, kKeyColour);
    // White again, so that later drawing is not tinted by the closing line's colour.
    graphics.setColor(255, 255, 255);
}

} // namespace screens
