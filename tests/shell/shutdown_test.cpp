// The end of the program: a termination signal whatever dialog is open, and a configuration
// that cannot be written.
#include "files/language_file.h"
#include "game/command_tags.h"
#include "platform/key_codes.h"
#include "program_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace shell {
namespace {

constexpr const char* kConfiguration = "quonstravel.cfg";

class ShutdownTest : public ProgramFixture {
  protected:
    void SetUp() override { std::filesystem::remove_all(kConfiguration); }

    // Runs the whole program. Once it shows frames, open runs once (it opens a dialog); the
    // dialog that opens then is where a termination signal comes in. A program that does not
    // end within a few thousand pumps is closed, and gaveUp tells so.
    int runAndSignalInDialog(const std::function<void()>& open) {
        headless->onPump([this, open, pumps = 0]() mutable {
            ++pumps;
            if (pumps == 1) {
                // Nothing before the first frame; the screen is then the title.
            } else if (headless->framesPresented() >= 3 && !opened) {
                opened = true;
                open();
            } else if (pumps > 5000 && !gaveUp) {
                gaveUp = true;
                platform->windowEvent(platform::kEventWindowClose, 0, 0);
            }
        });
        headless->onDialog([this] {
            ++dialogsOpened;
            platform->requestTermination();
        });
        return program->run();
    }

    bool opened = false;
    bool gaveUp = false;
    int dialogsOpened = 0;
};

// Each dialog a player can leave open closes as if cancelled; the session is kept and the
// game ends with 0.
TEST_F(ShutdownTest, ASignalWithADialogOpenEndsTheGameAsIfTheDialogWasCancelled) {
    std::ofstream("levels/notes.lvl") << "not a level set";
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Case> cases{
        {"save requester", [this] { platform->menuCommand(kCommandSaveLevelSet); }},
        {"load requester", [this] { platform->menuCommand(kCommandLoadLevelSet); }},
        {"fill question",
         [this] {
             platform->menuCommand(kCommandEditorMode);
             platform->menuCommand(kCommandFillBlocks);
         }},
        {"statistics", [this] { platform->menuCommand(kCommandStatistics); }},
        {"could not be read", [this] { platform->fileDropped("levels/notes.lvl"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(kConfiguration);
        freshProgram();
        opened = false;
        gaveUp = false;
        dialogsOpened = 0;
        EXPECT_EQ(runAndSignalInDialog(c.open), 0);
        EXPECT_FALSE(gaveUp);
        EXPECT_EQ(dialogsOpened, 1);
        EXPECT_EQ(program->state(), kStateQuit);
        EXPECT_TRUE(std::filesystem::is_regular_file(kConfiguration));
        // Cancelled: nothing was filled, saved or loaded.
        EXPECT_EQ(program->levelData.levels[0].countBlocks(true), 0);
        EXPECT_EQ(program->levelSetPath, "levels\\Default.lvl");
        EXPECT_FALSE(std::filesystem::exists("levels/Default.lvl"));
    }
}

TEST_F(ShutdownTest, AConfigurationThatCannotBeWrittenAsksToTryAgainOrLeave) {
    ASSERT_TRUE(program->startUp());
    runFor(50);
    // A folder where the file belongs: no write can replace it.
    std::filesystem::create_directory(kConfiguration);
    const std::string shown = (std::filesystem::current_path() / kConfiguration).string();
    const std::string question =
        program->languages->withPath(files::OptionalEntry::ConfigurationNotSaved, shown);

    // Once more, after the player made room: the file is written.
    headless->queueAnswer(platform::kAnswerOk);
    headless->onDialog([] { std::filesystem::remove_all(kConfiguration); });
    EXPECT_EQ(program->shutDown(), 0);
    ASSERT_EQ(headless->messages().size(), 1u);
    EXPECT_EQ(headless->messages()[0].text, question);
    EXPECT_EQ(headless->messages()[0].buttons, platform::MessageButtons::OkCancel);
    EXPECT_TRUE(std::filesystem::is_regular_file(kConfiguration));

    // Leaving without it: asked again after every failed try, until the player leaves.
    std::filesystem::remove_all(kConfiguration);
    std::filesystem::create_directory(kConfiguration);
    headless->onDialog({});
    headless->queueAnswer(platform::kAnswerOk);
    headless->queueAnswer(0);
    EXPECT_EQ(program->shutDown(), 0);
    EXPECT_EQ(headless->messages().size(), 3u);
    EXPECT_TRUE(std::filesystem::is_directory(kConfiguration));
}

TEST_F(ShutdownTest, AfterASignalAConfigurationNotWrittenIsToldOnStandardError) {
    ASSERT_TRUE(program->startUp());
    runFor(50);
    std::filesystem::create_directory(kConfiguration);
    platform->requestTermination();
    runFor(50);
    ASSERT_EQ(program->state(), kStateQuit);
    testing::internal::CaptureStderr();
    const int exitCode = program->shutDown();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(exitCode, 0);
    EXPECT_TRUE(headless->messages().empty());
    const std::string shown = (std::filesystem::current_path() / kConfiguration).string();
    EXPECT_NE(told.find(shown), std::string::npos) << told;
    EXPECT_NE(told.find(program->languages->withPath(files::OptionalEntry::WriteFailed, shown)),
              std::string::npos)
        << told;
}

// The question at exit is a dialog too: a signal while it is open ends the game at once,
// with the failure on standard error.
TEST_F(ShutdownTest, ASignalWhileTheExitQuestionIsOpenEndsWithoutIt) {
    ASSERT_TRUE(program->startUp());
    runFor(50);
    std::filesystem::create_directory(kConfiguration);
    headless->onDialog([this] { platform->requestTermination(); });
    testing::internal::CaptureStderr();
    const int exitCode = program->shutDown();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(exitCode, 0);
    EXPECT_EQ(headless->messages().size(), 1u);
    EXPECT_NE(told.find(kConfiguration), std::string::npos) << told;
}

} // namespace
} // namespace shell
