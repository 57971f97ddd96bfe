// The images and sounds the game draws and plays, loaded once at start-up.
#include "shell/resources.h"

#include "game/options.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/sound/sound_data.h"
#include "shell/maker_logo_png.h"
#include "support/path_helpers.h"

#include <algorithm>

namespace shell {

namespace {

// The position here is the index into images.blockImages, so swapping two entries swaps the
// pictures of two blocks. A list shorter than kBlockCount would still compile, leaving null
// pointers that loadBlockImages turns into strings.
constexpr std::array<const char*, Resources::kBlockCount> kBlockFiles = {
    "data\\piece 1.png",    "data\\piece 2.png",        "data\\piece 3.png",
    "data\\piece safe.png", "data\\piece teleport.png", "data\\piece wormhole.png",
};

// Must stay in the order of the SoundRole values: loadSounds stores each sound under its position
// here, and playSound looks it up by the role cast to int.
constexpr std::array<const char*, game::kSoundRoleCount> kSoundFiles = {
    "data\\snd move.wav",   "data\\snd fall.wav",     "data\\snd teleport.wav",
    "data\\snd solved.wav", "data\\snd wormhole.wav", "data\\snd time.wav",
    "data\\snd life.wav",   "data\\snd zoom.wav",     "data\\snd gameover.wav",
    "data\\snd levels.wav",
};

constexpr const char* kMakerLogoName = "logo marlek.png";

// The largest side of each kind of picture. A frame draws the blocks once per cell and the
// star once per star (10000 at most), so a huge picture there would take seconds a frame.
constexpr int kMaxBlockSide = 64;
// At 16 by 16, 10000 stars come to 2,560,000 pixels a frame; at 64 by 64 they would be 40,960,000.
constexpr int kMaxStarSide = 16;
// The logos and the moon are drawn once a frame.
constexpr int kMaxPictureSide = 1024;

// Copies pixels without scaling. Neither side may exceed the source's, since the rows are read
// unchecked. The result is a new image, so handles and frames have to be set after this step.
platform::Image upperLeft(const platform::Image& image, int width, int height) {
    platform::Image part(width, height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(image.row(y), width, part.row(y));
    }
    part.pixelsChanged();
    return part;
}

std::string oggAlternative(const std::string& path) {
    return support::stripExtension(path, false) + ".ogg";
}

} // namespace

Resources::Resources(platform::Platform& platform, const game::Options& options,
                     std::string messageCaption)
    : platform_(platform), options_(options), messageCaption_(std::move(messageCaption)) {}

// Only tells the player. Stopping the start is up to the callers, which pass the failure on as
// false or nullopt.
void Resources::reportMissing(const std::string& path) {
    platform_.backend().messageBox(messageCaption_, path + " is missing.",
                                   platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

// An empty result has already been reported, so callers just return false. A picture that is too
// large is cropped, not refused.
std::optional<platform::Image> Resources::loadImageOrEnd(const std::string& path, int maxSide) {
    auto image = platform_.images().load(path);
    if (!image) {
        reportMissing(path);
    } else if (image->width() > maxSide || image->height() > maxSide) {
        // Each side is limited separately: with a limit of 64, a 100 by 40 picture becomes 64 by
        // 40, and no row beyond its height is read.
        image = upperLeft(*image, std::min(image->width(), maxSide),
                          std::min(image->height(), maxSide));
    }
    return image;
}

bool Resources::loadPiece() {
    auto image = loadImageOrEnd("data\\piece quon.png", kMaxBlockSide);
    if (!image) {
        return false;
    }
    images.piece = std::move(*image);
    return true;
}

bool Resources::loadBlockImages() {
    for (int i = 0; i < kBlockCount; ++i) {
        auto image = loadImageOrEnd(kBlockFiles[i], kMaxBlockSide);
        if (!image) {
            return false;
        }
        images.blockImages[i] = std::move(*image);
    }
    return true;
}

bool Resources::loadDecorations() {
    auto stravel = loadImageOrEnd("data\\logo stravel.png", kMaxPictureSide);
    if (!stravel) {
        return false;
    }
    images.logoStravel = std::move(*stravel);
    // Set after the move, because the assignment replaces the whole image, handle included.
    images.logoStravel.setHandle(images.logoStravel.width() / 2, 0);

    auto quon = loadImageOrEnd("data\\logo quon.png", kMaxPictureSide);
    if (!quon) {
        return false;
    }
    // The copy has to come before the move below, which gives up the pixels of the loaded picture.
    images.logoQuon = *quon;
    // The title flies the word in as three pieces cut side by side.
    images.logoQuonFrames = std::move(*quon);
    // The division drops a remainder: a logo cropped to 1024 gives frames of 341, which cover 1023
    // columns and leave the last one out.
    const int frameWidth = images.logoQuonFrames.width() / 3;
    const int frameHeight = images.logoQuonFrames.height();
    images.logoQuonFrames.setFrames(frameWidth, frameHeight, 3);
    images.logoQuonFrames.setHandle(frameWidth / 2, frameHeight / 2);

    auto starImage = loadImageOrEnd("data\\star.png", kMaxStarSide);
    if (!starImage) {
        return false;
    }
    images.star = std::move(*starImage);
    images.star.setHandle(images.star.width() / 2, images.star.height() / 2);

    auto moonImage = loadImageOrEnd("data\\moon.png", kMaxPictureSide);
    if (!moonImage) {
        return false;
    }
    images.moon = std::move(*moonImage);

    // The logo comes from bytes in the program, registered under a name first so that load can
    // find it. If it fails to decode, an empty image takes its place and the start goes on without
    // a message.
    platform_.images().registerFile(kMakerLogoName, kMakerLogoPng, kMakerLogoPngSize);
    images.makerLogo = platform_.images().load(kMakerLogoName).value_or(platform::Image());
    return true;
}

// Only nullopt ends the start; kNoSound counts as a loaded sound. The Ogg file of the same name is
// preferred, so the WAV file may be absent when there is one.
std::optional<int> Resources::loadSoundOrEnd(const std::string& path) {
    const std::string alternative = oggAlternative(path);
    if (platform::fileType(alternative) == platform::FileType::File) {
        // An Ogg file that does not decode gives way to the WAV file; without one the
        // sound stays silent, since the Ogg file was there.
        if (const auto ogg = platform::loadSoundFile(alternative)) {
            return platform_.sound().upload(*ogg);
        }
        const auto wav = platform::loadSoundFile(path);
        return wav ? platform_.sound().upload(*wav) : platform::SoundDevice::kNoSound;
    }
    const auto wav = platform::loadSoundFile(path);
    if (!wav) {
        reportMissing(path);
        return std::nullopt;
    }
    return platform_.sound().upload(*wav);
}

// Stops at the first sound that is missing, so the player sees one message rather than one for
// each file.
bool Resources::loadSounds() {
    for (int i = 0; i < game::kSoundRoleCount; ++i) {
        const auto sound = loadSoundOrEnd(kSoundFiles[i]);
        if (!sound) {
            return false;
        }
        sounds[i] = *sound;
    }
    return true;
}

void Resources::playSound(game::SoundRole role) {
    if (!options_.isOn(game::kOptionSound)) {
        return;
    }
    platform_.sound().play(nextChannel, sounds[static_cast<int>(role)]);
    // Taking the channels in turn lets a new sound start while earlier ones play on; after channel
    // kChannelCount - 1 comes 0 again. With sound switched off the turn does not advance.
    nextChannel = (nextChannel + 1) % kChannelCount;
}

// Every channel is set, since the next sound may start on whichever is next in turn.
void Resources::setVolume(float volume) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        platform_.sound().setVolume(channel, volume);
    }
}

} // namespace shell
