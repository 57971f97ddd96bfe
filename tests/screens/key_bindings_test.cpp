// The key-binding screen on the whole program: Ctrl + K, four keys, and play with the new keys.
#include "game/cell_codes.h"
#include "game/command_tags.h"
#include "game/game_state.h"
#include "platform/graphics/graphics.h"
#include "platform/key_codes.h"
#include "shell/program_fixture.h"

#include <string>
#include <vector>

namespace shell {
namespace {

using platform::letterKey;

// Runs the key-binding screen inside the whole program by sending key presses and reading both the
// screen's state and the program's movement keys. Keys are named in the order left, right, up,
// down and collected in the screen. They reach program->movementKeys together, with the fourth;
// leaving earlier drops them. The drawing test counts lit pixels, for which setup empties the sky.
class KeyBindingsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program->startUp());
        // A still, empty sky, so every pixel comes from the screen under test.
        program->viewSettings.moon = 0;
        program->backdrop->createStars(0);
        runFor(50);
    }

    void openScreen() {
        press(letterKey('K'), platform::kModControl);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_EQ(program->state(), kStateKeyBindings);
    }

    // Pixels that are not black in a rectangle of the last frame.
    int inkIn(int x, int y, int width, int height) {
        const platform::Image& image = frame();
        int ink = 0;
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) {
                // The mask takes the alpha byte away; otherwise opaque black would count as ink.
                ink += (image.pixel(column, row) & 0xFFFFFFu) != 0 ? 1 : 0;
            }
        }
        return ink;
    }

    const screens::KeyBindingsScreen& screen() const { return *program->keyBindings; }
};

// The keys to press in order and the four codes that must be bound afterwards. More than four may
// be pressed, since keys without a name do not count.
struct Assignment {
    const char* name;
    std::vector<int> pressed;
    game::MovementKeys bound;
};

class KeyAssignment : public KeyBindingsTest, public testing::WithParamInterface<Assignment> {};

TEST_P(KeyAssignment, TheFourthNamedKeyBindsAllFour) {
    openScreen();
    for (const int key : GetParam().pressed) {
        press(key);
    }
    EXPECT_EQ(program->movementKeys, GetParam().bound);
    EXPECT_EQ(screen().assignedCount, 4);
    // Binding the fourth key does not close the screen.
    EXPECT_EQ(program->state(), kStateKeyBindings);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAssignment,
    testing::Values(Assignment{"WasdLetters", {'A', 'D', 'W', 'S'}, {65, 68, 87, 83}},
                    Assignment{"OneLetterForAll", {'K', 'K', 'K', 'K'}, {75, 75, 75, 75}},
                    Assignment{"ArrowsAndKeypad",
                               {platform::kKeyNumpad0 + 4, platform::kKeyNumpad0 + 6,
                                platform::kKeyUp, platform::kKeyNumpad0 + 2},
                               {100, 102, 38, 98}},
                    // Tab, Caps Lock, a digit of the main keyboard, space, Enter and Shift have
                    // no name.
                    Assignment{"KeysWithoutANameIgnored",
                               {platform::kKeyTab, 'J', platform::kKeyCapsLock, '1', 'L',
                                platform::kKeySpace, platform::kKeyEnter, platform::kKeyShift, 'I',
                                'K'},
                               {74, 76, 73, 75}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyBindingsTest, LeavingAfterTwoKeysKeepsTheOldKeysAndComingBackStartsOver) {
    openScreen();
    press('A');
    press('D');
    EXPECT_EQ(screen().assignedCount, 2);
    press(platform::functionKey(3)); // the highscore table
    ASSERT_EQ(program->state(), kStateHighscores);
    EXPECT_EQ(program->movementKeys, game::kDefaultMovementKeys);
    openScreen();
    EXPECT_EQ(screen().assignedCount, 0);
    // The A and D pressed before are gone from the screen as well, not only missing from the
    // program.
    EXPECT_EQ(screen().pendingKeys, game::kDefaultMovementKeys);
}

TEST_F(KeyBindingsTest, AHeldKeyNamesOneDirectionOnly) {
    openScreen();
    // A held key: its repetitions arrive as further key-downs before its one key-up.
    platform->keyDown('A', 0);
    runFor(20);
    platform->keyDown('A', 0);
    runFor(20);
    platform->keyDown('A', 0);
    runFor(20);
    platform->keyUp('A', 0);
    runFor(20);
    // Three key-downs without a key-up between them count as one key; otherwise A would have taken
    // right and up too.
    EXPECT_EQ(screen().assignedCount, 1);
    press('D');
    press('W');
    press('S');
    EXPECT_EQ(program->movementKeys, (game::MovementKeys{'A', 'D', 'W', 'S'}));
}

TEST_F(KeyBindingsTest, ALanguageSwitchRenamesTheKeysAndKeepsThoseAlreadyPressed) {
    openScreen();
    press('A');
    press(platform::kKeyNumpad0 + 6);
    // Measured with the German labels, to compare after the switch.
    const int labelWidth = screen().labelWidth;
    EXPECT_EQ(screen().actionLabels[1], "Rechts:");
    command(257); // English
    EXPECT_EQ(screen().actionLabels[1], "Right:");
    EXPECT_EQ(screen().keyNames[platform::kKeyUp], "Arrow (Up)");
    EXPECT_EQ(screen().keyNames[platform::kKeyNumpad0], "Keypad 0");
    // The column is measured again for the shorter English labels, so a width kept from before
    // would fail here.
    EXPECT_LT(screen().labelWidth, labelWidth);
    press('W');
    press('S');
    // The A and the keypad 6 (102) from before the switch are still in their places.
    EXPECT_EQ(program->movementKeys, (game::MovementKeys{'A', 102, 'W', 'S'}));
}

TEST_F(KeyBindingsTest, ThePromptStandsInTheRowOfTheNextAction) {
    openScreen();
    press('A');
    press('D');
    const int lineHeight = program->font.lineHeight;
    // The third column starts after the labels, a gap of 10 and the widest space for key names.
    const int pendingX = screen().labelWidth + 10 + screen().keyNameWidth;
    // Labels and current keys in all four rows; new keys and the prompt in rows 0 to 2 only.
    for (int row = 0; row < 4; ++row) {
        const int y = 200 + row * lineHeight;
        EXPECT_GT(inkIn(10, y, screen().labelWidth - 10, lineHeight), 0) << row;
        EXPECT_GT(inkIn(screen().labelWidth + 10, y, screen().keyNameWidth, lineHeight), 0) << row;
        // Two keys are named, so rows 0 and 1 show them, row 2 shows the prompt and row 3 must be
        // empty.
        EXPECT_EQ(inkIn(pendingX, y, 200, lineHeight) > 0, row < 3) << row;
    }
    press('W');
    press('S');
    // With all four bound nothing is pending any more, so the whole third column is blank.
    EXPECT_EQ(inkIn(pendingX, 200, 200, 4 * lineHeight), 0);
}

TEST_F(KeyBindingsTest, PlayMovesWithTheNewKeysOnlyAndSpaceStartsTheGame) {
    game::tlevel level;
    // The same cell everywhere, with the start well away from the edges, so there is room to move
    // in each direction.
    level.grid.assign(12, std::vector<game::CellCode>(12, game::STEP3));
    level.start = {5, 5};
    program->levelData.levels.replace({level});
    openScreen();
    for (const int key : {'A', 'D', 'W', 'S'}) {
        press(key);
    }
    press(platform::kKeySpace);
    ASSERT_EQ(program->state(), kStatePlaying);
    const game::CellPos start = program->levelData.piecePos;
    ASSERT_EQ(start, (game::CellPos{5, 5}));
    press(platform::kKeyRight);
    press(platform::kKeyDown);
    // The arrow keys are not among the four just bound, so the piece must stay where it is.
    EXPECT_EQ(program->levelData.piecePos, start);
    press('D');
    press('S');
    // The piece goes round a small square: right and down lead to (6, 6), left and up back to (5,
    // 5), so each new key is seen to work.
    EXPECT_EQ(program->levelData.piecePos, (game::CellPos{6, 6}));
    press('A');
    press('W');
    EXPECT_EQ(program->levelData.piecePos, start);
}

} // namespace
} // namespace shell
