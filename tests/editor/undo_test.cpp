// Undo and redo in the editor, driven by posted keys, clicks and menu commands.
#include "editor/packed_level.h"
#include "editor_fixture.h"
#include "platform/headless/headless_backend.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace shell {
namespace {

class UndoTest : public EditorFixture {
  protected:
    // The set, where the editor stands and whether the set counts as changed.
    struct Seen {
        std::vector<editor::PackedLevel> levels;
        editor::PackedLevel workingLevel;
        editor::PackedLevel clipboard;
        int index;
        bool modified;
    };

    Seen seen() const {
        std::vector<editor::PackedLevel> levels;
        for (const auto& level : program->levelData.levels.all()) {
            levels.emplace_back(level);
        }
        return Seen{levels, editor::PackedLevel(program->levelData.workingLevel),
                    editor::PackedLevel(program->levelData.clipboardLevel), current(),
                    program->editorSession->modified()};
    }

    // Whether the program shows what was seen: the same list, level and mark.
    void expectShows(const Seen& expected) {
        const auto& levels = program->levelData.levels.all();
        ASSERT_EQ(levels.size(), expected.levels.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_TRUE(expected.levels[i].holds(levels[i])) << "level " << i + 1;
        }
        EXPECT_TRUE(expected.workingLevel.holds(working()));
        EXPECT_TRUE(expected.clipboard.holds(program->levelData.clipboardLevel));
        EXPECT_EQ(current(), expected.index);
        EXPECT_EQ(program->editorSession->modified(), expected.modified);
    }

    void stroke(int button, std::vector<std::pair<int, int>> cells) {
        platform->mouseMove(cellX(cells[0].first), cellY(cells[0].second), 0);
        platform->mouseDown(button, cellX(cells[0].first), cellY(cells[0].second), 0);
        runFor(20);
        for (const auto& [x, y] : cells) {
            moveMouse(cellX(x), cellY(y));
        }
        platform->mouseUp(button, cellX(cells.back().first), cellY(cells.back().second), 0);
        runFor(20);
    }

    // A key held long enough to repeat several times.
    void hold(int key) {
        platform->keyDown(key, 0);
        runFor(1000);
        platform->keyUp(key, 0);
        runFor(20);
    }

    void menu(int tag, int answer) {
        headless->queueAnswer(answer);
        command(tag);
    }
};

// Each kind of change is one step: undone, the set, the level shown, the clipboard and the
// mark are as before it; redone, as after it.
TEST_F(UndoTest, EveryKindOfChangeIsOneStepUndoneAndRedone) {
    const int listX = program->mainCanvas->width + 20 - program->geometry.boardOriginX;
    struct Case {
        const char* name;
        std::function<void()> edit;
        // What comes before the change and is no step.
        std::function<void()> prepare = {};
    };
    const std::vector<Case> cases{
        {"paint stroke",
         [&] {
             stroke(platform::kMouseLeft, {{1, 1}, {2, 1}, {3, 1}, {3, 2}});
         }},
        {"erase stroke",
         [&] {
             stroke(platform::kMouseRight, {{2, 0}, {3, 0}, {4, 0}});
         }},
        {"held key with its repeats", [&] { hold(platform::kKeyAdd); }},
        {"digit time", [&] { press(platform::kKey0 + 5); }},
        {"resize", [&] { press(platform::kKeyRight, platform::kModAlt); }},
        {"rotation", [&] { press(platform::kKeyLeft, platform::kModControl); }},
        {"start",
         [&] {
             moveMouse(cellX(4), cellY(5));
             press(platform::letterKey('X'));
         }},
        {"teleport target",
         [&] {
             moveMouse(cellX(6), cellY(2));
             press(platform::letterKey('W'));
         }},
        {"insert", [&] { press(platform::kKeyInsert); }},
        {"delete", [&] { press(platform::kKeyDelete); }},
        {"reorder", [&] { press(platform::kKeyRight, platform::kModShift); }},
        {"swap in the list", [&] { click(platform::kMouseRight, listX + 1, 50 + 50 * 4 + 1); }},
        {"paste", [&] { press(platform::letterKey('V'), platform::kModControl); },
         [&] {
             press(platform::kKeyPageDown);
             press(platform::letterKey('C'), platform::kModControl);
             press(platform::kKeyPageUp);
         }},
        {"exchange", [&] { press(platform::letterKey('X'), platform::kModControl); }},
        {"clear", [&] { menu(kCommandClearBlocks, platform::kAnswerNo); }},
        {"fill", [&] { menu(kCommandFillBlocks, platform::kAnswerYes); }},
        {"random level", [&] { command(kCommandRandomLevel); }},
        {"path mode",
         [&] {
             press(platform::kKeyEnter);
             press(platform::kKeyRight);
             press(platform::kKeyEnter);
         }},
    };
    openEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        numberedLevels(5);
        program->gameState->levelIndex = 2;
        program->levelData.loadLevel(working(), entry(2));
        program->editorSession->startNewSet(true);
        program->levelData.clipboardLevel = entry(4);
        program->levelData.clipboardLevel.time = 55;
        program->editorSession->startNewSet(!program->editorSession->modified());
        if (c.prepare) {
            c.prepare();
        }
        const Seen before = seen();
        c.edit();
        const Seen after = seen();
        ASSERT_TRUE(after.modified);
        press(platform::letterKey('Z'), platform::kModControl);
        expectShows(before);
        press(platform::letterKey('Y'), platform::kModControl);
        expectShows(after);
        press(platform::letterKey('Z'), platform::kModControl);
        press(platform::letterKey('Z'), platform::kModControl | platform::kModShift);
        expectShows(after);
    }
}

// Undoing every change since a save leaves the set unmodified; a step beyond the save, or
// a redo past it, marks it again.
TEST_F(UndoTest, TheMarkFollowsTheSave) {
    numberedLevels(3);
    editLevel(0);
    program->editorSession->startNewSet(!program->editorSession->modified());
    press(platform::kKey0 + 3);
    headless->queueFile("levels\\Saved.lvl");
    command(kCommandSaveLevelSet);
    ASSERT_FALSE(program->editorSession->modified());
    press(platform::kKey0 + 4);
    press(platform::kKey0 + 5);
    EXPECT_TRUE(program->editorSession->modified());
    for (const auto& [modifiers, modifiedAfter, time] : std::vector<std::tuple<int, bool, int>>{
             {platform::kModControl, true, 40},
             {platform::kModControl, false, 30},
             {platform::kModControl, true, 100},
             {platform::kModControl | platform::kModShift, false, 30},
             {platform::kModControl | platform::kModShift, true, 40}}) {
        press(platform::letterKey('Z'), modifiers);
        EXPECT_EQ(program->editorSession->modified(), modifiedAfter);
        EXPECT_EQ(working().time, time);
    }
}

// Loading a set starts a new history: nothing before it can be undone.
TEST_F(UndoTest, ALoadedSetStartsANewHistory) {
    numberedLevels(3);
    editLevel(1);
    program->editorSession->startNewSet(!program->editorSession->modified());
    press(platform::kKey0 + 7);
    headless->queueFile("levels\\Saved.lvl");
    command(kCommandSaveLevelSet);
    headless->queueFile("levels\\Saved.lvl");
    command(kCommandLoadLevelSet);
    const Seen loaded = seen();
    EXPECT_FALSE(program->editorSession->history().canUndo());
    press(platform::letterKey('Z'), platform::kModControl);
    expectShows(loaded);
}

// A key held with its repeats is one step, even where the window system slips a release and a
// press into the repeat; a key let go and pressed again is two.
TEST_F(UndoTest, AHeldKeyIsOneStepWhateverTheRepeatDelivers) {
    numberedLevels(1);
    editLevel(0);
    program->editorSession->startNewSet(true);
    struct Case {
        const char* name;
        // Milliseconds between the release and the next press.
        int gap;
        std::size_t steps;
    };
    for (const Case& c :
         {Case{"a release and a press at once", 0, 1}, Case{"let go and pressed again", 200, 2}}) {
        SCOPED_TRACE(c.name);
        program->editorSession->startNewSet(true);
        const int before = working().time;
        platform->keyDown(platform::kKeyAdd, 0);
        runFor(400);
        platform->keyUp(platform::kKeyAdd, 0);
        runFor(c.gap);
        platform->keyDown(platform::kKeyAdd, 0);
        runFor(400);
        platform->keyUp(platform::kKeyAdd, 0);
        runFor(20);
        EXPECT_GT(working().time, before + 2);
        program->editorSession->closeStep();
        EXPECT_EQ(program->editorSession->history().undoSteps(), c.steps);
        press(platform::letterKey('Z'), platform::kModControl);
        EXPECT_EQ(working().time == before, c.steps == 1);
    }
}

} // namespace
} // namespace shell
