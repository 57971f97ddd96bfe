// The key-binding screen: the player presses the keys for left, right, up and down in turn.
#include "screens/key_bindings_screen.h"

#include "game/play_view.h"
#include "game/title_sequence.h"
#include "platform/key_codes.h"
#include "support/image_font.h"
#include "support/input_state.h"

#include <algorithm>

namespace screens {

namespace {

// Collects four key presses, one per movement action, and puts them into use together.
// rebuildNames fills the name table and column widths that drawing needs, and handleInput accepts
// only keys that have a name there. assignedCount links input and drawing: below four it is the
// index of the action awaiting a key, at four it marks the round as finished and lets the title
// handle keys.
constexpr int kHeadingY = 50;
constexpr int kFirstRowY = 200;
constexpr int kLeftMargin = 10;
constexpr int kLetterCount = 26;
constexpr int kKeypadDigits = 10;

// The arrow keys in the order of the actions they are named after.
constexpr std::array<int, KeyBindingsScreen::kActionCount> kArrowKeys{
    platform::kKeyLeft, platform::kKeyRight, platform::kKeyUp, platform::kKeyDown};

} // namespace

KeyBindingsScreen::KeyBindingsScreen(const KeyBindingsContext& context) : context_(context) {
    for (int i = 0; i < kLetterCount; ++i) {
        keyNames[platform::kKeyA + i] = std::string(1, static_cast<char>('A' + i));
    }
}

// Codes outside 0 to 255 get a shared empty string, so the returned reference stays valid and
// handleInput ignores such a key just like an unnamed one.
const std::string& KeyBindingsScreen::nameOf(int key) const {
    static const std::string none;
    return key >= 0 && key < kKeyCount ? keyNames[key] : none;
}

// The widest glyph is added as a gap, so the next column never touches the longest text.
int KeyBindingsScreen::widestOf(const auto& texts) const {
    int widest = 0;
    bool first = true;
    for (const std::string& text : texts) {
        const int width = context_.font.measureText(text);
        widest = first ? width : std::max(widest, width);
        first = false;
    }
    return widest + context_.font.maxGlyphWidth;
}

void KeyBindingsScreen::rebuildNames() {
    const game::Texts& texts = context_.texts;
    for (int i = 0; i < kActionCount; ++i) {
        actionLabels[i] = texts[game::kTextMoveLeft + i] + ":";
        keyNames[kArrowKeys[i]] =
            texts[game::kTextArrowWord] + "(" + texts[game::kTextMoveLeft + i] + ")";
    }
    for (int digit = 0; digit < kKeypadDigits; ++digit) {
        keyNames[platform::kKeyNumpad0 + digit] =
            texts[game::kTextKeypadWord] + " " + std::to_string(digit);
    }
    // A switch of language in the middle of an assignment keeps the keys pressed so far.
    const int kept = assignedCount < kActionCount ? assignedCount : 0;
    // With two keys assigned, slots 0 and 1 stay and slots 2 and 3 are reloaded; with none or all
    // four assigned, every slot is.
    for (int i = kept; i < kActionCount; ++i) {
        pendingKeys[i] = context_.movementKeys[i];
    }
    // Measured last, because both widths depend on the texts built above.
    labelWidth = widestOf(actionLabels);
    keyNameWidth = widestOf(keyNames);
}

// The bindings in use stay untouched here, so leaving before the fourth key changes nothing.
void KeyBindingsScreen::beginAssign() {
    assignedCount = 0;
    pendingKeys = context_.movementKeys;
}

int KeyBindingsScreen::rowY(int action) const {
    return action * context_.font.lineHeight + kFirstRowY;
}

void KeyBindingsScreen::draw(platform::Graphics& graphics, int width, int height) {
    drawBindings(graphics, width);
    context_.playView.drawCorner(graphics);
    context_.title.drawFooter(graphics, width, height);
}

void KeyBindingsScreen::drawBindings(platform::Graphics& graphics, int width) const {
    const support::ImageFont& font = context_.font;
    context_.playView.drawSetTitle(graphics);
    const std::string& heading = context_.texts[game::kTextKeyBindingsHeading];
    font.drawText(graphics, heading, width / 2 - font.measureText(heading) / 2, kHeadingY);
    const int keyX = labelWidth + kLeftMargin;
    for (int i = 0; i < kActionCount; ++i) {
        font.drawText(graphics, actionLabels[i], kLeftMargin, rowY(i));
        font.drawText(graphics, nameOf(context_.movementKeys[i]), keyX, rowY(i));
    }
    // After the fourth key the bindings column already shows the new keys, so the pending column
    // and prompt disappear.
    if (assignedCount >= kActionCount) {
        return;
    }
    const int pendingX = keyX + keyNameWidth;
    for (int i = 0; i < assignedCount; ++i) {
        font.drawText(graphics, nameOf(pendingKeys[i]), pendingX, rowY(i));
    }
    // After two keys, rows 0 and 1 show them and the prompt stands on row 2.
    font.drawText(graphics, context_.texts[game::kTextKeyBindingsPrompt], pendingX,
                  rowY(assignedCount));
}

void KeyBindingsScreen::handleInput() {
    if (assignedCount < kActionCount) {
        const int key = context_.input.keyDown;
        // A held key names one direction, not every one its repetitions reach.
        if (key != 0 && !context_.input.keyRepeat && !nameOf(key).empty()) {
            pendingKeys[assignedCount] = key;
            ++assignedCount;
            // The press that completes the set is not passed on to the title; only later calls
            // take the else branch.
            if (assignedCount == kActionCount) {
                context_.movementKeys = pendingKeys;
            }
        }
    } else {
        context_.title.handleKeys();
    }
    // Clicks reach the title even while keys are still being assigned.
    context_.title.handleMouse();
}

} // namespace screens
