// PNG: every stored format loads as 32-bit pixels, saving round-trips, damage answers nothing.
#include "platform/graphics/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A hand-made PNG writer (stored deflate blocks), so that every colour type and bit depth can
// be produced without the library under test.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
            // polynomial is applied exactly when the bit shifted out is 1, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    // PNG wants the register to start as all ones and its complement to be stored.
    return ~crc;
}

void putBig32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// The length counts the data alone, while the CRC covers the type and the data. That is why the
// start is noted after the length has been written. The type must have at least four characters,
// as exactly four are copied.
void putChunk(Bytes& out, const char* type, const Bytes& data) {
    putBig32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBig32(out, crc32(out.data() + start, out.size() - start));
}

// Wraps the bytes in a zlib stream without compressing them: a two-byte header, stored blocks,
// then the Adler-32 sum of the raw bytes, high byte first.
Bytes zlibStored(const Bytes& raw) {
    Bytes out = {0x78, 0x01};
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t v : raw) {
        // Both sums are kept below 65521 at each step, so they never overflow and each fits in 16
        // bits when they are joined at the end.
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    std::size_t pos = 0;
    // The loop runs at least once, so empty input still gives one final block of length 0, which a
    // deflate stream needs to be complete.
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
        // The first byte of a block is 1 for the last one and 0 for the others; the type bits
        // above it stay 0, meaning stored. The length follows low byte first, then its complement,
        // and 65535 is the most that 16 bits can hold.
        out.push_back(pos + n == raw.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(n));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
        out.push_back(static_cast<std::uint8_t>(~n));
        out.push_back(static_cast<std::uint8_t>(~n >> 8));
        out.insert(out.end(), raw.begin() + static_cast<long>(pos),
                   raw.begin() + static_cast<long>(pos + n));
        pos += n;
    } while (pos < raw.size());
    putBig32(out, (b << 16) | a);
    return out;
}

// The palette holds red, green and blue bytes in turn, and the transparency is the raw body of the
// tRNS chunk, whose meaning depends on the colour type. Both chunks are left out when empty.
struct PngLayout {
    std::uint32_t width;
    std::uint32_t height;
    int bitDepth;
    int colorType; // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
    bool interlaced = false;
    Bytes palette = {};
    Bytes transparency = {};
};

int channelsOf(int colorType) {
    switch (colorType) {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    // Grey and palette pixels both have a single sample, a level or an index.
    default:
        return 1;
    }
}

// samples: one value per channel per pixel, row by row, at the layout's bit depth.
Bytes makePng(const PngLayout& layout, const std::vector<int>& samples) {
    const int channels = channelsOf(layout.colorType);
    // Coordinates are those of the full image, also during an interlaced pass, so the samples can
    // be given in plain row order either way.
    const auto sample = [&](std::uint32_t x, std::uint32_t y, int c) {
        return samples[(static_cast<std::size_t>(y) * layout.width + x) * channels + c];
    };
    // Appends one row made of the listed columns. A plain image lists all of them, an interlaced
    // pass just the columns that belong to it.
    const auto scanline = [&](Bytes& raw, std::uint32_t y, const std::vector<std::uint32_t>& xs) {
        raw.push_back(0); // filter: none
        int bits = 0;
        int acc = 0;
        for (const std::uint32_t x : xs) {
            for (int c = 0; c < channels; ++c) {
                const int v = sample(x, y, c);
                if (layout.bitDepth == 16) {
                    raw.push_back(static_cast<std::uint8_t>(v >> 8));
                    raw.push_back(static_cast<std::uint8_t>(v));
                } else if (layout.bitDepth == 8) {
                    raw.push_back(static_cast<std::uint8_t>(v));
                } else {
                    // Small samples fill a byte from its high bits down. Depths 1, 2 and 4 all
                    // divide 8, so the count meets 8 exactly and no sample is split between bytes.
                    acc = (acc << layout.bitDepth) | v;
                    bits += layout.bitDepth;
                    if (bits == 8) {
                        raw.push_back(static_cast<std::uint8_t>(acc));
                        bits = acc = 0;
                    }
                }
            }
        }
        // A row must end on a whole byte, so the unused low bits are padded with zeros. The 2-bit
        // samples 0, 1, 2 give 000110 in binary, which is shifted by 2 to become 0x18.
        if (bits > 0) {
            raw.push_back(static_cast<std::uint8_t>(acc << (8 - bits)));
        }
    };
    Bytes raw;
    if (!layout.interlaced) {
        std::vector<std::uint32_t> xs;
        for (std::uint32_t x = 0; x < layout.width; ++x) {
            xs.push_back(x);
        }
        for (std::uint32_t y = 0; y < layout.height; ++y) {
            scanline(raw, y, xs);
        }
    } else {
        // The seven Adam7 passes, each as first column, first row, column step and row step.
        // Together they visit each pixel once.
        const std::array<std::array<std::uint32_t, 4>, 7> passes = {{{0, 0, 8, 8},
                                                                     {4, 0, 8, 8},
                                                                     {0, 4, 4, 8},
                                                                     {2, 0, 4, 4},
                                                                     {0, 2, 2, 4},
                                                                     {1, 0, 2, 2},
                                                                     {0, 1, 1, 2}}};
        for (const auto& [x0, y0, dx, dy] : passes) {
            std::vector<std::uint32_t> xs;
            for (std::uint32_t x = x0; x < layout.width; x += dx) {
                xs.push_back(x);
            }
            // A pass without columns must write nothing, not even the filter bytes of its rows. In
            // a 3 x 3 image the second pass starts at column 4 and is left out for that reason.
            for (std::uint32_t y = y0; y < layout.height && !xs.empty(); y += dy) {
                scanline(raw, y, xs);
            }
        }
    }

    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putBig32(header, layout.width);
    putBig32(header, layout.height);
    header.push_back(static_cast<std::uint8_t>(layout.bitDepth));
    header.push_back(static_cast<std::uint8_t>(layout.colorType));
    // The two zeros are the compression method and the filter method, the only values PNG defines
    // for them.
    header.push_back(0);
    header.push_back(0);
    header.push_back(layout.interlaced ? 1 : 0);
    putChunk(out, "IHDR", header);
    // The order matters: the palette must come before the transparency that refers to it, and both
    // before the pixel data.
    if (!layout.palette.empty()) {
        putChunk(out, "PLTE", layout.palette);
    }
    if (!layout.transparency.empty()) {
        putChunk(out, "tRNS", layout.transparency);
    }
    putChunk(out, "IDAT", zlibStored(raw));
    putChunk(out, "IEND", {});
    return out;
}

// Reads the pixels as one unbroken run, which is right only for an image whose stride equals its
// width.
std::vector<Pixel> pixelsOf(const Image& image) {
    return {image.pixels(),
            image.pixels() + static_cast<std::size_t>(image.width()) * image.height()};
}

// Samples are given as stored in the file and expected pixels as 0xAARRGGBB, row by row.
struct FormatCase {
    const char* name;
    PngLayout layout;
    std::vector<int> samples;
    std::vector<Pixel> expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class PngFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PngFormats, LoadAsArgb) {
    const FormatCase& c = GetParam();
    const Bytes file = makePng(c.layout, c.samples);
    const std::optional<Image> image = decodePng(file.data(), file.size());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), static_cast<int>(c.layout.width));
    EXPECT_EQ(image->height(), static_cast<int>(c.layout.height));
    EXPECT_EQ(pixelsOf(*image), c.expected);
    // The flag must agree with the expected pixels in both directions, so decoding has to leave it
    // up to date without further calls.
    EXPECT_EQ(image->opaque(), std::all_of(c.expected.begin(), c.expected.end(),
                                           [](Pixel p) { return pixelAlpha(p) == 255; }));
}

// The colour key is stored as 16-bit values, so {0, 1, 0, 2, 0, 3} means (1, 2, 3): that pixel
// loses its alpha but keeps its colour, while (1, 2, 4) stays opaque. The palette case gives alpha
// for entry 0 alone, and the other entries count as 255. Small grey levels are stretched to the
// full range, 4-bit 5 becoming 5 * 17 = 0x55, and 16-bit samples come down to 8 bits, 0x4040
// becoming 0x40. Nine 1-bit pixels make the row spill into a second byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, PngFormats,
    ::testing::Values(
        FormatCase{"Rgba8",
                   {2, 1, 8, 6},
                   {10, 20, 30, 40, 250, 251, 252, 255},
                   {0x280A141Eu, 0xFFFAFBFCu}},
        FormatCase{"Rgb8", {2, 1, 8, 2}, {1, 2, 3, 200, 100, 50}, {0xFF010203u, 0xFFC86432u}},
        FormatCase{"Rgb8ColourKey",
                   {2, 1, 8, 2, false, {}, {0, 1, 0, 2, 0, 3}},
                   {1, 2, 3, 1, 2, 4},
                   {0x00010203u, 0xFF010204u}},
        FormatCase{"Palette2BitWithAlpha",
                   {3, 1, 2, 3, false, {255, 0, 0, 0, 255, 0, 0, 0, 255}, {128}},
                   {0, 1, 2},
                   {0x80FF0000u, 0xFF00FF00u, 0xFF0000FFu}},
        FormatCase{"Grey1Bit",
                   {9, 1, 1, 0},
                   {1, 0, 1, 1, 0, 0, 0, 0, 1},
                   {0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF000000u,
                    0xFF000000u, 0xFF000000u, 0xFFFFFFFFu}},
        FormatCase{"Grey4Bit", {2, 1, 4, 0}, {0, 5}, {0xFF000000u, 0xFF555555u}},
        FormatCase{"GreyAlpha16",
                   {2, 1, 16, 4},
                   {0x8080, 0xFFFF, 0x0101, 0x0000},
                   {0xFF808080u, 0x00010101u}},
        FormatCase{"Rgba16", {1, 1, 16, 6}, {0xFFFF, 0x0000, 0x4040, 0x8080}, {0x80FF0040u}},
        FormatCase{"InterlacedRgba",
                   {3, 3, 8, 6, true},
                   {1, 0,   0, 255, 2, 0,   0, 255, 3, 0,   0, 255, 4, 0,   0, 255, 5, 0,
                    0, 255, 6, 0,   0, 255, 7, 0,   0, 255, 8, 0,   0, 255, 9, 0,   0, 0},
                   {0xFF010000u, 0xFF020000u, 0xFF030000u, 0xFF040000u, 0xFF050000u, 0xFF060000u,
                    0xFF070000u, 0xFF080000u, 0x00090000u}}),
    [](const auto& info) { return std::string(info.param.name); });

Image sampleImage() {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Alpha wraps at 256, so it takes many values: (4, 2) gives 280 & 255 = 24. Pixel (0,
            // 0) has alpha 0 but blue 255, so the round trip also shows that the colour of
            // transparent pixels is kept.
            image.setPixel(x, y, makePixel(x * 50, y * 90, 255 - x * 7, (x * 60 + y * 20) & 255));
        }
    }
    image.pixelsChanged();
    return image;
}

TEST(Png, EncodeDecodeRoundTrip) {
    const Image image = sampleImage();
    const Bytes file = encodePng(image);
    const std::optional<Image> back = decodePng(file.data(), file.size());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width(), 5);
    EXPECT_EQ(back->height(), 3);
    EXPECT_EQ(pixelsOf(*back), pixelsOf(image));
}

// The IHDR chunk holds 8-bit RGBA, and the deflate stream says maximum compression.
TEST(Png, WritesRgba8AtCompressionLevel9) {
    const Bytes file = encodePng(sampleImage());
    // The signature and the IHDR chunk take 8 + 25 bytes, and 8 for the next chunk's length and
    // type plus 2 for the zlib header make 43. The fixed offsets below are inside the file once
    // this holds.
    ASSERT_GT(file.size(), 43u);
    EXPECT_EQ(file[24], 8); // bit depth
    EXPECT_EQ(file[25], 6); // colour type RGBA
    const std::string text(file.begin(), file.end());
    const std::size_t idat = text.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // The type name takes four bytes and the zlib header follows it, so this is the header's
    // second byte. Its top two bits tell the compression level, 3 being the highest.
    const std::uint8_t flags = file[idat + 5];
    EXPECT_EQ(flags >> 6, 3) << "zlib level field";
}

TEST(Png, EmptyImageIsNotWritten) {
    EXPECT_TRUE(encodePng(Image()).empty());
}

class PngFiles : public ::testing::Test {
  protected:
    PngFiles() {
        // The process id keeps test runs that go on at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("quon_png_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "sub");
    }
    ~PngFiles() override { std::filesystem::remove_all(folder); }

    // A program path: "\" between the folders.
    std::string programPath(const std::string& name) const {
        return folder.string() + "\\sub\\" + name;
    }

    std::filesystem::path folder;
};

TEST_F(PngFiles, SaveAndLoadThroughProgramPaths) {
    const Image image = sampleImage();
    ASSERT_TRUE(savePng(image, programPath("shot.png")));
    // Looking the file up by its native path shows that the backslashes were taken as folder
    // separators and not as part of a file name.
    EXPECT_TRUE(std::filesystem::exists(folder / "sub" / "shot.png"));
    const std::optional<Image> back = loadPng(programPath("shot.png"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(pixelsOf(*back), pixelsOf(image));
}

TEST_F(PngFiles, MissingOrUnwritablePathsAnswerNothing) {
    EXPECT_FALSE(loadPng(programPath("missing.png")).has_value());
    // Saving does not create missing folders, it reports failure.
    EXPECT_FALSE(savePng(sampleImage(), programPath("no\\such\\folder.png")));
}

TEST_F(PngFiles, TruncatedFileAnswersNothing) {
    const Bytes file = encodePng(sampleImage());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back.
    std::ofstream(folder / "sub" / "cut.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size() / 2));
    EXPECT_FALSE(loadPng(programPath("cut.png")).has_value());
}

TEST(PngDamage, EveryTruncationAnswersNothing) {
    const Bytes file = encodePng(sampleImage());
    // The loop goes from no bytes at all to all but the last one, so even a file that lacks just
    // the final byte of its end chunk must be refused.
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_FALSE(decodePng(file.data(), size).has_value()) << "cut at " << size;
    }
}

TEST(PngDamage, FlippedBytesNeverCrash) {
    // A 4 x 4 RGBA picture needs 4 * 4 * 4 = 64 samples. Interlacing brings the pass handling
    // under the damage as well.
    const Bytes file = makePng({4, 4, 8, 6, true}, std::vector<int>(64, 77));
    for (std::size_t i = 0; i < file.size(); ++i) {
        Bytes damaged = file;
        // The mask is not zero, so the byte always changes, whatever it held.
        damaged[i] ^= 0x5A;
        const std::optional<Image> image = decodePng(damaged.data(), damaged.size());
        if (image) {
            // Only damage that the format cannot see may still load, at the stored size.
            EXPECT_EQ(image->width(), 4) << "byte " << i;
        }
    }
}

TEST(PngDamage, NotAPngAnswersNothing) {
    const Bytes text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'};
    EXPECT_FALSE(decodePng(text.data(), text.size()).has_value());
    EXPECT_FALSE(decodePng(nullptr, 0).has_value());
}

// A small picture with a chunk that the reader skips put before its pixels.
Bytes withChunkBeforeData(const char* type, const Bytes& data) {
    const Bytes file = makePng({2, 2, 8, 6}, std::vector<int>(16, 200));
    // The signature is 8 bytes, the length, type and CRC of a chunk are 12, and the IHDR data is
    // 13, so the new chunk goes in at byte 33, directly after IHDR.
    const std::size_t afterHeader = 8 + 12 + 13;
    Bytes chunk;
    putChunk(chunk, type, data);
    Bytes result = file;
    result.insert(result.begin() + static_cast<long>(afterHeader), chunk.begin(), chunk.end());
    return result;
}

TEST(PngDamage, TextAndProfileChunksAreSkipped) {
    for (const char* type : {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT", "eXIf"}) {
        // The same six bytes serve for all the types. They do not form a valid colour profile, so
        // the picture loads only if the reader does not insist on the content of such chunks.
        const Bytes file = withChunkBeforeData(type, {'n', 'o', 't', 'e', 0, 'x'});
        const std::optional<Image> image = decodePng(file.data(), file.size());
        ASSERT_TRUE(image.has_value()) << type;
        EXPECT_EQ(image->width(), 2) << type;
    }
}

TEST(PngDamage, AChunkReachingPastTheEndIsRefused) {
    // The length field claims far more than the file holds; nothing is allocated for it.
    Bytes file = withChunkBeforeData("tEXt", {'n', 'o', 't', 'e'});
    const std::size_t lengthField = 8 + 12 + 13;
    // This is the high byte of the length, so 4 becomes 0x1C000004, roughly 470 million bytes.
    file[lengthField] = 0x1C;
    EXPECT_FALSE(decodePng(file.data(), file.size()).has_value());
    // The same without its end chunk.
    const Bytes good = makePng({2, 2, 8, 6}, std::vector<int>(16, 200));
    // The end chunk has no data and is therefore exactly 12 bytes long. The pixels are complete
    // here, yet the picture is still refused.
    EXPECT_FALSE(decodePng(good.data(), good.size() - 12).has_value());
}

TEST(PngDamage, AbsurdSizesAreRefused) {
    // Well-formed headers with almost no pixel data behind them.
    for (const auto& [w, h] : {std::pair{20000u, 1u}, std::pair{1u, 20000u},
                               std::pair{16384u, 16384u}, std::pair{0x7FFFFFFFu, 2u}}) {
        PngLayout layout{w, h, 8, 6};
        Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        Bytes header;
        putBig32(header, layout.width);
        putBig32(header, layout.height);
        header.insert(header.end(), {8, 6, 0, 0, 0});
        putChunk(file, "IHDR", header);
        putChunk(file, "IDAT", zlibStored(Bytes(64, 0)));
        putChunk(file, "IEND", {});
        EXPECT_FALSE(decodePng(file.data(), file.size()).has_value()) << w << "x" << h;
    }
}

} // namespace
} // namespace platform
