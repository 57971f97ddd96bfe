// The highscore screen: heading, ten rows, the last score and the name cursor, the name
// entry's keys, and the title's keys once no name is typed.
#include "screens/highscore_screen.h"

#include "game/play_view.h"
#include "game/title_sequence.h"
#include "platform/graphics/graphics.h"
#include "support/image_font.h"
#include "support/input_state.h"

#include <string>

namespace screens {

namespace {

// Shows the highscore table and routes input between the name entry and the title. HighscoreEntry
// holds the state both sides share: input changes it through handleKey(), and drawing reads the
// rank, cursor and last score from it. Drawing also drives the clock, since drawTable() counts one
// frame per call and reports when the title is due.
constexpr int kHeadingY = 60;
constexpr int kTableTop = 110;
constexpr int kColumnGap = 10;

} // namespace

// Also used for the lines below the table: with a line height of 20, row 0 is at 110, and rows 10
// and 11, at 310 and 330, hold the last score and the note on assisted games.
int HighscoreScreen::rowY(int index) const {
    return index * context_.font.lineHeight + kTableTop;
}

void HighscoreScreen::drawRow(platform::Graphics& graphics, int centre, int index) const {
    const support::ImageFont& font = context_.font;
    const game::tscorelist& row = context_.highscores[index];
    const int y = rowY(index);
    const std::string score = std::to_string(row.score);
    // The score's own width is subtracted, so scores of different lengths all end 10 pixels left
    // of the centre.
    font.drawText(graphics, score, centre - kColumnGap - font.measureText(score), y);
    // One-digit ranks line up with the second digit of 10.
    const int rank = index + 1;
    const int rankX = centre + kColumnGap + (rank < 10 ? font.measureText("1") : 0);
    font.drawText(graphics, std::to_string(rank), rankX, y);
    // drawCursor() starts from the same x; change both together or the cursor leaves the name.
    font.drawText(graphics, row.name, centre + 2 * font.maxGlyphWidth, y);
}

void HighscoreScreen::drawCursor(platform::Graphics& graphics, int centre) const {
    const support::ImageFont& font = context_.font;
    const std::string& name = context_.highscores[entry_.entryIndex].name;
    // Typing edits the name in the table row itself, so the row already holds the current text.
    // Only the part before the cursor is measured: with "ANNA" and cursor 2, the width of "AN".
    const int typed = font.measureText(name.substr(0, entry_.nameEditor.cursor));
    font.drawText(graphics, "_", centre + 2 * font.maxGlyphWidth + typed, rowY(entry_.entryIndex));
}

bool HighscoreScreen::drawTable(platform::Graphics& graphics, int width) {
    const support::ImageFont& font = context_.font;
    const int centre = static_cast<int>(static_cast<unsigned>(width) >> 1);
    context_.playView.drawSetTitle(graphics);

    std::string heading = context_.texts[game::kTextHighscoreHeading];
    if (context_.editor.modified()) {
        heading += context_.texts[game::kTextModified];
    }
    font.drawText(graphics, heading, centre - font.measureText(heading) / 2, kHeadingY);

    const std::string last =
        context_.texts[game::kTextLastScore] + std::to_string(entry_.lastScore);
    font.drawText(graphics, last, centre - kColumnGap - font.measureText(last), rowY(10));
    if (entry_.assistedKeptOut) {
        const std::string& why = context_.texts[game::OptionalText::AssistedNoHighscore];
        font.drawText(graphics, why, centre - font.measureText(why) / 2, rowY(11));
    }
    for (int i = 0; i < game::kHighscoreCount; ++i) {
        drawRow(graphics, centre, i);
    }
    // Must come before cursorVisible(), which goes by the frame just counted: the cursor is off
    // for frames 1 to 15, on for 16 to 31, then off again. Without an entry the time is up from
    // frame 1801 on.
    const bool timeUp = entry_.countFrame();
    if (entry_.cursorVisible()) {
        drawCursor(graphics, centre);
    }
    return timeUp;
}

void HighscoreScreen::handleInput() {
    switch (entry_.handleKey(context_.input, context_.highscores)) {
    case EntryKeyResult::NotEntering:
        // The title sees an event only when no name is being entered, so typed letters and the key
        // that ends the entry do not act as title keys.
        context_.title.handleInput();
        break;
    case EntryKeyResult::NameEntered:
        // Until now the typed name was only in the table in memory; this is the one point here
        // where it is written out.
        context_.writeTable();
        break;
    case EntryKeyResult::Editing:
        break;
    }
}

void HighscoreScreen::afterEvent(const platform::Event& /*event*/) {
    context_.input.postRepeat(context_.repeatSource);
}

void HighscoreScreen::draw(platform::Graphics& graphics, int width, int height) {
    // The table is drawn even when its time is up, and corner and footer still follow, so the last
    // frame is complete.
    if (drawTable(graphics, width)) {
        // Nobody is playing: back to the title, which hands over here again later.
        context_.screens.showScreen(game::kStateTitle);
    }
    context_.playView.drawCorner(graphics);
    context_.title.drawFooter(graphics, width, height);
}

} // namespace screens
