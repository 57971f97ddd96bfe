// The level record, the level list, loading a level, block colours and the highscore defaults.
#include "play_fixture.h"

#include "game/block_colors.h"
#include "game/highscores.h"
#include "game/level_data.h"
#include "game/level_list.h"

#include "platform/graphics/image.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace game_test {
namespace {

using game::tlevel;

// Pins down how levels are created, copied, cleared and counted, how the list and the loaded level
// follow them, and how highscores and block colours are derived. Tests that need a level unlike a
// new one take it from patterned: 14 columns of 9 cells, with codes from 0 to 4 and no other field
// at its default, so a value that a copy or a clear misses shows up. The colour cases run through
// one parameterised test, each with its own start colour and row of pixels.
tlevel patterned(int width, int height) {
    tlevel level;
    level.grid.assign(width, std::vector<game::CellCode>(height, game::EMPTY));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            level.grid[x][y] = (x * 7 + y * 3) % 5;
        }
    }
    level.blocksLeft = 17;
    level.time = 33;
    level.start = {4, 5};
    level.teleportTarget = {13, 8};
    return level;
}

TEST(LevelModel, NewLevelIsTwelveByTwelveEmptyWithSixtySeconds) {
    const tlevel level;
    EXPECT_EQ(level.width(), 12);
    EXPECT_EQ(level.height(), 12);
    for (const auto& column : level.grid) {
        EXPECT_EQ(column, std::vector<game::CellCode>(12, game::EMPTY));
    }
    EXPECT_EQ(level.time, 60);
    EXPECT_EQ(level.blocksLeft, 0);
    EXPECT_EQ(level.start, (game::CellPos{0, 0}));
    EXPECT_EQ(level.teleportTarget, (game::CellPos{0, 0}));
}

TEST(LevelModel, CopyFromTakesOverDimensionsAndBackAgain) {
    tlevel level;
    const tlevel wide = patterned(14, 9);
    level.copyFrom(wide);
    EXPECT_EQ(level.grid, wide.grid);
    EXPECT_EQ(level.blocksLeft, 17);
    EXPECT_EQ(level.time, 33);
    EXPECT_EQ(level.start, (game::CellPos{4, 5}));
    EXPECT_EQ(level.teleportTarget, (game::CellPos{13, 8}));

    // Going back from 14 by 9 to 12 by 12 shrinks one side and grows the other, so a copy that
    // only overwrote the existing cells would fail.
    level.copyFrom(tlevel{});
    EXPECT_EQ(level.width(), 12);
    EXPECT_EQ(level.height(), 12);
    EXPECT_EQ(level.grid, tlevel{}.grid);
}

TEST(LevelModel, ClearKeepsTheDimensions) {
    tlevel level = patterned(14, 9);
    // Apart from the size, everything returns to a new level's values: the time goes from 33 to 60
    // and the block count from 17 to 0.
    level.clear();
    EXPECT_EQ(level.width(), 14);
    EXPECT_EQ(level.height(), 9);
    EXPECT_EQ(level.countBlocks(true), 0);
    EXPECT_EQ(level.grid, std::vector<std::vector<game::CellCode>>(14, std::vector<int>(9, 0)));
    EXPECT_EQ(level.time, 60);
    EXPECT_EQ(level.blocksLeft, 0);
    EXPECT_EQ(level.start, (game::CellPos{0, 0}));
    EXPECT_EQ(level.teleportTarget, (game::CellPos{0, 0}));
}

TEST(LevelModel, RecountFollowsTheTeleporterOption) {
    // Two STEP3, one STEP1, three SAFE, two TELEPORTER, one WORMHOLE and an unknown code.
    tlevel level = makeLevel({"33R", "1RR", "TTW", "?.."});
    FakeOptions options;
    // The two STEP3 and the STEP1 make 3. SAFE, WORMHOLE and the unknown code add nothing; with
    // the option on, the two teleporters raise the count to 5.
    level.recount(options);
    EXPECT_EQ(level.blocksLeft, 3);
    options.set(game::kOptionTeleportersCount, true);
    level.recount(options);
    EXPECT_EQ(level.blocksLeft, 5);
}

TEST(LevelList, NeverRunsEmpty) {
    game::LevelList levels;
    EXPECT_EQ(levels.count(), 1);
    EXPECT_FALSE(levels.remove(0));
    // Replacing with nothing still leaves one level, so index 0 stays valid for callers.
    levels.replace({});
    EXPECT_EQ(levels.count(), 1);

    // Index 1 equals the count here, so inserting at the end is allowed.
    levels.insert(1, patterned(14, 9));
    ASSERT_EQ(levels.count(), 2);
    EXPECT_EQ(levels[1].width(), 14);
    levels.swap(0, 1);
    EXPECT_EQ(levels[0].width(), 14);
    // The swap moved the wide level to the front; the width of 12 afterwards proves that the level
    // at the given index went, not the last one.
    EXPECT_TRUE(levels.remove(0));
    EXPECT_EQ(levels.count(), 1);
    EXPECT_EQ(levels[0].width(), 12);
}

TEST(LevelList, ClampIndexKeepsAnIndexOnALevel) {
    game::LevelList levels;
    levels.replace(std::vector<tlevel>(3));
    // Three levels allow indices 0 to 2: -4 rises to 0, and 3, one past the end, falls to 2.
    EXPECT_EQ(levels.clampIndex(-4), 0);
    EXPECT_EQ(levels.clampIndex(1), 1);
    EXPECT_EQ(levels.clampIndex(3), 2);
}

TEST(LevelData, LoadLevelCopiesPutsThePieceOnTheStartAndLaysOutTheBoard) {
    game::LevelData data;
    int layouts = 0;
    // Counts the layout calls: loading makes it 1, and copying to the clipboard makes it 2, so
    // both operations lay out the board.
    data.layoutBoard = [&] { ++layouts; };
    const tlevel source = patterned(14, 9);
    data.loadLevel(data.workingLevel, source);
    EXPECT_EQ(data.workingLevel.grid, source.grid);
    EXPECT_EQ(data.piecePos, (game::CellPos{4, 5}));
    EXPECT_EQ(layouts, 1);

    data.copyLevel(data.clipboardLevel, data.workingLevel);
    EXPECT_EQ(data.clipboardLevel.grid, source.grid);
    EXPECT_EQ(layouts, 2);
}

TEST(Highscores, ResetGivesFifteenHundredDownToSixHundredAndDefaultNames) {
    game::HighscoreTable table;
    platform::Random random(99);
    game::resetHighscores(table, random);
    for (int i = 0; i < game::kHighscoreCount; ++i) {
        // The scores are fixed, 1500 for entry 0 and 1400 for entry 1, while the names are random
        // and can only be checked for membership in the default list.
        EXPECT_EQ(table[i].score, 1500 - 100 * i);
        EXPECT_NE(std::find(game::kDefaultHighscoreNames.begin(),
                            game::kDefaultHighscoreNames.end(), table[i].name),
                  game::kDefaultHighscoreNames.end())
            << table[i].name;
    }
}

TEST(Highscores, NamesAreDrawnOneUniformNumberPerEntry) {
    game::HighscoreTable table;
    platform::Random random(5);
    // The same seed repeats the sequence, so this generator predicts each draw. A reset that drew
    // an extra number or went through the table in another order would shift the names.
    platform::Random same(5);
    game::resetHighscores(table, random);
    for (const auto& entry : table) {
        // The fraction is cut off: a draw of 0.37 gives 3.7 and so name 3.
        const auto index = static_cast<int>(same.uniform(0.0f, 1.0f) * 10.0f);
        EXPECT_EQ(entry.name, game::kDefaultHighscoreNames[index]);
    }
}

platform::Image imageOf(std::initializer_list<platform::Pixel> pixels) {
    platform::Image image(static_cast<int>(pixels.size()), 1);
    int x = 0;
    for (const platform::Pixel p : pixels) {
        image.setPixel(x++, 0, p);
    }
    return image;
}

struct ColorCase {
    const char* name;
    // The colour is input and output at once: it is the first term of the sums and is then
    // overwritten by the result.
    game::RgbColor start;
    std::vector<platform::Pixel> pixels;
    game::RgbColor expected;
    // Failures name the case instead of dumping its bytes.
    friend void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }
};

class BlockColorDerivation : public ::testing::TestWithParam<ColorCase> {};

TEST_P(BlockColorDerivation, AveragesVisiblePixelsFromTheStartColour) {
    const ColorCase& c = GetParam();
    platform::Image image(static_cast<int>(c.pixels.size()), 1);
    for (std::size_t x = 0; x < c.pixels.size(); ++x) {
        image.setPixel(static_cast<int>(x), 0, c.pixels[x]);
    }
    game::RgbColor color = c.start;
    game::deriveBlockColor(color, image);
    EXPECT_EQ(color, c.expected);
}

// Each channel adds the start colour and the weighted visible pixels, then divides by the number
// of visible pixels, not counting the start. One common shift then brings the largest channel to
// 255. Division cuts towards zero: in StartsFromEarlierResult, -127 / 2 gives -63 and 765 / 2
// gives 382, so the shift is -127 and the result -190, -190, 255.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockColorDerivation,
    ::testing::Values(
        // Sums (0, 0, 765), averages (0, 0, 382), lifted by -127.
        ColorCase{"TwoBluePixels",
                  {0, 0, 255},
                  {platform::makePixel(0, 0, 255), platform::makePixel(0, 0, 255)},
                  {-127, -127, 255}},
        // The transparent pixel neither adds nor counts: sums (0, 0, 510) over one pixel.
        ColorCase{"TransparentIgnored",
                  {0, 0, 255},
                  {platform::makePixel(0, 0, 255), platform::makePixel(255, 255, 255, 0)},
                  {-255, -255, 255}},
        // Alpha 127 weighs 200 as (200 * 128) >> 8 = 100: sums (100, 0, 0), lifted to 255.
        ColorCase{"AlphaWeighs", {0, 0, 0}, {platform::makePixel(200, 0, 0, 127)}, {255, 155, 155}},
        // A second derivation starts from the first one's result: sums (-127, -127, 765) over 2.
        ColorCase{"StartsFromEarlierResult",
                  {-127, -127, 255},
                  {platform::makePixel(0, 0, 255), platform::makePixel(0, 0, 255)},
                  {-190, -190, 255}},
        // Nothing visible: the colour stays as it was.
        ColorCase{"NothingVisible", {0, 255, 0}, {platform::makePixel(9, 9, 9, 0)}, {0, 255, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlockColors, DeriveAllTakesEachImageForItsOwnKind) {
    game::BlockColors colors = game::kDefaultBlockColors;
    const platform::Image red = imageOf({platform::makePixel(255, 0, 0)});
    const platform::Image none;
    // The position in the list picks the colour, so the red image reaches only colors[0]. Its
    // largest channel is already 255, so no shift follows. An image without pixels leaves its
    // colour alone, as colors[1] shows.
    game::deriveBlockColors(colors, {&red, &none, &none, &none, &none, &none});
    // STEP1 starts from (0, 0, 255): sums (255, 0, 255) over one pixel.
    EXPECT_EQ(colors[0], (game::RgbColor{255, 0, 255}));
    EXPECT_EQ(colors[1], game::kDefaultBlockColors[1]);
}

} // namespace
} // namespace game_test
