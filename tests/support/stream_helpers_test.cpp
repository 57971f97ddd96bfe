// Tests of var-ints, counted strings and text lines on memory streams.
#include "common/case_names.h"
#include "support/stream_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace support {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A value and its encoding: seven bits per byte, lowest bits first, with the high bit set when
// another byte follows. 128 therefore becomes 0x80, 0x01, which reads as 0 + (1 << 7).
struct VarIntCase {
    int value;
    Bytes bytes;
};

class VarIntTest : public testing::TestWithParam<VarIntCase> {};

TEST_P(VarIntTest, WritesTheBytes) {
    platform::MemoryStream stream;
    writeVarInt(stream, GetParam().value);
    EXPECT_EQ(stream.bytes(), GetParam().bytes);
}

TEST_P(VarIntTest, ReadsTheValueBack) {
    platform::MemoryStream stream(GetParam().bytes);
    EXPECT_EQ(readVarInt(stream), GetParam().value);
    // The reader must use up exactly the bytes of the value, or whatever follows in a stream would
    // be read from the wrong place.
    EXPECT_TRUE(stream.eof());
}

// The cases sit on both sides of the steps from one to two and from two to three bytes. Negative
// values are encoded as their unsigned 32-bit pattern, so -1 takes five bytes, the last carrying
// only the top four bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, VarIntTest,
    testing::Values(VarIntCase{0, {0x00}}, VarIntCase{127, {0x7F}}, VarIntCase{128, {0x80, 0x01}},
                    VarIntCase{16383, {0xFF, 0x7F}}, VarIntCase{16384, {0x80, 0x80, 0x01}},
                    VarIntCase{std::numeric_limits<int>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
                    VarIntCase{-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
                    VarIntCase{std::numeric_limits<int>::min(), {0x80, 0x80, 0x80, 0x80, 0x08}}),
    [](const testing::TestParamInfo<VarIntCase>& info) {
        return "Value" + test_names::identifier(info.param.value);
    });

TEST(ReadVarInt, StopsAfterFiveBytesOfAnEndlessRun) {
    // Every byte announces another one. Five bytes cover 32 bits, so reading stops there; the
    // value itself is left unchecked.
    platform::MemoryStream stream(Bytes(100, 0xFF));
    readVarInt(stream);
    EXPECT_EQ(stream.position(), 5);
}

TEST(ReadVarInt, EndsAtTheEndOfTheStream) {
    platform::MemoryStream stream(Bytes{0x81, 0x82});
    // The second byte still asks for more, but the stream ends. The bits read so far count: 1 +
    // 256 = 257.
    EXPECT_EQ(readVarInt(stream), 1 + (2 << 7));
    platform::MemoryStream empty;
    EXPECT_EQ(readVarInt(empty), 0);
}

TEST(CountedString, RoundTripsEveryByteValue) {
    std::string text;
    // All 256 values, the zero byte included, show that the length comes from the count and not
    // from a terminator. The count 256 is itself a var-int, 0x80, 0x02.
    for (int c = 0; c < 256; ++c) {
        text.push_back(static_cast<char>(c));
    }
    platform::MemoryStream stream;
    writeCountedString(stream, text);
    // An empty string is stored as a zero count alone, so it still takes up a place in the stream
    // and is read back in its turn.
    writeCountedString(stream, "");
    EXPECT_EQ(stream.bytes()[0], 0x80);
    EXPECT_EQ(stream.bytes()[1], 0x02);
    stream.seek(0);
    EXPECT_EQ(readCountedString(stream), text);
    EXPECT_EQ(readCountedString(stream), "");
    EXPECT_TRUE(stream.eof());
}

TEST(CountedString, AHugeCountReadsOnlyWhatIsLeft) {
    // The count is the largest int while two bytes remain, so the count must not be relied on for
    // the length of the result.
    platform::MemoryStream stream(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b'});
    EXPECT_EQ(readCountedString(stream), "ab");
    EXPECT_TRUE(stream.eof());
}

TEST(CountedString, ANegativeCountReadsNothing) {
    // The count decodes to -1. The "a" stays unread and the position remains just behind the five
    // count bytes.
    platform::MemoryStream stream(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'});
    EXPECT_EQ(readCountedString(stream), "");
    EXPECT_EQ(stream.position(), 5);
}

TEST(ReadTextLine, SkipsEmptyAndCommentLines) {
    platform::MemoryStream stream(std::string("; comment\r\n\n   ; indented comment\n"
                                              "  value ; kept\r\n   \nlast"));
    // A line is skipped if it is empty or its first character after leading spaces is the comment
    // mark. A later mark belongs to the text, and a line of spaces counts as a value. Line ends,
    // "\r\n" included, are removed.
    EXPECT_EQ(readTextLine(stream, ';'), "  value ; kept");
    EXPECT_EQ(readTextLine(stream, ';'), "   ");
    EXPECT_EQ(readTextLine(stream, ';'), "last");
    // Since empty lines are skipped, an empty answer tells the caller that no further line is
    // left.
    EXPECT_EQ(readTextLine(stream, ';'), "");
}

TEST(ReadTextLine, GivesEmptyWhenOnlyCommentsRemain) {
    platform::MemoryStream stream(std::string(";a\n;b\n\n"));
    EXPECT_EQ(readTextLine(stream, ';'), "");
    EXPECT_TRUE(stream.eof());
}

} // namespace
} // namespace support
