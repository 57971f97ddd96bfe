// The highscore block: 200 bytes, names padded and cut, names and scores scrambled.
#include "files/highscore_block.h"

#include "files_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace files_test {
namespace {

std::string hexOf(const Bytes& bytes) {
    std::string hex;
    for (const std::uint8_t b : bytes) {
        // Two hex digits and the closing null that snprintf adds.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", b);
        hex += digits;
    }
    return hex;
}

// The table is taken by value because writing changes the names in it, which would otherwise reach
// the caller's table.
Bytes blockOf(game::HighscoreTable table) {
    platform::MemoryStream out;
    files::writeHighscoreBlock(out, table);
    return out.bytes();
}

// Pins the key stream: seed, generator and both key ranges. A change here makes every
// level-set file written so far unreadable.
TEST(HighscoreBlock, ScrambledBytesOfAKnownTable) {
    // Each entry is 40 hex digits for 20 bytes: 16 of name, then 4 of score. The first score,
    // 1500, would be DC050000 in plain form and is 43050000 here.
    const std::vector<std::string> entries{
        "EBB28706ADA96889858A3A4B9121902243050000", "8613144C3813763EC93644B6750B342630050000",
        "844C3E5D9BAC5C63FD8090C273A0457BCD050000", "38550C8C46693A5C260FE4FD5F3081AEDD040000",
        "1E9B1DF9151386DC246096B91662D32849040000", "1E2B2BBB0DF930AF67E86A2779282FC376030000",
        "AFF21B57CD3B87AE15BA4D3387EA4C37A1030000", "BC11BAC4411ACEA035A6327EFA4F9DF2F2030000",
        "A3D2B23A299F27D29A3D1AA4312F1CF4E2020000", "689255755C1DEF927674C3706CAD834FC3020000"};
    const Bytes block = blockOf(sampleTable());
    // The size must be right before slice is used, as slice does not check its range.
    ASSERT_EQ(block.size(), static_cast<std::size_t>(files::kHighscoreBlockBytes));
    for (int i = 0; i < game::kHighscoreCount; ++i) {
        EXPECT_EQ(hexOf(slice(block, i * 20, 20)), entries[static_cast<std::size_t>(i)])
            << "entry " << i;
    }
}

TEST(HighscoreBlock, WritingAndReadingRestoreEveryNameAndScore) {
    game::HighscoreTable table = sampleTable();
    // These are the edge cases: a negative score, a name that fills all 16 bytes and so has no
    // padding, a byte above 7F, and an empty name stored as padding alone. None contains a space,
    // which would not survive reading.
    table[0] = {-5, "Sixteen_Letters!"};
    table[3] = {123456789, "\xC4rger"};
    table[9] = {0, ""};
    const game::HighscoreTable original = table;
    platform::MemoryStream stream(blockOf(table));

    game::HighscoreTable read;
    files::readHighscoreBlock(stream, read);
    EXPECT_EQ(read, original);
}

TEST(HighscoreBlock, NamesArePaddedWithSpacesInTheFile) {
    game::HighscoreTable table = sampleTable();
    table[2].name = "Ann";
    files::scrambleHighscores(table, true);
    // The same keys again undo the scrambling but keep the padding.
    game::HighscoreTable padded = table;
    files::scrambleHighscores(padded, true);
    // "Ann" has 3 letters, so 13 spaces fill it up to 16. The score, 1500 - 2 * 100, comes back
    // unchanged.
    EXPECT_EQ(padded[2].name, "Ann" + std::string(13, ' '));
    EXPECT_EQ(padded[2].score, 1300);

    const Bytes block = blockOf(sampleTable());
    game::HighscoreTable again = sampleTable();
    again[2].name = "Ann";
    const Bytes withAnn = blockOf(again);
    // Entry 2 starts at byte 2 * 20 = 40, and its 16 name bytes must equal the name scrambled in
    // memory above.
    EXPECT_EQ(slice(withAnn, 40, 16), Bytes(table[2].name.begin(), table[2].name.end()));
    EXPECT_EQ(slice(withAnn, 0, 40), slice(block, 0, 40)) << "other entries keep their keys";
}

TEST(HighscoreBlock, NamesComeBackCutBeforeTheirFirstSpace) {
    game::HighscoreTable table = sampleTable();
    table[1].name = "Glowing Spark";
    table[4].name = " lead";
    platform::MemoryStream stream;
    files::writeHighscoreBlock(stream, table);
    // Writing leaves the stream at its end, so it is set back before the block is read from it.
    stream.seek(0);
    EXPECT_EQ(table[1].name, "Glowing") << "the table in memory is what reading yields";
    EXPECT_EQ(table[4].name, "");

    game::HighscoreTable read;
    files::readHighscoreBlock(stream, read);
    EXPECT_EQ(read[1].name, "Glowing");
    // A leading space is the first space, so nothing of " lead" remains. "Name5" is cut where its
    // padding begins and stays whole.
    EXPECT_EQ(read[4].name, "");
    EXPECT_EQ(read[5].name, "Name5");
}

} // namespace
} // namespace files_test
