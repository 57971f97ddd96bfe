// The highscore table on screen: heading, ten rows, the last score and the name cursor.
#pragma once

#include "game/editor_marks.h"
#include "game/highscores.h"
#include "game/text_table.h"
#include "screens/highscore_entry.h"

namespace platform {
class Graphics;
}
namespace support {
class ImageFont;
}
namespace game {
class PlayView;
}

namespace screens {

struct HighscoreScreenContext {
    const support::ImageFont& font;
    const game::Texts& texts;
    const game::HighscoreTable& highscores;
    const game::PlayView& playView;
    // The editor's mark: the set has unsaved changes and takes no entries.
    const game::EditorMarks& editor;
};

class HighscoreScreen {
  public:
    HighscoreScreen(const HighscoreScreenContext& context, HighscoreEntry& entry)
        : context_(context), entry_(entry) {}

    // Draws the table for a canvas of this width and counts the frame; answers true
    // once the table has shown long enough and the title should take over.
    bool draw(platform::Graphics& graphics, int width);

  private:
    void drawRow(platform::Graphics& graphics, int centre, int index) const;
    void drawCursor(platform::Graphics& graphics, int centre) const;
    int rowY(int index) const;

    HighscoreScreenContext context_;
    HighscoreEntry& entry_;
};

} // namespace screens
