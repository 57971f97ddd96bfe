// Sound files: our WAV reader, Ogg Vorbis through libvorbisfile, and the output devices.
#include "common/ogg_writer.h"
#include "platform/file_system.h"
#include "platform/sound/pending_sound_device.h"
#include "platform/sound/sound_data.h"
#include "platform/sound/sound_device.h"
#include "platform/stream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>
#include <utility>

namespace platform {
namespace {

// Feeds hand-built WAV bytes and temporary Ogg files to the decoders, then drives the real sound
// device and the pending one that stands in until a device has opened. The small writers append
// little-endian fields, from which makeWav puts together a whole file. The pending-device tests
// decide through a promise or an opener when the device arrives. They keep a reference to it
// before giving up ownership, and read there which calls were passed on.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}
// Writes the low 16 bits, low byte first; higher bits of the value are dropped.
void put16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Reads exactly four characters, so the id needs at least that many; the blank in "fmt " counts,
// and no terminator is written.
void putId(std::vector<std::uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(id[i]));
    }
}

// The fields of a WAV file to build, by default 16-bit mono PCM. The tests fill it by position, so
// the order of the members matters.
struct WavLayout {
    int format = 1;
    int channels = 1;
    int rate = 44100;
    int bits = 16;
    std::vector<std::uint8_t> data;
    bool junkFirst = false;
    // A value above the real size gives a file that ends in the middle of its data chunk.
    int declaredDataSize = -1; // -1: the real size
};

// Writes the RIFF header, an optional extra chunk, the format and then the data. The RIFF size is
// left at 0 and an odd data length gets no pad byte, so the decoding tests also expect the reader
// to put up with both.
std::vector<std::uint8_t> makeWav(const WavLayout& layout) {
    std::vector<std::uint8_t> out;
    putId(out, "RIFF");
    put32(out, 0);
    putId(out, "WAVE");
    if (layout.junkFirst) {
        putId(out, "LIST");
        put32(out, 3); // odd length: padded to 4
        // The last byte is the padding and is not counted in the length. A reader that moved on by
        // 3 would look for the next chunk id one byte too early.
        out.insert(out.end(), {1, 2, 3, 0});
    }
    putId(out, "fmt ");
    put32(out, 16);
    put16(out, layout.format);
    put16(out, layout.channels);
    put32(out, static_cast<std::uint32_t>(layout.rate));
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 gives 44100 * 2 * 16 / 8 =
    // 176400 and 4.
    put32(out, static_cast<std::uint32_t>(layout.rate * layout.channels * layout.bits / 8));
    put16(out, layout.channels * layout.bits / 8);
    put16(out, layout.bits);
    putId(out, "data");
    put32(out, static_cast<std::uint32_t>(layout.declaredDataSize >= 0 ? layout.declaredDataSize
                                                                       : layout.data.size()));
    out.insert(out.end(), layout.data.begin(), layout.data.end());
    return out;
}

TEST(WavReader, DecodesPcmVariants) {
    struct Case {
        const char* name;
        WavLayout layout;
        int channels;
        std::vector<std::int16_t> samples;
    };
    // Each layout is built by a function: GCC 12 reports the clean-up of braced WavLayouts
    // holding a vector in a table as maybe uninitialized (-Wmaybe-uninitialized).
    const auto pcm = [](int channels, int rate, int bits, std::vector<std::uint8_t> data) {
        return WavLayout{1, channels, rate, bits, std::move(data)};
    };
    WavLayout junkFirst = pcm(1, 44100, 16, {5, 0});
    junkFirst.junkFirst = true;
    WavLayout cutData = pcm(1, 44100, 16, {7, 0, 8, 0});
    // Claims 400 bytes where only four follow; the two samples that are there must still come out.
    cutData.declaredDataSize = 400;
    // 8-bit samples are unsigned with silence at 128 and widen as (v - 128) * 256: 0 becomes
    // -32768, 128 becomes 0 and 255 becomes 32512. The cut stereo file holds three samples, and
    // the one without a partner is dropped so that the channels stay paired.
    const std::vector<Case> cases = {
        {"16-bit mono",
         pcm(1, 44100, 16, {0x01, 0x00, 0xFF, 0x7F, 0x00, 0x80}),
         1,
         {1, 32767, -32768}},
        {"8-bit mono", pcm(1, 22050, 8, {0, 128, 255}), 1, {-32768, 0, 32512}},
        {"16-bit stereo", pcm(2, 44100, 16, {1, 0, 2, 0, 3, 0, 4, 0}), 2, {1, 2, 3, 4}},
        {"chunk before fmt", junkFirst, 1, {5}},
        {"cut inside the data", cutData, 1, {7, 8}},
        {"stereo cut between a pair", pcm(2, 44100, 16, {1, 0, 2, 0, 3, 0}), 2, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = makeWav(c.layout);
        const auto sound = decodeWav(bytes.data(), bytes.size());
        // Has to stop the test on failure, since the lines below dereference the result.
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->channels, c.channels);
        EXPECT_EQ(sound->sampleRate, c.layout.rate);
        EXPECT_EQ(sound->samples, c.samples);
    }
}

TEST(WavReader, RefusesWhatItCannotPlay) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // These three headers are complete and differ from a playable file in the format tag, the
    // sample width or the channel count.
    auto compressed = makeWav({2, 1, 44100, 16, {0, 0}});
    auto wide = makeWav({1, 1, 44100, 24, {0, 0, 0}});
    auto surround = makeWav({1, 6, 44100, 16, {0, 0}});
    auto noData = makeWav({1, 1, 44100, 16, {}});
    // With empty data the file ends in the data chunk's id and size, four bytes each. Cutting
    // these 8 bytes leaves a file that stops right after its format chunk.
    noData.resize(noData.size() - 8);
    const std::vector<Case> cases = {
        {"empty", {}},
        {"not riff", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"compressed", compressed},
        {"24 bits", wide},
        {"six channels", surround},
        {"no data chunk", noData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodeWav(c.bytes.data(), c.bytes.size()));
    }
}

// Creates a temporary folder before each test and removes it with everything in it afterwards. The
// write helpers and path() take the same bare file name, so a test writes a file and loads it
// under one name.
class SoundFiles : public ::testing::Test {
  protected:
    // One folder per process: CTest may run two of these cases at once.
    SoundFiles()
        : folder(std::filesystem::temp_directory_path() /
                 ("quon_sound_test_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
    }
    ~SoundFiles() override { std::filesystem::remove_all(folder); }

    // The loader gets the name converted by fromSystemPath, while the write helpers below use the
    // system's own path directly.
    std::string path(const std::string& name) const {
        return fromSystemPath((folder / name).string());
    }

    void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        // The stream is a temporary and closes at the end of the statement, so the bytes are
        // written out before a test loads the file.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    void writeOgg(const std::string& name, int frames) const {
        testing_support::writeOggTone((folder / name).string(), frames);
    }

    std::filesystem::path folder;
};

TEST_F(SoundFiles, OggVorbisDecodesToSixteenBitSamples) {
    writeOgg("tone.ogg", 4410);
    const auto sound = loadSoundFile(path("tone.ogg"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, 44100);
    // With one channel the sample count is the frame count; 4410 frames are a tenth of a second,
    // and the length may be off by 10.
    EXPECT_NEAR(static_cast<double>(sound->samples.size()), 4410.0, 10.0);
    int peak = 0;
    for (const std::int16_t s : sound->samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // Vorbis is lossy, so the test asks for a loud signal and not for exact sample values.
    EXPECT_GT(peak, 10000);
}

TEST_F(SoundFiles, DamagedOrMissingFilesGiveNoSound) {
    // Begins with the mark of an Ogg page but ends after nine bytes, before a page header is
    // complete.
    writeBytes("junk.ogg", {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5});
    writeBytes("junk.wav", {'R', 'I', 'F', 'F'});
    EXPECT_FALSE(loadSoundFile(path("junk.ogg")));
    EXPECT_FALSE(loadSoundFile(path("junk.wav")));
    EXPECT_FALSE(loadSoundFile(path("missing.wav")));
    EXPECT_FALSE(loadSoundFile(path("missing.ogg")));
}

// Each case runs in a fresh process: the sound library reads its settings once.
class SoundDeviceDeathTest : public ::testing::Test {
  protected:
    // In this style the child process runs the test program anew instead of going on from a fork,
    // so it starts with a sound library that has not read its settings yet.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // Opens the device with the drivers given and the log level given (nullptr: unset).
    static void openWith(const char* drivers, const char* logLevel) {
        // The variables must be set before the device is opened; later changes would come too late
        // for the library. The 1 replaces a value already in the environment.
        setenv("ALSOFT_DRIVERS", drivers, 1);
        if (logLevel != nullptr) {
            setenv("ALSOFT_LOGLEVEL", logLevel, 1);
        } else {
            unsetenv("ALSOFT_LOGLEVEL");
        }
        openSoundDevice(32);
        // A death test fails if its statement returns, so the child ends itself, and code 0 shows
        // that opening came back normally.
        std::exit(0);
    }
};

// Without a sound card (or with one) the libraries would report on the terminal.
TEST_F(SoundDeviceDeathTest, OpensWithoutAWordOnTheTerminal) {
    for (const char* drivers : {"alsa", "pulse,alsa,oss", "null"}) {
        SCOPED_TRACE(drivers);
        // The matcher gets what the child wrote to the standard error stream; a single message
        // from a library fails the case.
        EXPECT_EXIT(openWith(drivers, nullptr), ::testing::ExitedWithCode(0), ::testing::IsEmpty());
    }
}

TEST_F(SoundDeviceDeathTest, AnAskedForLogLevelIsLeftAlone) {
    // The opposite of the test above: with a level set by the user, the library's messages must
    // still come through.
    EXPECT_EXIT(openWith("null", "3"), ::testing::ExitedWithCode(0),
                ::testing::Not(::testing::IsEmpty()));
}

TEST(SoundDevice, RunsWithTheNullDriverAndIgnoresBadChannelsAndSounds) {
    // The null driver needs no sound card, so the test also runs on machines without one.
    setenv("ALSOFT_DRIVERS", "null", 1);
    auto device = openSoundDevice(32);
    ASSERT_TRUE(device);
    SoundData sound{44100, 1, std::vector<std::int16_t>(441, 1000)};
    const int id = device->upload(sound);
    EXPECT_NE(id, SoundDevice::kNoSound);
    // A sound without samples gets no id.
    EXPECT_EQ(device->upload(SoundData{}), SoundDevice::kNoSound);
    device->setVolume(0, 0.5f);
    device->play(0, id);
    device->play(31, id);
    // With 32 channels the valid numbers are 0 to 31, so 32 and -1 lie just outside, and 999 is an
    // id that was not handed out. Nothing is expected of these calls except that they return.
    device->play(32, id);
    device->play(-1, id);
    device->play(0, SoundDevice::kNoSound);
    device->play(0, 999);
}

TEST(PendingSoundDevice, PassesEveryCallOnOnceOpen) {
    std::promise<std::unique_ptr<SoundDevice>> opened;
    PendingSoundDevice pending(opened.get_future());
    auto recording = std::make_unique<RecordingSoundDevice>();
    // Taken before the move: ownership passes through the promise to pending, but the object stays
    // where it is, so the reference holds for as long as pending keeps the device.
    const RecordingSoundDevice& seen = *recording;
    opened.set_value(std::move(recording));
    // The promise is already fulfilled, so this first call finds the device open.
    EXPECT_EQ(pending.upload(SoundData{44100, 1, {1, 2}}), 1);
    pending.play(3, 1);
    pending.setVolume(3, 0.25f);
    ASSERT_EQ(seen.plays().size(), 1u);
    EXPECT_EQ(seen.plays()[0].channel, 3);
    EXPECT_FLOAT_EQ(seen.volumes()[3], 0.25f);
}

// An opener waits for the window's first frame; a window that is never shown has it opened
// by the first call after the longest wait.
TEST(PendingSoundDevice, OpensOnceTheWindowShowsItsFramesOrAfterTheLongestWait) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "opened by the first frame" : "opened after the longest wait");
        // Atomic because the opener runs on another thread than the checks.
        std::atomic<int> openings{0};
        auto recording = std::make_unique<RecordingSoundDevice>();
        const RecordingSoundDevice& seen = *recording;
        // An hour cannot pass within the test, so in the first case only windowShown() can start
        // the opening. Zero has run out by the first call, so in the second case no frame is
        // needed.
        const auto longestWait = shown ? std::chrono::hours(1) : std::chrono::milliseconds(0);
        PendingSoundDevice pending(
            [&] {
                ++openings;
                // Gives the device away, so a second run of the opener would return null; the
                // counter makes such a run visible.
                return std::unique_ptr<SoundDevice>(std::move(recording));
            },
            longestWait);
        const int id = pending.upload(SoundData{44100, 1, {7}});
        pending.setVolume(1, 0.5f);
        if (shown) {
            pending.play(1, id);
            pending.rest();
            // Upload, volume, play and rest have all been called by now, and none of them may open
            // the device before the first frame.
            EXPECT_EQ(openings.load(), 0);
            pending.windowShown();
        } else {
            pending.play(1, id);
        }
        // Each call looks whether the device has opened on its thread meanwhile.
        for (int tries = 0; seen.uploads().empty() && tries < 5000; ++tries) {
            // At most 5000 waits of a millisecond, so a device that does not open fails the checks
            // below instead of hanging the test.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            pending.rest();
        }
        pending.windowShown(); // a second time changes nothing
        EXPECT_EQ(openings.load(), 1);
        ASSERT_EQ(seen.uploads().size(), 1u);
        EXPECT_FLOAT_EQ(seen.volumes()[1], 0.5f);
        ASSERT_EQ(seen.plays().size(), 1u);
        EXPECT_EQ(seen.plays()[0].channel, 1);
    }
}

// Refuses sounds without samples, as a real device does, and keeps its own ids.
class RefusingSoundDevice final : public SoundDevice {
  public:
    int upload(const SoundData& sound) override {
        if (sound.samples.empty()) {
            return kNoSound;
        }
        samples.push_back(sound.samples.front());
        // Counts from 101, away from the ids that pending hands out from 1, so an id passed on
        // untranslated would be noticed.
        return 100 + static_cast<int>(samples.size());
    }
    void play(int channel, int sound) override { plays.push_back({channel, sound}); }
    // The channel is not recorded; only the volume can be checked.
    void setVolume(int channel, float volume) override { volumes.push_back(volume); }

    std::vector<std::int16_t> samples;
    std::vector<RecordingSoundDevice::Play> plays;
    std::vector<float> volumes;
};

TEST(PendingSoundDevice, KeepsCallsInOrderUntilTheDeviceHasOpened) {
    std::promise<std::unique_ptr<SoundDevice>> opened;
    PendingSoundDevice pending(opened.get_future());
    // Nothing waits for the device: ids come at once.
    const int first = pending.upload(SoundData{44100, 1, {7}});
    // The device that would refuse this sound is not there yet, so it gets an ordinary id like the
    // others.
    const int refused = pending.upload(SoundData{44100, 1, {}});
    const int second = pending.upload(SoundData{44100, 1, {9}});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(second, 3);
    pending.setVolume(0, 0.5f);
    pending.play(0, second);
    pending.play(1, refused);
    pending.rest();

    auto device = std::make_unique<RefusingSoundDevice>();
    const RefusingSoundDevice& seen = *device;
    opened.set_value(std::move(device));
    // Fulfilling the promise passes nothing on by itself; the stored calls wait for the next call
    // on pending.
    EXPECT_TRUE(seen.plays.empty());
    pending.rest(); // the next call finds the device open
    // The empty sound was refused and left no entry, while the other two arrived in their order.
    EXPECT_EQ(seen.samples, (std::vector<std::int16_t>{7, 9}));
    EXPECT_EQ(seen.volumes, std::vector<float>{0.5f});
    ASSERT_EQ(seen.plays.size(), 2u);
    EXPECT_EQ(seen.plays[0].sound, 102); // the device's id of the second sound
    // The id 2 looked valid when it was handed out; after the refusal it stands for no sound.
    EXPECT_EQ(seen.plays[1].sound, SoundDevice::kNoSound);

    // Once open, ids still count on from the ones handed out, and refusals are told.
    EXPECT_EQ(pending.upload(SoundData{44100, 1, {11}}), 4);
    EXPECT_EQ(pending.upload(SoundData{44100, 1, {}}), SoundDevice::kNoSound);
    pending.play(2, first);
    // An id from before the opening stays valid: 1 still leads to the device's 101.
    EXPECT_EQ(seen.plays.back().sound, 101);
}

TEST(PendingSoundDevice, RunsSilentWhenNothingOpened) {
    std::promise<std::unique_ptr<SoundDevice>> opened;
    PendingSoundDevice pending(opened.get_future());
    opened.set_value(nullptr);
    // Without a device uploads still give ids, so callers need no special case for silence.
    EXPECT_NE(pending.upload(SoundData{44100, 1, {1, 2}}), SoundDevice::kNoSound);
    pending.play(0, 1);
    pending.rest();
    EXPECT_FALSE(pending.resting());
}

TEST(SoundDevice, RestsAfterAQuietWhileAndWakesForTheNextSound) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    auto device = openSoundDevice(4);
    ASSERT_TRUE(device);
    // 441 samples at 44100 per second last 10 ms.
    const int id = device->upload(SoundData{44100, 1, std::vector<std::int16_t>(441, 1000)});
    device->play(2, id);
    device->rest();
    EXPECT_FALSE(device->resting()); // still playing
    // A sound of 10 ms, then a second of quiet; generous for a slow machine.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!device->resting() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Rest has to be called again and again, as the caller's frames would do; the loop ends
        // when the device rests or after 20 seconds.
        device->rest();
    }
    EXPECT_TRUE(device->resting());
    device->play(1, id);
    // Play alone wakes the device, with no call of rest() in between.
    EXPECT_FALSE(device->resting());
}

} // namespace
} // namespace platform
