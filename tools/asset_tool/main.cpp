// asset_tool: draws and synthesises the game's pictures and sounds into its data folder.
#include "asset_tool/blocks.h"
#include "asset_tool/font_sheet.h"
#include "asset_tool/icons.h"
#include "asset_tool/logos.h"
#include "asset_tool/maker_logo.h"
#include "asset_tool/piece.h"
#include "asset_tool/sky.h"
#include "asset_tool/sounds.h"
#include "asset_tool/wav_writer.h"
#include "platform/graphics/png.h"
#include "platform/save_file_safely.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Takes a data folder and an optional source folder, makes the assets in memory and writes them
// out as PNG pictures, font sheets, WAV sounds and one C++ source file holding the emblem's bytes.
// Pictures and font sheets go through saveImage, while sounds and the source text go through
// writeBytes. Failures travel up as false alongside a message on stderr, and main turns the four
// group results into the exit code.
constexpr int kTileSize = 32;

// As the game writes its files, so that a tool stopped halfway leaves no half file.
bool writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return platform::saveFileSafely(path.string(), bytes);
}

bool writeText(const fs::path& path, const std::string& text) {
    return writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool saveImage(const platform::Image& image, const fs::path& path) {
    if (!platform::savePng(image, path.string())) {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
        return false;
    }
    std::printf("%s (%d x %d)\n", path.string().c_str(), image.width(), image.height());
    return true;
}

bool savePicture(const assets::Canvas& canvas, const fs::path& path) {
    return saveImage(canvas.toImage(), path);
}

bool makePictures(const fs::path& data) {
    using assets::BlockKind;
    bool ok = savePicture(assets::drawPiece(kTileSize), data / "piece quon.png");
    for (const BlockKind kind : {BlockKind::step1, BlockKind::step2, BlockKind::step3,
                                 BlockKind::safe, BlockKind::teleporter, BlockKind::wormhole}) {
        // The save stands left of && so that it runs even when ok is already false; with the
        // operands swapped, the first failure would skip all later pictures.
        ok = savePicture(assets::drawBlock(kind, kTileSize), data / assets::blockFileName(kind)) &&
             ok;
    }
    ok = savePicture(assets::drawQuonLogo(), data / "logo quon.png") && ok;
    ok = savePicture(assets::drawStravelLogo(), data / "logo stravel.png") && ok;
    ok = savePicture(assets::drawStar(), data / "star.png") && ok;
    ok = savePicture(assets::drawMoon(), data / "moon.png") && ok;
    fs::create_directories(data / "icons");
    ok = savePicture(assets::drawIcon(64), data / "icons" / "icon 64.png") && ok;
    ok = savePicture(assets::drawIcon(256), data / "icons" / "icon 256.png") && ok;
    for (const int size : {64, 256}) {
        // Joins kind and size into names such as "level set 64.png". The size is captured by value
        // from the current pass of the loop.
        const auto iconPath = [&data, size](const char* kind) {
            std::string name = kind;
            name += ' ';
            name += std::to_string(size);
            name += ".png";
            return data / "icons" / name;
        };
        ok = savePicture(assets::drawFileIcon(assets::FileIcon::levelSet, size),
                         iconPath("level set")) &&
             ok;
        ok = savePicture(assets::drawFileIcon(assets::FileIcon::pod, size), iconPath("pod")) && ok;
    }
    return ok;
}

bool makeFont(const fs::path& data) {
    const assets::font::FontImages font = assets::font::drawFontSheet(assets::font::fontGlyphs());
    // Here && does stop early: if the glyph sheet cannot be saved, the marker sheet is not
    // attempted.
    return saveImage(font.glyphs, data / "font.png") && saveImage(font.marker, data / "font d.png");
}

bool makeSounds(const fs::path& data) {
    bool ok = true;
    for (const assets::NamedSound& sound : assets::makeSounds()) {
        const fs::path path = data / sound.fileName;
        if (!writeBytes(path, assets::encodeWav(sound.samples, assets::kSampleRate))) {
            std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
            ok = false;
            // Goes on to the next sound, so one failed file costs neither the others nor the false
            // result.
            continue;
        }
        std::printf("%s (%zu samples)\n", path.string().c_str(), sound.samples.size());
    }
    return ok;
}

bool makeMakerLogo(const fs::path& sourceFolder) {
    const std::vector<std::uint8_t> png = platform::encodePng(assets::drawMakerLogo().toImage());
    const fs::path path = sourceFolder / "maker_logo_png.cpp";
    // An empty result counts as a failed encoding and is tested first, so the source file is not
    // replaced by one whose array has no bytes.
    if (png.empty() || !writeText(path, assets::makerLogoSource(png))) {
        std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
        return false;
    }
    std::printf("%s (%zu PNG bytes)\n", path.string().c_str(), png.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // argc counts the program name too, so 2 or 3 means one or two folders. Wrong usage exits with
    // 2, a failed write with 1.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr,
                     "usage: asset_tool <output data folder> [<output source folder>]\n"
                     "  the source folder (default src/shell) receives maker_logo_png.cpp\n");
        return 2;
    }
    const fs::path data = argv[1];
    // The default is relative, so it depends on the directory the tool is started from.
    const fs::path sourceFolder = argc == 3 ? fs::path(argv[2]) : fs::path("src/shell");
    std::error_code error;
    // A folder that already exists is no error, so the tool can run again over earlier output.
    fs::create_directories(data, error);
    fs::create_directories(sourceFolder, error);
    // Each result is stored before they are combined; calling the functions inside the && chain
    // would skip the remaining groups after a failure.
    const bool pictures = makePictures(data);
    const bool font = makeFont(data);
    const bool sounds = makeSounds(data);
    const bool logo = makeMakerLogo(sourceFolder);
    return pictures && font && sounds && logo ? 0 : 1;
}
