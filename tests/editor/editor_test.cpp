// The editor on the whole program: its key tables, mouse, menu commands and the switch to play.
#include "editor_fixture.h"

#include "files/level_set_file.h"
#include "game/game_state.h"
#include "game/highscores.h"
#include "game/level_data.h"
#include "platform/event.h"
#include "platform/file_system.h"
#include "support/wrap_index.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace shell {
namespace {

using platform::kModAlt;
using platform::kModControl;
using platform::kModShift;
using platform::letterKey;

// Drives the whole program with posted keys, mouse events and menu commands, then reads back the
// working level, the level list, the piece and the set's modified mark. An edit acts on the
// working level and is stored into its list entry, so many tests compare the two. numberedLevels
// replaces the list alone: it comes before openEditor, or the test loads the working level itself.
// startNewSet(true) puts the modified mark back to 0, so a later check of it speaks for the steps
// after that call. The editor command is a toggle, and loops that open the editor in each round
// send it again at the end to leave.
class EditorTest : public EditorFixture {};

// A start and a teleport target outside the grid are legal data: paging through the list and
// pasting keep them as they are, and only the piece is held on the board.
TEST_F(EditorTest, StartAndTargetOutsideTheGridStayAsTheLevelHasThem) {
    // On the 12 x 12 board, x = 20 is past the right edge while y = 3 is a valid row. The target
    // is outside on both axes, once below zero and once past the end, so clamping of either kind
    // would show.
    const game::CellPos start{20, 3};
    const game::CellPos target{-1, 30};
    numberedLevels(2);
    for (int i = 0; i < 2; ++i) {
        program->levelData.levels[i].start = start;
        program->levelData.levels[i].teleportTarget = target;
    }
    openEditor();
    // With two levels the index goes 0, 1, 0, 1. Both levels are loaded and stored again on the
    // way, and the walk ends on level 1, the entry the paste below writes to.
    press(platform::kKeyPageDown);
    press(platform::kKeyPageUp);
    press(platform::kKeyPageDown);
    for (const game::tlevel& level : program->levelData.levels.all()) {
        EXPECT_EQ(level.start, start);
        EXPECT_EQ(level.teleportTarget, target);
    }
    // Paging stores the level that is left, but that is no change to the set.
    EXPECT_EQ(modified(), 0);
    const game::CellPos piece = program->levelData.piecePos;
    EXPECT_TRUE(program->levelData.workingLevel.inside(piece));

    // The clipboard is filled directly with a level whose start is off the board, so the paste has
    // to keep raw values and still find a place for the piece.
    program->levelData.clipboardLevel = program->levelData.levels[0];
    press(letterKey('V'), kModControl);
    EXPECT_EQ(program->levelData.levels[1].start, start);
    EXPECT_EQ(program->levelData.levels[1].teleportTarget, target);
    // The piece is held axis by axis: x = 20 comes down to 11, the last column, and y = 3 stays.
    EXPECT_EQ(program->levelData.piecePos, (game::CellPos{11, 3}));
}

// Shift with an arrow swaps the current level with its neighbour, and the selection goes along.
// From index 1, down gives {100, 102, 101} with index 2 current; from index 2, right wraps and
// swaps with index 0.
TEST_F(EditorTest, ShiftArrowsMoveTheLevelThroughTheListAndWrap) {
    struct Case {
        const char* name;
        int start;
        int key;
        std::vector<int> times;
        int current;
    };
    for (const Case& c : {
             Case{"right at the end swaps with the first",
                  2,
                  platform::kKeyRight,
                  {102, 101, 100},
                  0},
             Case{"down in the middle", 1, platform::kKeyDown, {100, 102, 101}, 2},
             Case{"left at the start swaps with the last",
                  0,
                  platform::kKeyLeft,
                  {102, 101, 100},
                  2},
             Case{"up in the middle", 1, platform::kKeyUp, {101, 100, 102}, 0},
         }) {
        SCOPED_TRACE(c.name);
        numberedLevels(3);
        editLevel(c.start);
        press(c.key, kModShift);
        EXPECT_EQ(times(), c.times);
        EXPECT_EQ(current(), c.current);
        // The moved level stays the one being edited: its time is still that of the entry the case
        // began on, whatever index it has now.
        EXPECT_EQ(working().time, 100 + c.start);
        EXPECT_EQ(modified(), 1);
        // Leaves the editor, because editLevel in the next round sends the same toggle and expects
        // to arrive in the editor.
        command(kCommandEditorMode);
    }
}

// In a list of one the neighbour is the level itself, so the swap changes no order and yet sets
// the mark.
TEST_F(EditorTest, WithOneLevelReorderingOnlyMarksTheSetChangedAndDeleteDoesNothing) {
    numberedLevels(1);
    openEditor();
    press(platform::kKeyLeft, kModShift);
    EXPECT_EQ(modified(), 1);
    EXPECT_EQ(times(), (std::vector<int>{100}));
    // Clears the mark left by the reordering, so that the 0 below shows that Delete and the page
    // keys set none.
    program->editorSession->startNewSet(true);
    press(platform::kKeyDelete);
    press(platform::kKeyPageUp);
    press(platform::kKeyPageDown);
    EXPECT_EQ(levelCount(), 1);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(modified(), 0);
    // Delete gives up before it asks: the last remaining level cannot be removed, so there is no
    // question to answer.
    EXPECT_TRUE(headless->messages().empty());
}

// Rotation carries cells, start and target along together, and what leaves one edge comes in at
// the opposite one. The start is on the last column and the target on the first cell, so both
// directions have something that wraps.
TEST_F(EditorTest, CtrlArrowsRotateTheGridWithStartAndTargetAndStoreIt) {
    numberedLevels(1);
    entry(0).start = {11, 4};
    entry(0).teleportTarget = {0, 0};
    entry(0).grid[11][4] = game::SAFE;
    openEditor();
    press(platform::kKeyRight, kModControl);
    // Right adds one to x: the start goes from 11 round to 0, the target from 0 to 1. The SAFE
    // cell under the start and the STEP1 in the corner make the same moves.
    EXPECT_EQ(working().start, (game::CellPos{0, 4}));
    EXPECT_EQ(working().teleportTarget, (game::CellPos{1, 0}));
    EXPECT_EQ(working().grid[0][4], game::SAFE);
    EXPECT_EQ(working().grid[1][0], game::STEP1);
    EXPECT_EQ(entry(0).grid, working().grid);
    // The piece was put on the start when the editor opened. Rotation leaves it in place, so it no
    // longer stands on the start.
    EXPECT_EQ(piece(), (game::CellPos{11, 4}));
    press(platform::kKeyUp, kModControl);
    // Up takes one from y: the start goes from row 4 to 3, the target from row 0 round to 11.
    EXPECT_EQ(working().start, (game::CellPos{0, 3}));
    EXPECT_EQ(working().teleportTarget, (game::CellPos{1, 11}));
    EXPECT_EQ(modified(), 1);
}

// Start, target and piece begin on the last column or row, so the first shrink would leave them
// outside if they were not pulled in. Going from 12 to 11 takes a coordinate of 11 to 10, while
// the target's y = 0 is untouched.
TEST_F(EditorTest, AltArrowsResizeFromTheRightAndBottomAndKeepEverythingOnTheGrid) {
    numberedLevels(1);
    entry(0).start = {11, 11};
    entry(0).teleportTarget = {11, 0};
    openEditor();
    ASSERT_EQ(piece(), (game::CellPos{11, 11}));
    press(platform::kKeyLeft, kModAlt);
    press(platform::kKeyUp, kModAlt);
    EXPECT_EQ(working().width(), 11);
    EXPECT_EQ(working().height(), 11);
    EXPECT_EQ(working().start, (game::CellPos{10, 10}));
    EXPECT_EQ(working().teleportTarget, (game::CellPos{10, 0}));
    EXPECT_EQ(piece(), (game::CellPos{10, 10}));
    EXPECT_EQ(entry(0).width(), 11);
    press(platform::kKeyRight, kModAlt);
    press(platform::kKeyDown, kModAlt);
    press(platform::kKeyDown, kModAlt);
    EXPECT_EQ(working().width(), 12);
    EXPECT_EQ(working().height(), 13);
    // The corner cell exists only after the growth: a column and rows that are added come in
    // empty.
    EXPECT_EQ(working().grid[11][12], game::EMPTY);
    EXPECT_EQ(entry(0).height(), 13);
    EXPECT_EQ(modified(), 1);

    // Down to one cell, and no further.
    for (int i = 0; i < 14; ++i) {
        // Fourteen rounds are more than either side needs: 11 presses take the width from 12 to 1
        // and 12 take the height from 13 to 1. The presses left over check that a side stops at 1
        // and never reaches an empty grid.
        press(platform::kKeyLeft, kModAlt);
        press(platform::kKeyUp, kModAlt);
    }
    EXPECT_EQ(working().width(), 1);
    EXPECT_EQ(working().height(), 1);
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
}

// Shift with Ctrl is neither the Shift nor the Ctrl table, so the arrow moves the piece by one
// cell as it does without modifiers. Shift alone has its own table, which holds no digits: a plain
// 5 would have made the time 50.
TEST_F(EditorTest, ModifierCombinationsUseThePlainTableAndShiftDigitsDoNothing) {
    numberedLevels(1);
    openEditor();
    program->levelData.piecePos = {5, 5};
    press(platform::kKeyLeft, kModShift | kModControl);
    EXPECT_EQ(piece(), (game::CellPos{4, 5}));
    press('5', kModShift);
    EXPECT_EQ(working().time, 100);
    EXPECT_EQ(modified(), 0);
}

// A digit sets the time to ten times its value, so 7 gives 70, and plus and minus move it by one.
// Minus at 0 stays at 0, so the time does not turn negative.
TEST_F(EditorTest, DigitsPlusAndMinusSetTheTime) {
    struct Case {
        int before;
        int key;
        int after;
    };
    numberedLevels(1);
    openEditor();
    for (const Case& c : {Case{100, '0', 0}, Case{100, '7', 70},
                          Case{0, platform::kKeyNumpad0 + 3, 30}, Case{60, platform::kKeyAdd, 61},
                          Case{60, platform::kKeyEquals, 61}, Case{60, platform::kKeySubtract, 59},
                          Case{1, platform::kKeyMinus, 0}, Case{0, platform::kKeyMinus, 0}}) {
        SCOPED_TRACE(c.key);
        working().time = c.before;
        // Comes after the starting time is set, so the mark read below belongs to the key press
        // alone.
        program->editorSession->startNewSet(true);
        press(c.key);
        EXPECT_EQ(working().time, c.after);
        EXPECT_EQ(entry(0).time, c.after);
        // The mark is set by the key and not by a difference: the case that goes from 0 to 0
        // expects 1 as well.
        EXPECT_EQ(modified(), 1);
    }
}

// "+" and "-" change the time by the character they type, on any layout, with the key's
// repeats; a key that sets the time itself (the keypad's) does it once, not again for its
// character.
TEST_F(EditorTest, TypedPlusAndMinusChangeTheTimeOnAnyLayout) {
    struct Case {
        const char* name;
        int key;
        int modifiers;
        int character;
        int repeats;
        int after;
    };
    // All cases start at 60. One typed plus gives 61, and three repeats after it give 64. The
    // keypad's plus sends both a key and a character and must still end at 61, not 62.
    numberedLevels(1);
    openEditor();
    for (const Case& c : {
             Case{"Shift + = on a US layout", platform::kKeyEquals, platform::kModShift, '+', 0,
                  61},
             Case{"held, with its repeats", platform::kKeyEquals, platform::kModShift, '+', 3, 64},
             Case{"the keypad's +", platform::kKeyAdd, 0, '+', 0, 61},
             Case{"- on a key of its own", 0xBD, 0, '-', 0, 59},
             Case{"Shift + 6 typing -", '6', platform::kModShift, '-', 0, 59},
             Case{"a letter", platform::letterKey('Q'), 0, 'q', 0, 60},
         }) {
        SCOPED_TRACE(c.name);
        working().time = 60;
        program->editorSession->startNewSet(true);
        // The key press goes in before its character, the order in which a window delivers them.
        // The program needs the key first to know whether the character has already been dealt
        // with.
        platform->keyDown(c.key, c.modifiers);
        platform->character(c.character, c.modifiers);
        runFor(20);
        for (int i = 0; i < c.repeats; ++i) {
            // The game's own repeat sends key presses alone, without characters.
            platform->keyDown(c.key, c.modifiers);
            runFor(20);
        }
        platform->keyUp(c.key, c.modifiers);
        runFor(20);
        EXPECT_EQ(working().time, c.after);
        // However often it repeats, one press is one step.
        program->editorSession->closeStep();
        // A step stays open while the key repeats, so it is closed before counting. The letter
        // leaves the time at 60 and must leave no step; the other cases leave one, counted from
        // the fresh history that startNewSet gave them.
        EXPECT_EQ(program->editorSession->history().undoSteps(), c.after == 60 ? 0u : 1u);
    }
}

// The letters need a cell under the mouse: T puts the piece there, X the start, W the teleport
// target, and G takes the cell's block as the current one. Off the board they must change nothing,
// not even by falling back to the nearest cell.
TEST_F(EditorTest, LetterKeysActOnTheCellUnderTheMouseOnlyOverTheBoard) {
    numberedLevels(1);
    entry(0).grid[3][2] = game::TELEPORTER;
    openEditor();
    // Off the board: nothing.
    moveMouse(5, 5);
    for (const char letter : {'T', 'X', 'W', 'G'}) {
        press(letterKey(letter));
    }
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
    EXPECT_EQ(working().start, (game::CellPos{0, 0}));
    EXPECT_EQ(working().teleportTarget, (game::CellPos{0, 0}));
    EXPECT_EQ(program->editor->currentBlock, 1);
    EXPECT_EQ(modified(), 0);

    moveMouse(cellX(3), cellY(2));
    press(letterKey('T'));
    EXPECT_EQ(piece(), (game::CellPos{3, 2}));
    // Moving the piece is no edit, so the mark is still clear after T. X and W below change the
    // level and set it.
    EXPECT_EQ(modified(), 0);
    press(letterKey('G'));
    // Blocks are numbered from 1 in the order STEP1, STEP2, STEP3, SAFE, TELEPORTER, WORMHOLE, so
    // the teleporter at (3, 2) is 5.
    EXPECT_EQ(program->editor->currentBlock, 5);
    moveMouse(cellX(4), cellY(6));
    press(letterKey('G')); // an empty cell picks nothing
    EXPECT_EQ(program->editor->currentBlock, 5);
    press(letterKey('X'));
    EXPECT_EQ(working().start, (game::CellPos{4, 6}));
    moveMouse(cellX(11), cellY(11));
    press(letterKey('W'));
    EXPECT_EQ(working().teleportTarget, (game::CellPos{11, 11}));
    EXPECT_EQ(entry(0).teleportTarget, (game::CellPos{11, 11}));
    EXPECT_EQ(modified(), 1);
}

// Each of these keys first stores the working level in the entry being left and then loads the new
// one. Swapping the two steps would lose the edit. Page Up from 0 wraps to 3 and Page Down from 3
// wraps to 0.
TEST_F(EditorTest, HomeEndAndPageKeysStoreAndLoadAndWrap) {
    struct Case {
        int start;
        int key;
        int current;
    };
    numberedLevels(4);
    openEditor();
    for (const Case& c : {Case{2, platform::kKeyHome, 0}, Case{1, platform::kKeyEnd, 3},
                          Case{0, platform::kKeyPageUp, 3}, Case{2, platform::kKeyPageUp, 1},
                          Case{3, platform::kKeyPageDown, 0}, Case{1, platform::kKeyPageDown, 2}}) {
        SCOPED_TRACE(c.key);
        // Index and working level are set together: the key stores the working level under this
        // index, so a mismatch would overwrite the wrong entry.
        program->gameState->levelIndex = c.start;
        program->levelData.loadLevel(working(), entry(c.start));
        working().grid[5][5] = game::STEP3; // an edit that must be kept
        press(c.key);
        EXPECT_EQ(current(), c.current);
        EXPECT_EQ(working().time, 100 + c.current);
        EXPECT_EQ(piece(), entry(c.current).start);
        EXPECT_EQ(entry(c.start).grid[5][5], game::STEP3);
        // Two cases start on level 2 and two on level 1. A STEP3 left behind would let the second
        // of them pass without anything being stored.
        entry(c.start).grid[5][5] = game::EMPTY;
    }
    // The edits above were written straight into the working level, past the editor's own
    // commands, and paging alone does not mark the set.
    EXPECT_EQ(modified(), 0);
}

// The new level takes index 2 and pushes 102 to index 3, so the current index does not change but
// now names the new level. It has the default time of 60 and width of 12, and the piece stays at
// (7, 7) instead of jumping to the new start.
TEST_F(EditorTest, InsertPutsANewLevelBeforeTheCurrentOne) {
    numberedLevels(3);
    editLevel(2);
    program->levelData.piecePos = {7, 7};
    press(platform::kKeyInsert);
    EXPECT_EQ(times(), (std::vector<int>{100, 101, 60, 102}));
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(working().time, 60);
    EXPECT_EQ(working().width(), 12);
    EXPECT_EQ(piece(), (game::CellPos{7, 7}));
    EXPECT_EQ(modified(), 1);
}

// Delete removes the current level, after a question if the option asks for one. The level behind
// it moves up to the same index; if the last one goes, the index steps back, here from 2 to 1.
TEST_F(EditorTest, DeleteAsksWhileWarnedAndKeepsThePieceOnTheGrid) {
    struct Case {
        const char* name;
        bool warn;
        int answer;
        int start;
        std::vector<int> times;
        int current;
        int questions;
    };
    for (const Case& c : {
             Case{"warned, OK", true, platform::kAnswerOk, 1, {100, 102}, 1, 1},
             Case{"warned, cancelled", true, 0, 1, {100, 101, 102}, 1, 1},
             Case{"not warned, last level", false, 0, 2, {100, 101}, 1, 0},
         }) {
        SCOPED_TRACE(c.name);
        numberedLevels(3);
        // The level to be deleted is 20 x 20 and its neighbours 12 x 12. The piece at (19, 19) is
        // therefore valid before the removal and would be off the board after it.
        entry(c.start).grid.assign(20, std::vector<game::CellCode>(20, game::EMPTY));
        setOption(game::kOptionWarnOnLevelRemove, c.warn);
        editLevel(c.start);
        program->levelData.piecePos = {19, 19};
        // The messages add up over the cases, so the questions of one case are the difference
        // between two counts.
        const int before = static_cast<int>(headless->messages().size());
        headless->queueAnswer(c.answer);
        press(platform::kKeyDelete);
        EXPECT_EQ(static_cast<int>(headless->messages().size()) - before, c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(headless->messages().back().text, program->texts[game::kTextRemoveWarning]);
            EXPECT_EQ(headless->messages().back().buttons, platform::MessageButtons::OkCancel);
        }
        EXPECT_EQ(times(), c.times);
        EXPECT_EQ(current(), c.current);
        // Two entries left means that one was removed. The cancelled case keeps three and must not
        // be marked.
        EXPECT_EQ(modified(), c.times.size() == 2 ? 1 : 0);
        EXPECT_TRUE(working().inside(piece()));
        command(kCommandEditorMode);
    }
}

// The key goes down and is never released, and a second passes, time enough for a held key to
// repeat. With five levels there would be more to delete, so a count of 4 shows that the question
// ended the repeat.
TEST_F(EditorTest, HeldKeyDoesNotRepeatAfterTheDeleteQuestion) {
    numberedLevels(5);
    openEditor();
    headless->queueAnswer(platform::kAnswerOk);
    platform->keyDown(platform::kKeyDelete, 0);
    runFor(1000);
    EXPECT_EQ(levelCount(), 4);
}

TEST_F(EditorTest, DraggingWithTheLeftButtonPaintsEveryCellPassedAndTheRightErases) {
    numberedLevels(1);
    openEditor();
    program->editor->currentBlock = 3;
    platform->mouseMove(cellX(2), cellY(5), 0);
    platform->mouseDown(platform::kMouseLeft, cellX(2), cellY(5), 0);
    // The moves are posted one after another without running the program in between. Painting has
    // to follow each event; looking only at the latest mouse position would leave gaps in the row.
    for (int x = 2; x <= 6; ++x) {
        platform->mouseMove(cellX(x), cellY(5), 0);
    }
    platform->mouseUp(platform::kMouseLeft, cellX(6), cellY(5), 0);
    runFor(40);
    for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(working().grid[x][5], x >= 2 && x <= 6 ? game::STEP3 : game::EMPTY) << x;
    }
    EXPECT_EQ(entry(0).grid, working().grid);
    EXPECT_EQ(modified(), 1);

    platform->mouseMove(cellX(3), cellY(5), 0);
    platform->mouseDown(platform::kMouseRight, cellX(3), cellY(5), 0);
    platform->mouseMove(cellX(4), cellY(5), 0);
    platform->mouseUp(platform::kMouseRight, cellX(4), cellY(5), 0);
    runFor(40);
    // The right button erases the two cells it passed, 3 and 4. Their neighbours 2 and 5 keep the
    // block, so the erasing neither starts early nor runs on.
    EXPECT_EQ(working().grid[2][5], game::STEP3);
    EXPECT_EQ(working().grid[3][5], game::EMPTY);
    EXPECT_EQ(working().grid[4][5], game::EMPTY);
    EXPECT_EQ(working().grid[5][5], game::STEP3);
}

// The current block is STEP1 and so is the cell: the grid stays equal, and the mark comes from the
// painting itself, not from comparing cells.
TEST_F(EditorTest, HoldingTheButtonOverTheSameBlockStillMarksTheSetChanged) {
    numberedLevels(1);
    openEditor();
    ASSERT_EQ(working().grid[0][0], game::STEP1);
    click(platform::kMouseLeft, cellX(0), cellY(0));
    EXPECT_EQ(working().grid[0][0], game::STEP1);
    EXPECT_EQ(modified(), 1);
}

// The palette is a row of six cells centred on the canvas, so its left edge is half the canvas
// width less three cell widths. Block n begins n - 1 cells from there.
TEST_F(EditorTest, PaletteClickChoosesTheBlockAndMiddleClickPicksFromTheBoard) {
    numberedLevels(1);
    entry(0).grid[6][6] = game::WORMHOLE;
    openEditor();
    const game::BoardGeometry& g = program->geometry;
    const int px = program->mainCanvas->width / 2 - (6 * g.cellWidth) / 2;
    const int py = program->mainCanvas->height - g.boardOriginY;
    for (int type = 1; type <= 6; ++type) {
        click(platform::kMouseLeft, px + (type - 1) * g.cellWidth + 3, py + 3);
        EXPECT_EQ(program->editor->currentBlock, type);
    }
    // Two pixels left of the first block is outside the palette, so the choice of 6 stands.
    click(platform::kMouseLeft, px - 2, py + 3);
    EXPECT_EQ(program->editor->currentBlock, 6);
    // A pixel on the border belongs to the block that begins there: two cell widths from the edge
    // is block 3. This also moves the choice away from 6, so that the middle click has something
    // to change.
    click(platform::kMouseLeft, px + 2 * g.cellWidth, py + 3);
    ASSERT_EQ(program->editor->currentBlock, 3);
    click(platform::kMouseMiddle, cellX(6), cellY(6));
    EXPECT_EQ(program->editor->currentBlock, 6);
    EXPECT_EQ(modified(), 0);
}

// Slot 3 is the current level, and slot s stands for the level s - 3 places on, wrapped. With
// three levels and index 0, slot 0 gives -3, which wraps to 0, and slot 5 gives 2. The right
// button swaps with that level instead of selecting it.
TEST_F(EditorTest, ListClicksSelectOrSwapTheLevelInTheClickedSlot) {
    struct Case {
        const char* name;
        int button;
        int start;
        int slot;
        std::vector<int> times;
        int current;
        int modified;
    };
    for (const Case& c : {
             Case{"left on the current slot", platform::kMouseLeft, 1, 3, {100, 101, 102}, 1, 0},
             Case{"left on slot 0 of three", platform::kMouseLeft, 0, 0, {100, 101, 102}, 0, 0},
             Case{"left on slot 5", platform::kMouseLeft, 0, 5, {100, 101, 102}, 2, 0},
             Case{"right on slot 4", platform::kMouseRight, 0, 4, {101, 100, 102}, 1, 1},
         }) {
        SCOPED_TRACE(c.name);
        numberedLevels(3);
        editLevel(c.start);
        const int lx = program->mainCanvas->width + 20 - program->geometry.boardOriginX;
        click(c.button, lx + 2, 50 + 50 * c.slot + 5);
        EXPECT_EQ(times(), c.times);
        EXPECT_EQ(current(), c.current);
        // After a swap the working level is still the one the case started on; after a selection
        // it is the one newly loaded.
        EXPECT_EQ(working().time, 100 + (c.button == platform::kMouseRight ? c.start : c.current));
        EXPECT_EQ(modified(), c.modified);
        command(kCommandEditorMode);
    }
}

// The mouse position decides what the wheel turns. Over the board the blocks wrap between 6 and 1;
// beside it the levels wrap between 0 and 2, and the current block keeps its value of 6.
TEST_F(EditorTest, TheWheelTurnsThroughTheBlocksOverTheBoardAndThroughTheLevelsBesideIt) {
    numberedLevels(3);
    openEditor();
    program->editor->currentBlock = 6;
    wheel(1, cellX(2), cellY(2));
    EXPECT_EQ(program->editor->currentBlock, 1);
    wheel(-1, cellX(2), cellY(2));
    EXPECT_EQ(program->editor->currentBlock, 6);
    // Right of the board: away from the user steps to the previous level, wrapping.
    const int right = program->geometry.boardOriginX + 12 * program->geometry.cellWidth + 5;
    wheel(1, right, cellY(2));
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(working().time, 102);
    wheel(-1, right, cellY(2));
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(program->editor->currentBlock, 6);
}

TEST_F(EditorTest, PathModeRaisesTheBlockUnderThePieceAfterEveryArrow) {
    numberedLevels(1);
    // numberedLevels puts a STEP1 in this cell; it is cleared so that the count of presses starts
    // from an empty one.
    entry(0).grid[0][0] = game::EMPTY;
    openEditor();
    press(platform::kKeyEnter);
    ASSERT_EQ(program->editorSession->pathModeOn(), 1);
    // At the edge the piece stays, and the block still rises: four presses make it SAFE.
    for (const game::CellCode expected :
         {game::STEP1, game::STEP2, game::STEP3, game::SAFE, game::SAFE}) {
        press(platform::kKeyLeft);
        EXPECT_EQ(working().grid[0][0], expected);
    }
    EXPECT_EQ(piece(), (game::CellPos{0, 0}));
    EXPECT_EQ(entry(0).grid[0][0], game::SAFE);
    EXPECT_EQ(modified(), 1);

    // A teleporter sends the piece to the target; a wormhole ends path mode.
    working().grid[1][0] = game::TELEPORTER;
    working().teleportTarget = {5, 5};
    working().grid[5][6] = game::WORMHOLE;
    press(platform::kKeyRight);
    EXPECT_EQ(piece(), (game::CellPos{5, 5}));
    // The teleporter's target cell is not raised on arrival: it was empty and stays so.
    EXPECT_EQ(working().grid[5][5], game::EMPTY);
    press(platform::kKeyDown);
    EXPECT_EQ(program->editorSession->pathModeOn(), 0);
    press(platform::kKeyDown);
    // Path mode is off after the wormhole, so this arrow moves the piece without leaving a block
    // behind.
    EXPECT_EQ(working().grid[5][7], game::EMPTY);
}

// Clear with yes removes just the cells equal to the current block, so STEP3 goes and STEP1 stays;
// with no it empties the board and sets the time back to 60. Fill with yes puts the current block
// in every cell, with no only in the empty ones. Cancel leaves cells, time and mark alone.
TEST_F(EditorTest, ClearAndFillAskYesNoOrCancel) {
    struct Case {
        const char* name;
        int tag;
        int answer;
        int text;
        // Cells (0, 0) STEP1, (1, 0) STEP3, (2, 0) EMPTY with the current block STEP3.
        std::vector<game::CellCode> cells;
        int time;
        int modified;
    };
    for (const Case& c : {
             Case{"clear, yes",
                  kCommandClearBlocks,
                  platform::kAnswerYes,
                  28,
                  {game::STEP1, game::EMPTY, game::EMPTY},
                  100,
                  1},
             Case{"clear, no",
                  kCommandClearBlocks,
                  platform::kAnswerNo,
                  28,
                  {game::EMPTY, game::EMPTY, game::EMPTY},
                  60,
                  1},
             Case{"clear, cancel",
                  kCommandClearBlocks,
                  platform::kAnswerCancel,
                  28,
                  {game::STEP1, game::STEP3, game::EMPTY},
                  100,
                  0},
             Case{"fill, yes",
                  kCommandFillBlocks,
                  platform::kAnswerYes,
                  27,
                  {game::STEP3, game::STEP3, game::STEP3},
                  100,
                  1},
             Case{"fill, no",
                  kCommandFillBlocks,
                  platform::kAnswerNo,
                  27,
                  {game::STEP1, game::STEP3, game::STEP3},
                  100,
                  1},
             Case{"fill, cancel",
                  kCommandFillBlocks,
                  platform::kAnswerCancel,
                  27,
                  {game::STEP1, game::STEP3, game::EMPTY},
                  100,
                  0},
         }) {
        SCOPED_TRACE(c.name);
        numberedLevels(1);
        entry(0).grid[1][0] = game::STEP3;
        openEditor();
        program->editor->currentBlock = 3;
        headless->queueAnswer(c.answer);
        command(c.tag);
        const auto& box = headless->messages().back();
        EXPECT_EQ(box.text, program->texts[c.text]);
        EXPECT_EQ(box.buttons, platform::MessageButtons::YesNoCancel);
        EXPECT_EQ(box.caption, kApplicationTitle);
        EXPECT_EQ((std::vector<game::CellCode>{working().grid[0][0], working().grid[1][0],
                                               working().grid[2][0]}),
                  c.cells);
        EXPECT_EQ(working().time, c.time);
        EXPECT_EQ(entry(0).grid, working().grid);
        // The count of blocks left has to be taken anew after the cells change, or it would still
        // describe the old board.
        EXPECT_EQ(working().blocksLeft, working().countBlocks(true));
        EXPECT_EQ(modified(), c.modified);
        command(kCommandEditorMode);
    }
}

// The first fill makes all cells SAFE, so the second finds no empty cell for its STEP1. It still
// goes through storing and marking: the answer no is not a cancel.
TEST_F(EditorTest, FillWithNoOnAFullGridStillStoresAndMarksTheSetChanged) {
    numberedLevels(1);
    openEditor();
    program->editor->currentBlock = 4;
    headless->queueAnswer(platform::kAnswerYes);
    command(kCommandFillBlocks);
    // Between the two fills, so that the mark at the end can come only from the second.
    program->editorSession->startNewSet(true);
    headless->queueAnswer(platform::kAnswerNo);
    program->editor->currentBlock = 1;
    command(kCommandFillBlocks);
    EXPECT_EQ(working().grid[3][3], game::SAFE);
    EXPECT_EQ(modified(), 1);
}

// The second level is 15 columns by 7 rows, unlike the default, so a generator that fell back to
// 12 x 12 or mixed up the sides would be caught.
TEST_F(EditorTest, RandomLevelKeepsTheSizeAndPutsThePieceOnItsStart) {
    numberedLevels(2);
    entry(1).grid.assign(15, std::vector<game::CellCode>(7, game::EMPTY));
    editLevel(1);
    command(kCommandRandomLevel);
    EXPECT_EQ(working().width(), 15);
    EXPECT_EQ(working().height(), 7);
    EXPECT_EQ(working().time, 60);
    EXPECT_EQ(piece(), working().start);
    EXPECT_EQ(working().at(working().start), game::SAFE);
    // Whether teleporters count as blocks is an option, and the stored count has to follow its
    // current setting.
    EXPECT_EQ(working().blocksLeft, working().countBlocks(option(game::kOptionTeleportersCount)));
    EXPECT_EQ(entry(1).grid, working().grid);
    EXPECT_EQ(modified(), 1);
}

TEST_F(EditorTest, ResetHighscoresAsksAndWritesNothingOnCancel) {
    numberedLevels(1);
    openEditor();
    program->highscores[0].name = "Tester";
    headless->queueAnswer(0);
    command(kCommandResetHighscores);
    EXPECT_EQ(headless->messages().back().text, program->texts[game::kTextResetHighscoresQuestion]);
    EXPECT_EQ(program->highscores[0].name, "Tester");
    headless->queueAnswer(platform::kAnswerOk);
    command(kCommandResetHighscores);
    EXPECT_NE(program->highscores[0].name, "Tester");
    // Highscores are not part of the editor's changes to the levels, so resetting them leaves the
    // mark clear.
    EXPECT_EQ(modified(), 0);
}

TEST_F(EditorTest, ResetHighscoresRewritesTheSetFileOnOkAndLeavesItOnCancel) {
    // Reads the set file whole and in binary, so that two calls can be compared byte for byte. The
    // program's path is first turned into one the system's streams can open.
    const auto fileBytes = [this] {
        std::ifstream in(platform::toSystemPath(program->levelSetPath), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    openEditor();
    program->highscores[0] = {4321, "Tester"};
    // The program tests start without a set file: write the current set as one.
    ASSERT_TRUE(files::saveLevelSetFile(program->levelSetPath, program->levelSetContext()));
    const std::string before = fileBytes();
    headless->queueAnswer(platform::kAnswerCancel);
    command(kCommandResetHighscores);
    EXPECT_EQ(fileBytes(), before);

    headless->queueAnswer(platform::kAnswerOk);
    command(kCommandResetHighscores);
    EXPECT_NE(fileBytes(), before);
    // The file is loaded into a table and level data of the test's own. Reading into the program's
    // would compare memory with itself and say nothing about the file.
    game::LevelData data;
    game::HighscoreTable table;
    int index = 0;
    ASSERT_TRUE(files::loadCurrentLevelSet(
        program->levelSetPath, files::LevelSetContext{data, table, index, *program->options}));
    EXPECT_EQ(table[0].name, program->highscores[0].name);
    EXPECT_NE(table[0].name, "Tester");
    // The levels of the file are as they were.
    EXPECT_EQ(data.levels.count(), program->levelData.levels.count());
}

// A clipboard level of another size: the board is laid out anew around it, the piece stands
// on its start, and the mouse paints the cells it points at.
TEST_F(EditorTest, PastingOrExchangingALevelOfAnotherSizeCentresTheBoardAnew) {
    openEditor();
    for (const int key : {'V', 'X'}) {
        SCOPED_TRACE(static_cast<char>(key));
        numberedLevels(2);
        program->gameState->levelIndex = 0;
        program->levelData.loadLevel(working(), entry(0));
        game::tlevel small;
        // The grid is a list of columns: this is 5 wide and 4 high. A narrower board that is
        // centred begins further right, which the comparison of the origins checks.
        small.grid.assign(5, std::vector<game::CellCode>(4, game::EMPTY));
        small.start = {3, 2};
        program->levelData.clipboardLevel = small;
        const int originBefore = program->geometry.boardOriginX;
        press(letterKey(static_cast<char>(key)), kModControl);
        ASSERT_EQ(working().width(), 5);
        EXPECT_GT(program->geometry.boardOriginX, originBefore);
        EXPECT_EQ(piece(), (game::CellPos{3, 2}));
        // cellX and cellY read the geometry as it is now, so the click meets the last cell, (4,
        // 3), only if drawing and mouse use the same new layout.
        click(platform::kMouseLeft, cellX(4), cellY(3));
        EXPECT_EQ(working().grid[4][3], game::STEP1);
        EXPECT_EQ(entry(0).grid[4][3], game::STEP1);
    }
}

// The imported set is in no level-set file yet: it stays marked until it is saved.
TEST_F(EditorTest, APodImportInTheEditorReplacesTheWorkingLevelAndMarksTheSetUnsaved) {
    numberedLevels(2);
    openEditor();
    // Gives the working level a cell that the import must overwrite; if the old working level
    // survived, this STEP3 would still be there.
    working().grid[0][0] = game::STEP3;
    program->editorSession->startNewSet(false);
    std::ofstream pod("levels/Four.pod", std::ios::binary);
    for (int line = 0; line < 20; ++line) {
        pod << "0101" << std::string(144, line == 0 ? '2' : '0') << "\r\n";
    }
    // Closed before the import, because until then part of the text may still be in the stream's
    // buffer and not in the file.
    pod.close();
    headless->queueFile("levels\\Four.pod");
    command(kCommandImportPod);
    EXPECT_EQ(program->state(), kStateEditor);
    EXPECT_EQ(modified(), 1);
    // The working level has to be loaded anew from the imported list. Otherwise the next store
    // would write the old level over the first imported one.
    EXPECT_EQ(working().grid, entry(0).grid);
    EXPECT_NE(working().grid[0][0], game::STEP3);
}

// The list's click area spans the "level list length" setting, not the thumbnails drawn:
// slot s selects the level s - 3 places from the current one, wrapping around the list.
TEST_F(EditorTest, TheLevelListLengthSetsTheListsClickArea) {
    constexpr int kListTop = 50;
    constexpr int kSlotHeight = 50;
    openEditor();
    for (const int length : {1, 3, 100}) {
        SCOPED_TRACE(length);
        numberedLevels(5);
        program->fileSettings.levelListLength = length;
        program->gameState->levelIndex = 0;
        program->levelData.loadLevel(working(), entry(0));
        frame();
        const int listX = program->mainCanvas->width + 20 - program->geometry.boardOriginX;
        // The last slot, or for the long list slot 9, past the five thumbnails drawn.
        const int slot = std::min(length - 1, 9);
        click(platform::kMouseLeft, listX + 1, kListTop + kSlotHeight * slot + 1);
        EXPECT_EQ(current(), support::wrapIndex(slot - 3, 5));
        if (length < 100) {
            // Just below the area nothing is selected.
            press(platform::kKeyHome);
            // The last slot ends two pixels per row of the level below its top. For length 3 and
            // 12 rows that is 50 + 24 + 100 = 174, the first pixel past the area. Home has put the
            // index at 0, so a wrong hit would show.
            const int below = kListTop + 2 * working().height() + kSlotHeight * (length - 1);
            click(platform::kMouseLeft, listX + 1, below);
            EXPECT_EQ(current(), 0);
        }
    }
}

TEST_F(EditorTest, EditorCommandsOutsideTheEditorDoNothing) {
    numberedLevels(1);
    command(kCommandNewGame);
    ASSERT_EQ(program->state(), kStatePlaying);
    // A copy, not a reference: it has to keep the cells as they were before the commands.
    const auto grid = working().grid;
    for (const int tag : {kCommandClearBlocks, kCommandFillBlocks, kCommandRandomLevel}) {
        command(tag);
    }
    EXPECT_EQ(working().grid, grid);
    // The commands are turned away before they ask, so no box is left waiting for an answer during
    // play.
    EXPECT_TRUE(headless->messages().empty());
}

TEST_F(EditorTest, TheMenuFollowsTheState) {
    numberedLevels(1);
    const auto state = [this](int tag) { return program->menuBar->itemState(tag); };
    EXPECT_EQ(state(kCommandEditorMode), 0);
    EXPECT_EQ(state(kCommandClearBlocks), support::kItemDisabled);
    openEditor();
    EXPECT_EQ(state(kCommandEditorMode), support::kItemChecked);
    // Walks the tags as numbers, so the editor's commands have to stay consecutive from the first
    // to the last of this range.
    for (int tag = kCommandClearBlocks; tag <= kCommandResetHighscores; ++tag) {
        EXPECT_EQ(state(tag), 0) << tag;
    }
    command(kCommandEditorMode);
    EXPECT_EQ(state(kCommandEditorMode), 0);
    EXPECT_EQ(state(kCommandRandomLevel), support::kItemDisabled);
}

TEST_F(EditorTest, EditingThenPlayingHandsTheEditedLevelToPlay) {
    numberedLevels(3);
    command(kCommandNewGame);
    program->gameState->levelIndex = 1;
    program->gameState->score = 300;
    openEditor();
    // From play, the editor opens the level being played.
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(program->gameState->score, 0);
    moveMouse(cellX(4), cellY(4));
    press(letterKey('X'));
    click(platform::kMouseLeft, cellX(4), cellY(4));
    // Moves the piece away from the start, so that finding it at (4, 4) in play shows that play
    // puts it on the edited start.
    program->levelData.piecePos = {9, 9};
    command(kCommandEditorMode);
    EXPECT_EQ(program->state(), kStatePlaying);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(piece(), (game::CellPos{4, 4}));
    EXPECT_EQ(entry(1).start, (game::CellPos{4, 4}));
    EXPECT_EQ(working().grid[4][4], game::STEP1);

    // From the title the editor opens level 1; the title's right click opens it too.
    command(kCommandNewGame);
    ASSERT_EQ(program->state(), kStateTitle);
    click(platform::kMouseRight, 400, 300);
    EXPECT_EQ(program->state(), kStateEditor);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(working().time, 100);
}

// Level 0 is copied and exchanged with level 1: entry 1 then has time 100 and the clipboard 101.
// Pasting that over level 0 gives the list {101, 100}. With Ctrl, X exchanges; without it, X sets
// the start.
TEST_F(EditorTest, ClipboardCopyPasteAndExchange) {
    numberedLevels(2);
    openEditor();
    press(letterKey('C'), kModControl);
    EXPECT_EQ(program->levelData.clipboardLevel.time, 100);
    press(platform::kKeyPageDown);
    ASSERT_EQ(current(), 1);
    program->levelData.piecePos = {8, 8};
    press(letterKey('X'), kModControl);
    EXPECT_EQ(working().time, 100);
    EXPECT_EQ(entry(1).time, 100);
    EXPECT_EQ(program->levelData.clipboardLevel.time, 101);
    EXPECT_EQ(piece(), working().start);
    EXPECT_EQ(modified(), 1);
    // Clears the mark set by the exchange, so that the last check is about the paste.
    program->editorSession->startNewSet(true);
    press(platform::kKeyHome);
    press(letterKey('V'), kModControl);
    EXPECT_EQ(times(), (std::vector<int>{101, 100}));
    EXPECT_EQ(modified(), 1);
}

TEST_F(EditorTest, ReplacingTheLevelByASmallerOneKeepsThePieceOnTheGrid) {
    numberedLevels(2);
    entry(1).grid.assign(3, std::vector<game::CellCode>(2, game::EMPTY));
    openEditor();
    program->levelData.piecePos = {11, 11};
    const int lx = program->mainCanvas->width + 20 - program->geometry.boardOriginX;
    // Slot 4 is one place after the current level, so this selects the 3 x 2 level while the piece
    // still stands at (11, 11).
    click(platform::kMouseLeft, lx + 2, 50 + 50 * 4 + 5);
    ASSERT_EQ(current(), 1);
    EXPECT_TRUE(working().inside(piece()));
    // Path mode raises the block under the piece. With a piece left outside the small grid, these
    // arrows would reach for a cell that does not exist.
    press(platform::kKeyEnter);
    press(platform::kKeyUp);
    press(platform::kKeyRight);
    EXPECT_TRUE(working().inside(piece()));
}

// Saves a painted cell and a width of 13, undoes both in the editor, and loads the file again.
TEST_F(EditorTest, ALevelEditedAndSavedWithF5ComesBackWithF8) {
    numberedLevels(2);
    openEditor();
    program->editor->currentBlock = 4;
    click(platform::kMouseLeft, cellX(3), cellY(3));
    press(platform::kKeyRight, kModAlt);
    headless->queueFile("levels\\Mine");
    press(platform::functionKey(5));
    EXPECT_EQ(modified(), 0);
    // The name was given without an ending, and saving adds it. The set's path becomes the new
    // file.
    EXPECT_EQ(program->levelSetPath, "levels\\Mine.lvl");

    click(platform::kMouseRight, cellX(3), cellY(3));
    press(platform::kKeyLeft, kModAlt);
    // Makes sure that the erasing reached the list before the load, so that the SAFE cell found
    // afterwards can come only from the file.
    ASSERT_EQ(entry(0).grid[3][3], game::EMPTY);
    headless->queueFile("levels\\Mine.lvl");
    press(platform::functionKey(8));
    EXPECT_EQ(program->state(), kStateEditor);
    EXPECT_EQ(levelCount(), 2);
    EXPECT_EQ(entry(0).grid[3][3], game::SAFE);
    EXPECT_EQ(entry(0).width(), 13);
    EXPECT_EQ(working().grid[3][3], game::SAFE);
    EXPECT_EQ(modified(), 0);
}

} // namespace
} // namespace shell
