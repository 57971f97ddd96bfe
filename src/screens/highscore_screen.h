// The highscore screen: heading, ten rows, the last score and the name cursor, the name
// entry's keys, and the title's keys once no name is typed.
#pragma once

#include "game/editor_marks.h"
#include "game/highscores.h"
#include "game/screen.h"
#include "game/text_table.h"
#include "platform/event.h"
#include "screens/highscore_entry.h"

#include <functional>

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

struct HighscoreScreenContext {
    const support::ImageFont& font;
    const game::Texts& texts;
    game::HighscoreTable& highscores;
    game::PlayView& playView;
    // The editor's mark: the set has unsaved changes and takes no entries.
    const game::EditorMarks& editor;
    support::InputState& input;
    // Held keys repeat as events of this source, the canvas.
    platform::EventSource repeatSource;
    // Without a name entry keys and clicks work as on the title, whose footer shows here.
    game::TitleSequence& title;
    // The title takes over once the table has shown long enough.
    game::ScreenSwitch& screens;
    // Writes the table into the level-set file it belongs to, once a name is entered.
    std::function<void()> writeTable;
    // Ends a name entry in progress as Enter would and writes the table.
    std::function<void()> finishNameEntry;
};

class HighscoreScreen final : public game::Screen {
  public:
    HighscoreScreen(const HighscoreScreenContext& context, HighscoreEntry& entry)
        : context_(context), entry_(entry) {}

    // Every way in starts the table's time afresh; the way out enters the name typed so far.
    void enter() override { entry_.resetScreen(); }
    void leave() override { context_.finishNameEntry(); }
    void handleInput() override;
    void afterEvent(const platform::Event& event) override;
    void draw(platform::Graphics& graphics, int width, int height) override;
    game::OptionalText helpText() const override { return game::OptionalText::HelpHighscores; }

  private:
    // Draws the table for a canvas of this width and counts the frame; answers true
    // once the table has shown long enough and the title should take over.
    bool drawTable(platform::Graphics& graphics, int width);
    void drawRow(platform::Graphics& graphics, int centre, int index) const;
    void drawCursor(platform::Graphics& graphics, int centre) const;
    int rowY(int index) const;

    HighscoreScreenContext context_;
    HighscoreEntry& entry_;
};

} // namespace screens
