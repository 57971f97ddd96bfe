// The whole program in the editor, with keys and mouse posted as the window would.
#pragma once

#include "game/cell_codes.h"
#include "game/command_tags.h"
#include "game/options.h"
#include "platform/key_codes.h"
#include "shell/program_fixture.h"

#include <string>
#include <vector>

namespace shell {

class EditorFixture : public ProgramFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program->startUp());
        // A still, empty sky, so every pixel comes from the screen under test.
        program->viewSettings.moon = 0;
        program->backdrop->createStars(0);
        runFor(50);
    }

    // Levels told apart by their time (100, 101, ...), each with a STEP1 block in column i.
    void numberedLevels(int count) {
        std::vector<game::tlevel> levels(count);
        for (int i = 0; i < count; ++i) {
            levels[i].time = 100 + i;
            levels[i].grid[i % 12][0] = game::STEP1;
        }
        program->levelData.levels.replace(levels);
    }

    void openEditor() {
        command(kCommandEditorMode);
        ASSERT_EQ(program->state(), kStateEditor);
        program->editorSession->startNewSet(true);
    }

    // Opens the editor on the level at index, as a jump in its list would.
    void editLevel(int index) {
        openEditor();
        program->gameState->levelIndex = index;
        program->levelData.loadLevel(program->levelData.workingLevel,
                                     program->levelData.levels[index]);
    }

    // The canvas point in the middle of a cell of the board.
    int cellX(int x) const {
        return program->geometry.boardOriginX + x * program->geometry.cellWidth +
               program->geometry.cellWidth / 2;
    }
    int cellY(int y) const {
        return program->geometry.boardOriginY + y * program->geometry.cellHeight +
               program->geometry.cellHeight / 2;
    }

    void moveMouse(int x, int y) {
        platform->mouseMove(x, y, 0);
        runFor(20);
    }
    void wheel(int amount, int x, int y) {
        platform->mouseMove(x, y, 0);
        platform->mouseWheel(amount, x, y, 0);
        runFor(20);
    }

    game::tlevel& working() { return program->levelData.workingLevel; }
    game::tlevel& entry(int index) { return program->levelData.levels[index]; }
    int current() const { return program->gameState->levelIndex; }
    int levelCount() const { return program->levelData.levels.count(); }
    game::CellPos piece() const { return program->levelData.piecePos; }
    int modified() const { return program->editorSession->modified(); }
    // The times of the list, in order: which level stands where.
    std::vector<int> times() const {
        std::vector<int> result;
        for (const auto& level : program->levelData.levels.all()) {
            result.push_back(level.time);
        }
        return result;
    }
};

} // namespace shell
