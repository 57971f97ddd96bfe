// Loading the images and sounds at start-up, and playing sounds over 32 channels.
#include "common/ogg_writer.h"
#include "game/options.h"
#include "platform/graphics/png.h"
#include "program_fixture.h"

#include <filesystem>
#include <fstream>

namespace shell {
namespace {

using ResourcesTest = ProgramFixture;

// Changes files in the data folder where a test needs it, starts the program, then reads the
// loaded images and sounds, the messages shown and the recorded uploads and plays. Files have to
// be changed before startUp(), because the checks look at what that call loaded. Uploads are told
// apart by position: 0 is the move sound and 1 the fall sound. The first test builds a new
// platform and program for each file and calls run(), so that one failed start cannot affect the
// next.
TEST_F(ResourcesTest, EveryMissingFileEndsTheStartWithItsMessage) {
    for (const char* file : {"piece quon.png", "piece 3.png", "logo quon.png", "star.png",
                             "moon.png", "snd move.wav", "snd levels.wav"}) {
        SCOPED_TRACE(file);
        const std::filesystem::path path = std::filesystem::path("data") / file;
        const std::filesystem::path aside = folder.path() / "aside";
        std::filesystem::rename(path, aside);

        auto backend = std::make_unique<platform::HeadlessBackend>();
        // Taken before the move: the backend object stays at its address, so the reference holds
        // as long as the platform that owns it.
        platform::HeadlessBackend& box = *backend;
        platform::Platform missing(std::move(backend), std::make_unique<platform::TestClock>());
        Program broken(missing, "quonstravel");
        EXPECT_NE(broken.run(), 0);
        ASSERT_EQ(box.messages().size(), 1u);
        EXPECT_EQ(box.messages()[0].text, std::string("data\\") + file + " is missing.");
        EXPECT_EQ(box.messages()[0].caption, kApplicationTitle);
        EXPECT_EQ(box.messages()[0].icon, platform::MessageIcon::Warning);
        EXPECT_FALSE(box.windowVisible());
        EXPECT_EQ(box.framesPresented(), 0);
        // A start that fails must not leave a configuration behind either.
        EXPECT_FALSE(std::filesystem::exists("quonstravel.cfg"));

        // Put back so that the next round lacks only its own file.
        std::filesystem::rename(aside, path);
    }
}

TEST_F(ResourcesTest, OversizedPicturesKeepTheirUpperLeftPart) {
    // Every cell draws a block and every star the star: huge ones would stall each frame.
    struct Case {
        const char* file;
        int width;
        int height;
        int keptWidth;
        int keptHeight;
    };
    // Each side has its own limit and nothing is scaled: 300 x 40 becomes 64 x 40, and 100 x 2000
    // becomes 100 x 1024. The star is one pixel over on both sides, which tests the edge of its
    // limit.
    for (const Case& c :
         {Case{"data/piece 2.png", 300, 40, 64, 40}, Case{"data/star.png", 17, 17, 16, 16},
          Case{"data/moon.png", 100, 2000, 100, 1024}}) {
        platform::Image big(c.width, c.height);
        big.fill(platform::makePixel(10, 20, 30));
        // Marks the corner, so that a cut from the centre or the far side would show the fill
        // colour at (0, 0).
        big.setPixel(0, 0, platform::makePixel(200, 0, 0));
        ASSERT_TRUE(platform::savePng(big, c.file));
    }
    ASSERT_TRUE(program->startUp());
    const game::GameImages& images = program->resources->images;
    EXPECT_EQ(images.blockImages[1].width(), 64);
    EXPECT_EQ(images.blockImages[1].height(), 40);
    EXPECT_EQ(images.blockImages[1].pixel(0, 0), platform::makePixel(200, 0, 0));
    EXPECT_EQ(images.star.width(), 16);
    EXPECT_EQ(images.star.height(), 16);
    EXPECT_EQ(images.moon.width(), 100);
    EXPECT_EQ(images.moon.height(), 1024);
    EXPECT_TRUE(headless->messages().empty());
}

TEST_F(ResourcesTest, AnOggFileTakesThePlaceOfTheWav) {
    // With the wav gone, the first upload can only come from the ogg.
    std::filesystem::remove("data/snd move.wav");
    testing_support::writeOggTone("data/snd move.ogg", 2205);
    ASSERT_TRUE(program->startUp());
    ASSERT_EQ(sounds->uploads().size(), 10u);
    // The tone is about 2205 samples; the made move sound is shorter.
    EXPECT_NEAR(static_cast<double>(sounds->uploads()[0].samples.size()), 2205.0, 10.0);
    EXPECT_EQ(sounds->uploads()[0].sampleRate, 44100);
}

TEST_F(ResourcesTest, AnOggFileThatDoesNotDecodeGivesWayToTheWav) {
    const auto wavSize = std::filesystem::file_size("data/snd fall.wav");
    std::ofstream("data/snd fall.ogg") << "not a vorbis stream";
    ASSERT_TRUE(program->startUp());
    // The wav has a 44-byte header and two bytes per sample, so the sample count gives back the
    // file size only if the wav was loaded.
    EXPECT_EQ(sounds->uploads()[1].samples.size() * 2 + 44, wavSize);
}

// Unlike a sound with no file at all, which ends the start with a message, a broken ogg only
// leaves its sound silent. The last call has no expectation: playing that sound must simply
// return.
TEST_F(ResourcesTest, AnUndecodableOggWithoutWavStartsSilently) {
    std::filesystem::remove("data/snd time.wav");
    std::ofstream("data/snd time.ogg") << "junk";
    ASSERT_TRUE(program->startUp());
    EXPECT_TRUE(headless->messages().empty());
    program->resources->playSound(game::SoundRole::Time);
}

TEST_F(ResourcesTest, SoundsRotateOverThirtyTwoChannelsOnlyWhileSoundIsOn) {
    ASSERT_TRUE(program->startUp());
    Resources& resources = *program->resources;
    // Start-up has already played a sound, so the rotation is set back to a known channel.
    resources.nextChannel = 0;
    const std::size_t before = sounds->plays().size(); // the title's first zoom
    setOption(game::kOptionSound, false);
    resources.playSound(game::SoundRole::Move);
    EXPECT_EQ(sounds->plays().size(), before);
    // A muted call must not use up a channel.
    EXPECT_EQ(resources.nextChannel, 0);

    setOption(game::kOptionSound, true);
    for (int i = 0; i < 33; ++i) {
        // Calls 0 to 31 take channels 0 to 31. Call 32 wraps to channel 0 and plays a different
        // sound, so the checks can tell it from the first play there.
        resources.playSound(i == 32 ? game::SoundRole::Life : game::SoundRole::Move);
    }
    ASSERT_EQ(sounds->plays().size(), before + 33);
    EXPECT_EQ(sounds->plays()[before + 31].channel, 31);
    EXPECT_EQ(sounds->plays()[before + 32].channel, 0);
    EXPECT_EQ(sounds->plays()[before + 32].sound,
              resources.sounds[static_cast<int>(game::SoundRole::Life)]);
    EXPECT_EQ(resources.nextChannel, 1);
}

TEST_F(ResourcesTest, ImagesHaveTheirHandlesAndTheTitleWordIsCutInThree) {
    ASSERT_TRUE(program->startUp());
    const Resources& r = *program->resources;
    // A cell is one pixel wider and higher than the piece image.
    EXPECT_EQ(program->geometry.cellWidth, r.images.piece.width() + 1);
    EXPECT_EQ(program->geometry.cellHeight, r.images.piece.height() + 1);
    EXPECT_EQ(r.images.logoStravel.handleX(), r.images.logoStravel.width() / 2);
    EXPECT_EQ(r.images.logoStravel.handleY(), 0);
    EXPECT_EQ(r.images.logoQuonFrames.frameCount(), 3);
    EXPECT_EQ(r.images.logoQuonFrames.frameWidth(), r.images.logoQuon.width() / 3);
    // The handle is the middle of one frame, not of the whole strip, and both divisions round
    // down: a strip 100 wide gives frames of 33 and a handle at 16.
    EXPECT_EQ(r.images.logoQuonFrames.handleX(), r.images.logoQuon.width() / 3 / 2);
    EXPECT_EQ(r.images.logoQuonFrames.handleY(), r.images.logoQuon.height() / 2);
    EXPECT_EQ(r.images.star.handleX(), r.images.star.width() / 2);
    EXPECT_EQ(r.images.makerLogo.width(), 52);
    EXPECT_EQ(r.images.makerLogo.height(), 47);
}

} // namespace
} // namespace shell
