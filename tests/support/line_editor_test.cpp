// Tests of the one-line editor used for highscore names.
#include "support/line_editor.h"

#include "input_harness.h"
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace support {
namespace {

using platform::kEventKeyChar;
using platform::kEventKeyDown;

class LineEditorTest : public testing::Test {
  protected:
    LineEditorTest() { editor.setMaxLength(16); }

    // Starts editing a new text the way the highscore screen hands one over.
    void start(const std::string& s, int cursor) {
        text = s;
        editor.cursor = cursor;
        // With edited at 0 the text counts as untouched, so the next typed character replaces it
        // instead of being inserted.
        editor.edited = 0;
    }
    // Sends one key-down event and returns what the editor answers: 1 for Enter, -1 for Escape and
    // 0 while editing goes on.
    int press(int key) {
        harness.take(kEventKeyDown, key);
        return editor.editKey(text, harness.input);
    }
    // Characters arrive as events of their own, apart from key-downs, so typing a letter in these
    // tests takes no call of press().
    int type(int code) {
        harness.take(kEventKeyChar, code);
        return editor.editKey(text, harness.input);
    }
    void typeAll(const std::string& s) {
        for (const char c : s) {
            // Where char is signed, a byte above 127 would otherwise be passed on as a negative
            // code.
            type(static_cast<unsigned char>(c));
        }
    }

    test::InputHarness harness;
    LineEditor editor;
    std::string text;
};

TEST_F(LineEditorTest, EnterAndEscapeFinish) {
    start("Name", 4);
    EXPECT_EQ(press(platform::kKeyEnter), 1);
    EXPECT_EQ(press(platform::kKeyEscape), -1);
    EXPECT_EQ(press(platform::kKeyLeft), 0);
    EXPECT_EQ(type('a'), 0);
}

TEST_F(LineEditorTest, FirstCharacterReplacesAnUntouchedText) {
    start("Player", 6);
    // The "A" replaces "Player" and sets edited, so the two letters after it are inserted behind
    // it and the cursor ends at 3.
    typeAll("Ann");
    EXPECT_EQ(text, "Ann");
    EXPECT_EQ(editor.cursor, 3);
    EXPECT_EQ(editor.edited, 1);
}

TEST_F(LineEditorTest, TypingAfterAMoveInsertsAtTheCursor) {
    start("Player", 6);
    // A cursor key also sets edited, which keeps "Player" in place when the first character
    // follows.
    press(platform::kKeyHome);
    typeAll("My ");
    EXPECT_EQ(text, "My Player");
    EXPECT_EQ(editor.cursor, 3);
}

// One key applied to "abc". The expected edited flag matters as much as the text, because it
// decides whether the next typed character inserts or replaces.
struct KeyCase {
    const char* name;
    int key;
    int cursorBefore;
    const char* textAfter;
    int cursorAfter;
    int editedAfter;
};

class LineEditorKeyTest : public LineEditorTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(LineEditorKeyTest, AppliesTheKey) {
    const KeyCase& c = GetParam();
    // Each case starts with edited at 0, so a 1 afterwards was set by the key itself.
    start("abc", c.cursorBefore);
    press(c.key);
    EXPECT_EQ(text, c.textAfter);
    EXPECT_EQ(editor.cursor, c.cursorAfter);
    EXPECT_EQ(editor.edited, c.editedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorKeyTest,
    testing::Values(
        KeyCase{"HomeGoesToTheStart", platform::kKeyHome, 2, "abc", 0, 1},
        KeyCase{"EndGoesToTheEnd", platform::kKeyEnd, 1, "abc", 3, 1},
        KeyCase{"LeftMovesBack", platform::kKeyLeft, 2, "abc", 1, 1},
        KeyCase{"LeftStopsAtTheStart", platform::kKeyLeft, 0, "abc", 0, 1},
        KeyCase{"RightMovesOn", platform::kKeyRight, 1, "abc", 2, 1},
        KeyCase{"RightStopsAtTheEnd", platform::kKeyRight, 3, "abc", 3, 1},
        KeyCase{"DeleteRemovesAtTheCursor", platform::kKeyDelete, 1, "ac", 1, 1},
        KeyCase{"DeleteAtTheEndRemovesNothing", platform::kKeyDelete, 3, "abc", 3, 1},
        KeyCase{"BackspaceRemovesBeforeTheCursor", platform::kKeyBackspace, 2, "ac", 1, 1},
        // Nothing removed: the first typed character still replaces the text.
        KeyCase{"BackspaceAtTheStartChangesNothing", platform::kKeyBackspace, 0, "abc", 0, 0},
        KeyCase{"OtherKeysDoNothing", platform::kKeyUp, 1, "abc", 1, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(LineEditorTest, AFullTextIgnoresTypingButStillEdits) {
    const std::string full = "ABCDEFGHIJKLMNOP";
    start(full, 16);
    // The length limit wins over the replacement of an untouched text: at 16 characters the "x" is
    // dropped, the old text stays and edited remains 0.
    type('x');
    EXPECT_EQ(text, full);
    EXPECT_EQ(editor.edited, 0);

    press(platform::kKeyLeft);
    EXPECT_EQ(editor.cursor, 15);
    type('x');
    EXPECT_EQ(text, full);
    // The cursor stands at 15, before the "P", so Backspace removes the "O" and moves to 14. That
    // leaves room for one character, and the "x" goes in at 14 and puts the cursor back at 15.
    press(platform::kKeyBackspace);
    EXPECT_EQ(text, "ABCDEFGHIJKLMNP");
    type('x');
    EXPECT_EQ(text, "ABCDEFGHIJKLMNxP");
    EXPECT_EQ(editor.cursor, 15);
}

TEST_F(LineEditorTest, OnlyStorableCharactersAreInserted) {
    start("", 0);
    // 31 and 9 lie below the space character, while 256 and 0x20AC do not fit into one byte. All
    // four are ignored; the accepted codes tried below include both ends, 32 and 255.
    for (const int code : {31, 256, 0x20AC, 9}) {
        type(code);
    }
    EXPECT_EQ(text, "");
    type(' ');
    type(0xE9);
    type(255);
    EXPECT_EQ(text, " \xE9\xFF");
}

TEST_F(LineEditorTest, SetMaxLengthPullsTheCursorBack) {
    start("abcdef", 6);
    // The cursor is clamped from 6 to the new limit of 4. Raising the limit later does not bring
    // the old position back.
    editor.setMaxLength(4);
    EXPECT_EQ(editor.maxLength, 4);
    EXPECT_EQ(editor.cursor, 4);
    editor.setMaxLength(10);
    EXPECT_EQ(editor.cursor, 4);
}

} // namespace
} // namespace support
