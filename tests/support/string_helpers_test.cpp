// Tests of the single-character and substring tools.
#include "common/case_names.h"
#include "support/string_helpers.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(CutAtFirst, KeepsThePartBeforeTheFirstMatch) {
    EXPECT_EQ(cutAtFirst("Fast Stepper", " "), "Fast");
    // Without a match the whole text is returned.
    EXPECT_EQ(cutAtFirst("Plim", " "), "Plim");
    EXPECT_EQ(cutAtFirst("a=b=c", "="), "a");
}

TEST(CutAtFirst, ReadsSpacesPastTheEnd) {
    // "c" at the end continues with "c " once the missing character counts as a space.
    EXPECT_EQ(cutAtFirst("abc", "c "), "ab");
    // The "c" at the end is followed by an assumed space, not by "d", so nothing matches and the
    // text stays whole.
    EXPECT_EQ(cutAtFirst("abc", "cd"), "abc");
    EXPECT_EQ(cutAtFirst("", " "), "");
}

TEST(Trim, RemovesOnlyTheGivenCharacterAtTheEnds) {
    EXPECT_EQ(trimChar("  word  ", ' '), "word");
    // When nothing but the given character is there, both ends meet and the result is empty.
    EXPECT_EQ(trimChar("    ", ' '), "");
    EXPECT_EQ(trimChar(" a b ", ' '), "a b");
    EXPECT_EQ(trimLeftChar("\\\\a\\", '\\'), "a\\");
    EXPECT_EQ(trimRightChar("\\\\a\\\\", '\\'), "\\\\a");
    EXPECT_EQ(trimRightChar("", '\\'), "");
}

TEST(ReplaceChar, TurnsSlashesIntoBackslashes) {
    EXPECT_EQ(replaceChar("levels/sub/Default.lvl", '/', '\\'), "levels\\sub\\Default.lvl");
}

TEST(ReplaceChar, HandlesCodesAbove127) {
    // The literal is split because a hex escape takes in all hex digits that follow, and "b" is
    // one. The character 0xE9 is negative where char is signed, so the comparison must treat both
    // sides alike.
    EXPECT_EQ(replaceChar("a\xE9"
                          "b\xE9",
                          '\xE9', 'e'),
              "aebe");
}

// The text s, the part t to look for, its replacement r and the result.
struct ReplaceAllCase {
    const char* s;
    const char* t;
    const char* r;
    const char* expected;
};

class ReplaceAllTest : public testing::TestWithParam<ReplaceAllCase> {};

TEST_P(ReplaceAllTest, ScansFromTheRight) {
    const ReplaceAllCase& c = GetParam();
    EXPECT_EQ(replaceAll(c.s, c.t, c.r), c.expected);
}

// An empty or overlong search text changes nothing. In "aaa" each "a" becomes "bb" once, giving
// six letters. In "aab" the match at index 1 leaves "ab", which then matches at index 0 and leaves
// "b".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    testing::Values(ReplaceAllCase{"~n~n", "~n", "\n", "\n\n"},
                    ReplaceAllCase{"Line one~nLine two", "~n", "\n", "Line one\nLine two"},
                    ReplaceAllCase{"abc", "", "x", "abc"},
                    ReplaceAllCase{"abc", "abcd", "x", "abc"},
                    ReplaceAllCase{"aaa", "a", "bb", "bbbbbb"},
                    // The right-hand replacement completes a new "ab" on its left.
                    ReplaceAllCase{"aab", "ab", "b", "b"}, ReplaceAllCase{"xyz", "y", "", "xz"}),
    [](const testing::TestParamInfo<ReplaceAllCase>& info) {
        const ReplaceAllCase& c = info.param;
        // All three inputs go into the name, because GoogleTest needs unique names and "abc" is
        // used as the text more than once.
        return test_names::identifier(c.s) + "_" + test_names::identifier(c.t) + "_" +
               test_names::identifier(c.r);
    });

struct PadCase {
    const char* s;
    int width;
    const char* expected;
};

class PadLeftTest : public testing::TestWithParam<PadCase> {};

TEST_P(PadLeftTest, FillsUpToTheWidth) {
    // The width is a minimum: "5" is filled to "05" for width 2, while "123" is longer and comes
    // back uncut.
    EXPECT_EQ(padLeft(GetParam().s, "0", GetParam().width), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PadLeftTest,
                         testing::Values(PadCase{"5", 2, "05"}, PadCase{"123", 2, "123"},
                                         PadCase{"12", 2, "12"}, PadCase{"", 3, "000"},
                                         PadCase{"7", 8, "00000007"}, PadCase{"7", 0, "7"}),
                         [](const testing::TestParamInfo<PadCase>& info) {
                             // The width is part of the name because "7" appears with two widths.
                             return test_names::identifier(info.param.s) + "Width" +
                                    std::to_string(info.param.width);
                         });

TEST(RepeatString, BuildsExactlyTheCount) {
    EXPECT_EQ(repeatString("_", 0), "");
    // A negative count is treated like zero instead of being converted to a huge unsigned length.
    EXPECT_EQ(repeatString("_", -3), "");
    // Counts on both sides of the doubling steps.
    for (int n = 1; n <= 70; ++n) {
        // Running to 70 passes each power of two up to 64, with the counts next to it. The count
        // is printed on failure, as the loop gives no other hint which one went wrong.
        EXPECT_EQ(repeatString("_", n), std::string(static_cast<std::size_t>(n), '_')) << n;
    }
}

} // namespace
} // namespace support
