// PNG load (any format, converted to 32-bit pixels) and save (8-bit RGBA, level 9) with libpng.
#include "platform/graphics/png.h"

#include "platform/file_system.h"
#include "platform/save_file_safely.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// Larger images are refused before anything is allocated for them.
constexpr png_uint_32 maxSide = 16384;
constexpr std::size_t maxPixels = std::size_t{1} << 26;
// Larger files are refused before they are read.
constexpr std::size_t maxFileBytes = std::size_t{64} << 20;
// Bound on what one ancillary chunk may expand to (text, profiles).
constexpr png_alloc_size_t maxChunkBytes = 8u << 20;
constexpr std::size_t signatureBytes = 8;

// Chunks never read: they only name, date and describe an image, and their length fields
// would make libpng allocate before it sees the data.
constexpr png_byte ignoredChunks[] = {'t', 'E', 'X', 't', 'z', 'T', 'X', 't', 'i', 'T', 'X', 't',
                                      'i', 'C', 'C', 'P', 's', 'P', 'L', 'T', 'e', 'X', 'I', 'f'};
constexpr std::size_t chunkFrameBytes = 12; // length, type and CRC around the data

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// Every chunk up to IEND lies inside the data. A length field that reaches past the end is
// damage, found here before libpng allocates what it claims.
bool chunksFitInside(const std::uint8_t* data, std::size_t size) {
    std::size_t at = signatureBytes;
    while (size - at >= chunkFrameBytes) {
        const std::uint32_t length = bigEndian32(data + at);
        if (length > size - at - chunkFrameBytes) {
            return false;
        }
        const bool last = std::memcmp(data + at + 4, "IEND", 4) == 0;
        at += chunkFrameBytes + length;
        if (last) {
            return true;
        }
    }
    return false;
}

// libpng reports errors by longjmp; warnings are of no interest to the program.
[[noreturn]] void onError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

// Where the encoded bytes come from.
struct Source {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
};

void readSource(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->position) {
        png_error(png, "truncated");
    }
    std::memcpy(out, source->data + source->position, count);
    source->position += count;
}

// What the decoder fills in; it lives outside the frame that calls setjmp so that a longjmp
// leaves it in a defined state.
struct Decoded {
    Image image;
    std::unique_ptr<png_bytep[]> rows;
};

// Asks libpng for 8-bit RGBA whatever the stored format.
void requestRgba8(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (hasTransparency) {
        png_set_tRNS_to_alpha(png);
    }
    if (bitDepth == 16) {
        png_set_scale_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) {
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// Reads the whole stream into decoded.image; answers false on any damage.
bool decodeInto(Source& source, Decoded& decoded) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readSource);
    png_set_user_limits(png, maxSide, maxSide);
    png_set_chunk_malloc_max(png, maxChunkBytes);
    png_set_chunk_cache_max(png, 128);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, ignoredChunks,
                                static_cast<int>(sizeof ignoredChunks / 4));
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    if (width == 0 || height == 0 || width > maxSide || height > maxSide || pixels > maxPixels ||
        pixels > source.size * kMaxPngPixelsPerByte) {
        png_error(png, "too large");
    }
    requestRgba8(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4 ||
        png_get_bit_depth(png, info) != 8) {
        png_error(png, "unexpected layout");
    }

    // The RGBA bytes land in the image's own pixel words and are reordered in place.
    decoded.image = Image(static_cast<int>(width), static_cast<int>(height));
    decoded.rows = std::make_unique<png_bytep[]>(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        decoded.rows[y] = reinterpret_cast<png_bytep>(decoded.image.row(static_cast<int>(y)));
    }
    png_read_image(png, decoded.rows.get());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

void rgbaBytesToPixels(Image& image) {
    Pixel* p = image.pixels();
    const std::size_t count = static_cast<std::size_t>(image.width()) * image.height();
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t b[4];
        std::memcpy(b, &p[i], 4);
        p[i] = makePixel(b[0], b[1], b[2], b[3]);
    }
    image.pixelsChanged();
}

std::optional<Image> decode(Source& source) {
    Decoded decoded;
    if (!decodeInto(source, decoded)) {
        return std::nullopt;
    }
    rgbaBytesToPixels(decoded.image);
    return std::move(decoded.image);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void writeBytes(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

void flushBytes(png_structp) {}

struct Encoded {
    std::vector<std::uint8_t> bytes;
    std::vector<png_byte> row;
};

bool encodeInto(const Image& image, Encoded& encoded) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &encoded.bytes, writeBytes, flushBytes);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    encoded.row.resize(static_cast<std::size_t>(image.width()) * 4);
    for (int y = 0; y < image.height(); ++y) {
        const Pixel* p = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            png_byte* out = &encoded.row[static_cast<std::size_t>(x) * 4];
            out[0] = static_cast<png_byte>(pixelRed(p[x]));
            out[1] = static_cast<png_byte>(pixelGreen(p[x]));
            out[2] = static_cast<png_byte>(pixelBlue(p[x]));
            out[3] = static_cast<png_byte>(pixelAlpha(p[x]));
        }
        png_write_row(png, encoded.row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<Image> decodePng(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size < signatureBytes || png_sig_cmp(data, 0, signatureBytes) != 0 ||
        !chunksFitInside(data, size)) {
        return std::nullopt;
    }
    Source source;
    source.data = data;
    source.size = size;
    return decode(source);
}

std::optional<Image> loadPng(const std::string& path) {
    if (fileType(path) != FileType::File) {
        return std::nullopt;
    }
    const File file(std::fopen(toSystemPath(path).c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        return std::nullopt;
    }
    const long size = std::ftell(file.get());
    if (size <= 0 || static_cast<std::size_t>(size) > maxFileBytes ||
        std::fseek(file.get(), 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return std::nullopt;
    }
    return decodePng(bytes.data(), bytes.size());
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    Encoded encoded;
    if (image.empty() || !encodeInto(image, encoded)) {
        return {};
    }
    return std::move(encoded.bytes);
}

bool savePng(const Image& image, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encodePng(image);
    return !bytes.empty() && saveFileSafely(path, bytes);
}

} // namespace platform
