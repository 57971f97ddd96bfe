// What the editor's session tells the screens: the set's unsaved mark, path mode, and the
// board to show, which is the played solution's while it runs.
#pragma once

#include "game/cell_pos.h"

namespace game {

struct tlevel;

class EditorMarks {
  public:
    virtual ~EditorMarks() = default;

    // The level set differs from the file it was last loaded from or saved to.
    virtual bool modified() const = 0;
    virtual bool pathMode() const = 0;
    // The working level and the piece, or the board and piece of the solution played on it.
    virtual const tlevel& shownLevel() const = 0;
    virtual CellPos shownPiece() const = 0;
};

} // namespace game
