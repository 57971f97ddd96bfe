// The settings file: keys, integer and float syntax, comments, repeats, stars and the template.
#include "common/case_names.h"
#include "files/settings_reader.h"

#include "files_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>

namespace files_test {
namespace {

// Feeds settings text to the reader and compares the resulting fields with expected values or with
// those of an untouched Settings object. Two number parsers are tested directly first, then whole
// lines, where a key selects the field and a range decides between the value and the default. This
// helper starts from a fresh Settings for each text, so nothing carries over between calls. The
// last tests go through readSettingsFile, for a missing file and for the template delivered with
// the game.
files::Settings settingsOf(const std::string& text) {
    platform::MemoryStream in(text);
    files::Settings settings;
    files::readSettings(in, settings);
    return settings;
}

struct IntCase {
    const char* text;
    int value;
};

class SettingInt : public testing::TestWithParam<IntCase> {};

TEST_P(SettingInt, ReadsUpToTheFirstCharacterThatDoesNotFit) {
    EXPECT_EQ(files::parseSettingInt(GetParam().text), GetParam().value) << GetParam().text;
}

// A sign comes first, then "$" for hexadecimal or "%" for binary: "$1F4" is 256 + 240 + 4 = 500,
// and "%1012" stops at the 2 and gives 5. A blank after the sign ends the number, so "- 5" is 0.
// "$FFFFFFFF" fills all 32 bits and comes out as -1. Text with no usable digits gives 0 instead of
// an error.
INSTANTIATE_TEST_SUITE_P(Syntax, SettingInt,
                         testing::Values(IntCase{"7", 7}, IntCase{"  \t42", 42},
                                         IntCase{"+12abc", 12}, IntCase{"-300", -300},
                                         IntCase{"$1F4", 500}, IntCase{"$ff", 255},
                                         IntCase{"-$10", -16}, IntCase{"%101", 5},
                                         IntCase{"%1012", 5}, IntCase{"12.5", 12},
                                         IntCase{"abc", 0}, IntCase{"", 0}, IntCase{"$", 0},
                                         IntCase{"- 5", 0}, IntCase{"$FFFFFFFF", -1}),
                         [](const testing::TestParamInfo<IntCase>& info) {
                             // GoogleTest needs a unique name without special characters for each
                             // case. The prefix keeps the name from being empty for the empty
                             // text.
                             return "Text" + test_names::identifier(info.param.text);
                         });

struct FloatCase {
    const char* text;
    float value;
};

class SettingFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(SettingFloat, ReadsADecimalNumberWithFractionAndExponent) {
    // Compared with a small tolerance, because digits and exponent are combined by calculation and
    // "1.5e-1" may miss 0.15f by the last bit.
    EXPECT_FLOAT_EQ(files::parseSettingFloat(GetParam().text), GetParam().value) << GetParam().text;
}

// An exponent without digits is dropped and the number before it kept, so "1e" is 1 and "2e+" is
// 2. A comma ends the number, which makes "0,5" zero, and the "$" of the integer syntax is not
// understood here.
INSTANTIATE_TEST_SUITE_P(Syntax, SettingFloat,
                         testing::Values(FloatCase{"0.05", 0.05f}, FloatCase{" 1", 1.0f},
                                         FloatCase{"-.5", -0.5f}, FloatCase{"+2.", 2.0f},
                                         FloatCase{"1.5e-1", 0.15f}, FloatCase{"3E2x", 300.0f},
                                         FloatCase{"1e", 1.0f}, FloatCase{"2e+", 2.0f},
                                         FloatCase{"0,5", 0.0f}, FloatCase{".", 0.0f},
                                         FloatCase{"abc", 0.0f}, FloatCase{"$10", 0.0f}),
                         [](const testing::TestParamInfo<FloatCase>& info) {
                             return "Text" + test_names::identifier(info.param.text);
                         });

TEST(SettingsReader, OnlyLivesGivesFiveLivesAndNoStars) {
    const files::Settings settings = settingsOf("lives=5\n");
    EXPECT_EQ(settings.play.lives, 5);
    // Reading a text without a "stars" line sets the stars to 0. Other fields keep their defaults,
    // as the 10 points per block show.
    EXPECT_EQ(settings.stars, 0);
    EXPECT_EQ(settings.play.scorePerBlock, 10);
}

TEST(SettingsReader, KeyIsLowerCasedWithoutLeadingSpacesButKeepsTrailingOnes) {
    EXPECT_EQ(settingsOf("  Lives=  7").play.lives, 7);
    // With a blank before the equals sign the key is "lives " and matches nothing, so the default
    // of 3 lives remains. Blanks in front of the value do no harm.
    EXPECT_EQ(settingsOf("  Lives =  7").play.lives, 3);
    EXPECT_EQ(settingsOf("LIVES=4").play.lives, 4);
}

TEST(SettingsReader, ExamplesOfTheValueSyntax) {
    const files::Settings settings = settingsOf("score per second=12.5\r\n"
                                                "delay=$1F4\r\n"
                                                "rate=fast\r\n");
    // The field is a float, but its value is read with the integer syntax, so the fraction of 12.5
    // is cut off.
    EXPECT_FLOAT_EQ(settings.play.scorePerSecond, 12.0f);
    EXPECT_EQ(settings.repeatDelay, 500);
    // Letters read as 0, which no key repeat can run with: the default stays.
    EXPECT_EQ(settings.repeatRate, 50);
}

// One key with the edges of its range. The values are texts because they go into a settings line
// as they stand, and the reader function turns fields of different types into a double for one
// common comparison.
struct RangeCase {
    const char* key;
    // The lowest and highest value taken, and one outside on either side.
    const char* low;
    const char* high;
    const char* below;
    const char* above;
    std::function<double(const files::Settings&)> read;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.key;
}

class SettingRange : public testing::TestWithParam<RangeCase> {};

TEST_P(SettingRange, TakesItsBoundsAndGivesTheDefaultOutsideThem) {
    const RangeCase& c = GetParam();
    // Puts the lowest allowed value on a line before the one under test. If a refused line were
    // merely skipped, that earlier value would remain and the comparison with the default would
    // fail wherever the two differ.
    const auto valueOf = [&c](const char* value) {
        // An earlier line in range does not survive a later one out of range.
        return c.read(settingsOf(std::string(c.key) + "=" + c.low + "\n" + c.key + "=" + value));
    };
    files::Settings defaults;
    // The stars a file without a "stars" line leaves do not count as its default.
    defaults.stars = files::Settings::kStartStars;
    // The float parser can serve for integer keys too, because the bounds in the table are plain
    // decimal numbers. Hexadecimal appears just among the values outside, which are not parsed
    // here.
    EXPECT_DOUBLE_EQ(valueOf(c.low), files::parseSettingFloat(c.low));
    EXPECT_DOUBLE_EQ(valueOf(c.high), files::parseSettingFloat(c.high));
    // A value out of range is not moved to the nearest bound: 1001 lives give the default, not
    // 1000.
    EXPECT_DOUBLE_EQ(valueOf(c.below), c.read(defaults));
    EXPECT_DOUBLE_EQ(valueOf(c.above), c.read(defaults));
}

// Delay, rate and level list length start at 1, so for them 0 is already outside. An unset volume
// is read as -1, which no accepted volume can equal, so falling back to "unset" can be told from a
// volume of 0. A key with a new range needs its row here.
INSTANTIATE_TEST_SUITE_P(
    EveryBoundedKey, SettingRange,
    testing::Values(
        RangeCase{"stars", "0", "10000", "-1", "2000000000", [](auto& s) { return s.stars; }},
        RangeCase{"star min speed", "0", "100", "-0.5", "100.5",
                  [](auto& s) { return s.starMinSpeed; }},
        RangeCase{"star max speed", "0", "100", "-1", "1e9",
                  [](auto& s) { return s.starMaxSpeed; }},
        RangeCase{"lives", "0", "1000", "-1", "1001", [](auto& s) { return s.play.lives; }},
        RangeCase{"wormhole possibility", "0", "1000000", "-1", "1000001",
                  [](auto& s) { return s.play.wormholePossibility; }},
        RangeCase{"wormhole stay", "0", "3600", "-5", "3601",
                  [](auto& s) { return s.play.wormholeStay; }},
        RangeCase{"volume", "0", "1", "-0.1", "1.5",
                  [](auto& s) { return s.volume.value_or(-1.0f); }},
        RangeCase{"delay", "1", "10000", "0", "10001", [](auto& s) { return s.repeatDelay; }},
        RangeCase{"rate", "1", "10000", "-50", "$7FFFFFFF", [](auto& s) { return s.repeatRate; }},
        RangeCase{"score per second", "0", "100000", "-10", "100001",
                  [](auto& s) { return s.play.scorePerSecond; }},
        RangeCase{"score per block", "0", "100000", "-10", "100001",
                  [](auto& s) { return s.play.scorePerBlock; }},
        RangeCase{"level list length", "1", "100", "0", "101",
                  [](auto& s) { return s.levelListLength; }}),
    [](const auto& info) {
        std::string name;
        // Keys contain blanks, which test names may not, so "star min speed" becomes
        // "starminspeed".
        for (const char c : std::string(info.param.key)) {
            if (c != ' ') {
                name += c;
            }
        }
        return name;
    });

TEST(SettingsReader, LaterLinesWinAndUnknownOrBrokenLinesAreSkipped) {
    const files::Settings settings = settingsOf("stars=100\n"
                                                "; stars=999\n"
                                                "   ;stars=998\n"
                                                "\n"
                                                "stars 500\n"
                                                "planets=4\n"
                                                "stars=300\n");
    // The first and last lines are the two that take effect, and the later one wins. The others
    // fail for different reasons: a semicolon in front, even after blanks, no equals sign, or an
    // unknown key.
    EXPECT_EQ(settings.stars, 300);
}

TEST(SettingsReader, ValueMayHoldAnotherEqualsSign) {
    // The line is split at its first equals sign, so the value is "=1". That does not begin with a
    // number and reads as 0, while "0=1" stops after its 0.
    EXPECT_EQ(settingsOf("moon==1").moon, 0);
    EXPECT_EQ(settingsOf("moon=0=1").moon, 0);
}

TEST(SettingsReader, NulEndsALineLikeALineFeed) {
    // The length of 14 counts 7 characters, the zero byte and 6 more. Without it the string would
    // end at the zero and the moon line would be lost.
    const files::Settings settings = settingsOf(std::string("lives=6\0moon=0", 14));
    EXPECT_EQ(settings.play.lives, 6);
    EXPECT_EQ(settings.moon, 0);
}

TEST(SettingsReader, EveryUseBlockColorsLineAboveZeroRunsTheDerivationOnce) {
    // Unlike other keys, this one adds up over its lines, so repeating it is not the same as
    // giving it once. Of the lines with 0 and -1 together one counts, so a value need not be
    // positive to add a pass.
    EXPECT_EQ(settingsOf("use block colors=1\nuse block colors=1\n").blockColorPasses, 2);
    EXPECT_EQ(settingsOf("use block colors=0\nuse block colors=-1\n").blockColorPasses, 1);
}

TEST(SettingsReader, VolumeIsLeftAloneUnlessALineSetsIt) {
    // The volume is optional, so a caller can tell "not mentioned" from a volume of 0. Once set,
    // later lines replace it as usual.
    EXPECT_FALSE(settingsOf("lives=3").volume.has_value());
    EXPECT_EQ(settingsOf("volume=0.25\nvolume=0.5").volume, 0.5f);
}

TEST(SettingsReader, EveryKeyReachesItsValue) {
    // Covers the keys that the range table leaves out as well: "1 live up every", "moon" and "use
    // block colors". The fractions 0.5, 2.5 and 0.75 are exact in binary, so the volume can be
    // compared without tolerance.
    const files::Settings s = settingsOf("stars=12\n"
                                         "star min speed=0.5\n"
                                         "star max speed=2.5\n"
                                         "lives=9\n"
                                         "wormhole possibility=17\n"
                                         "wormhole stay=4\n"
                                         "1 live up every=5000\n"
                                         "volume=0.75\n"
                                         "delay=250\n"
                                         "rate=40\n"
                                         "moon=0\n"
                                         "score per second=20\n"
                                         "score per block=15\n"
                                         "level list length=9\n"
                                         "use block colors=1\n");
    EXPECT_EQ(s.stars, 12);
    EXPECT_FLOAT_EQ(s.starMinSpeed, 0.5f);
    EXPECT_FLOAT_EQ(s.starMaxSpeed, 2.5f);
    EXPECT_EQ(s.play.lives, 9);
    EXPECT_EQ(s.play.wormholePossibility, 17);
    EXPECT_EQ(s.play.wormholeStay, 4);
    EXPECT_EQ(s.play.lifeUpEvery, 5000);
    EXPECT_EQ(s.volume, 0.75f);
    EXPECT_EQ(s.repeatDelay, 250);
    EXPECT_EQ(s.repeatRate, 40);
    EXPECT_EQ(s.moon, 0);
    EXPECT_FLOAT_EQ(s.play.scorePerSecond, 20.0f);
    EXPECT_EQ(s.play.scorePerBlock, 15);
    EXPECT_EQ(s.levelListLength, 9);
    EXPECT_EQ(s.blockColorPasses, 1);
}

TEST(SettingsReader, MissingFileKeepsTheFourHundredStars) {
    TempFolder folder;
    files::Settings settings;
    // A missing file is reported by the return value and leaves the stars as they were. That
    // differs from a file that exists but has no "stars" line, which gives 0.
    EXPECT_FALSE(files::readSettingsFile(folder.path("none.ini"), settings));
    EXPECT_EQ(settings.stars, files::Settings::kStartStars);
}

// The template shipped beside the game holds every key at the value a run has without it.
TEST(SettingsReader, ShippedTemplateHoldsTheDefaults) {
    // Not found through __FILE__, which the compiler cache may leave relative.
    const auto path = std::filesystem::path(QUON_GAME_DIR) / "quonstravel.ini";
    files::Settings read;
    // The comparisons below mean nothing if the file was not read, since both objects would then
    // hold defaults. Hence the assertion, which ends the test.
    ASSERT_TRUE(files::readSettingsFile(platform::fromSystemPath(path.string()), read));
    const files::Settings defaults;
    // The template has to name its stars: leaving the line out would give 0 instead of the
    // default. A default changed in the code must be changed in the template too, or one of these
    // comparisons fails.
    EXPECT_EQ(read.stars, defaults.stars);
    EXPECT_EQ(read.starMinSpeed, defaults.starMinSpeed);
    EXPECT_EQ(read.starMaxSpeed, defaults.starMaxSpeed);
    EXPECT_EQ(read.play.lives, defaults.play.lives);
    EXPECT_EQ(read.play.wormholePossibility, defaults.play.wormholePossibility);
    EXPECT_EQ(read.play.wormholeStay, defaults.play.wormholeStay);
    EXPECT_EQ(read.play.lifeUpEvery, defaults.play.lifeUpEvery);
    EXPECT_EQ(read.play.scorePerSecond, defaults.play.scorePerSecond);
    EXPECT_EQ(read.play.scorePerBlock, defaults.play.scorePerBlock);
    // The default volume is unset, so it cannot serve as the expected value and the number is
    // written out.
    EXPECT_EQ(read.volume, 1.0f) << "full volume, as the channels start";
    EXPECT_EQ(read.repeatDelay, defaults.repeatDelay);
    EXPECT_EQ(read.repeatRate, defaults.repeatRate);
    EXPECT_EQ(read.moon, defaults.moon);
    EXPECT_EQ(read.levelListLength, defaults.levelListLength);
    EXPECT_EQ(read.blockColorPasses, defaults.blockColorPasses);
}

} // namespace
} // namespace files_test
