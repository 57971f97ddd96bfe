// Languages on the whole program: the language file at start-up, the first language, switching.
#include "files/language_file.h"
#include "game/command_tags.h"
#include "platform/key_codes.h"
#include "shell/program_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace shell {
namespace {

// Menu tags count the sections in file order from 256, so these two mean the first and the second
// section. In a test that writes its own file, kEnglish chooses "!Beta".
constexpr int kGerman = 256;
constexpr int kEnglish = 257;

// The tests use relative file names, so they work on the language file and the configuration in
// the current folder. A test that writes no language file runs with the shipped one.
class LanguageTest : public ProgramFixture {
  protected:
    // Binary mode keeps "\n" and the Latin-1 bytes as given. The temporary stream closes at the
    // end of the statement, so the file is complete before the program reads it.
    static void writeLanguageFile(const std::string& text) {
        std::ofstream("quonstravel.lng", std::ios::binary) << text;
    }

    // A section of the given header whose texts are "<prefix> <index>", with text 14 given.
    static std::string sectionOf(const std::string& header, const std::string& prefix,
                                 const std::string& timeLabel) {
        std::string s = header + "\n" + prefix + " title\n.\n";
        for (int i = 0; i < files::kMenuTextCount; ++i) {
            s += "&" + prefix + " menu " + std::to_string(i) + "\n";
        }
        for (int i = 0; i < game::kTextCount; ++i) {
            // Text 14 is the label of the time. It can be chosen because the place of the third
            // status column depends on its length.
            s += (i == 14 ? timeLabel : prefix + " " + std::to_string(i)) + "\n";
        }
        return s;
    }

    // Goes from the tag to the bar's index, from there to the platform's menu entry, and reads the
    // text the platform holds. That way a test sees what the player would see, not the program's
    // own copy.
    std::string menuText(int tag) {
        const support::MenuBar& bar = *program->menuBar;
        return platform->menu().at(bar.items[bar.itemIndex(tag)]).text;
    }

    bool configurationWritten() const { return std::filesystem::exists("quonstravel.cfg"); }
};

TEST_F(LanguageTest, WithoutTheLanguageFileTheProgramSaysSoAndEndsWithoutWriting) {
    std::filesystem::remove("quonstravel.lng");
    // run() must come back by itself here: the missing file ends the start before the window is
    // shown and before a configuration is written.
    EXPECT_NE(program->run(), 0);
    ASSERT_EQ(headless->messages().size(), 1u);
    EXPECT_EQ(headless->messages()[0].text, "quonstravel.lng is missing.");
    EXPECT_EQ(headless->messages()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(headless->messages()[0].caption, kApplicationTitle);
    EXPECT_FALSE(headless->windowVisible());
    EXPECT_FALSE(configurationWritten());
}

// A section cut short ends the start, naming the section and the line it ends at, with an
// exit code that is not 0; nothing of the next section is taken for its texts.
TEST_F(LanguageTest, ASectionCutShortEndsTheStartNamingItsLine) {
    struct Case {
        const char* name;
        std::string file;
        const char* message;
    };
    std::string sixtyTexts = "!Alpha\nA title\n.\n";
    // Five texts fewer than the 65 a section needs, so the reader meets the header of "!Beta"
    // while it still wants more.
    for (int i = 0; i < 60; ++i) {
        sixtyTexts += "text " + std::to_string(i) + "\n";
    }
    for (const Case& c :
         {Case{"a title without its end", "!English\nHello\n",
               "Error in quonstravel.lng, line 2: the language English ends there before all of "
               "its texts."},
          // 3 lines before the texts, 60 texts: the next header is line 64.
          Case{"too few texts", sixtyTexts + sectionOf("!Beta", "B", "T: "),
               "Error in quonstravel.lng, line 64: the language Alpha ends there before all of "
               "its texts."}}) {
        SCOPED_TRACE(c.name);
        // Each case needs its own program and an empty message list, or the count of one message
        // below would fail in the second case.
        freshProgram();
        writeLanguageFile(c.file);
        // Were the section taken, the loop would run: Alt+X ends it.
        headless->onPump(
            [this] { platform->keyDown(platform::letterKey('X'), platform::kModAlt); });
        EXPECT_NE(program->run(), 0);
        ASSERT_EQ(headless->messages().size(), 1u);
        EXPECT_EQ(headless->messages()[0].text, c.message);
        EXPECT_EQ(headless->messages()[0].icon, platform::MessageIcon::Information);
        EXPECT_FALSE(headless->windowVisible());
        EXPECT_FALSE(configurationWritten());
    }
}

TEST_F(LanguageTest, ChoosingALanguageChangesMenuTitleTextsKeyNamesAndStatusLine) {
    writeLanguageFile(sectionOf("!Alpha", "A", "T: ") + sectionOf("!Beta", "B", "Time left: "));
    ASSERT_TRUE(program->startUp());
    const int glyph = program->font.maxGlyphWidth;
    const screens::KeyBindingsScreen& keys = *program->keyBindings;
    EXPECT_EQ(menuText(kCommandNewGame), "&A menu 1");
    EXPECT_EQ(program->title->lines, std::vector<std::string>{"A title"});
    EXPECT_EQ(program->geometry.statusColumns[2], 800 - glyph * (3 + 3));
    EXPECT_EQ(keys.keyNames[platform::kKeyLeft], "A 35(A 31)");

    command(kEnglish);
    EXPECT_EQ(program->languages->currentLanguage, 1);
    EXPECT_EQ(program->menuBar->itemState(kGerman), 0);
    EXPECT_EQ(program->menuBar->itemState(kEnglish), support::kItemChecked);
    EXPECT_EQ(menuText(kMenuGame), "&B menu 0");
    EXPECT_EQ(menuText(kCommandNewGame), "&B menu 1");
    EXPECT_EQ(menuText(kCommandCanvas800), "&B menu 27");
    EXPECT_EQ(menuText(kCommandKeyBindings), "&Tastaturbelegung");
    EXPECT_EQ(program->texts[game::kTextImportTitle], "B 0");
    EXPECT_EQ(program->title->lines, std::vector<std::string>{"B title"});
    EXPECT_EQ(program->geometry.statusColumns[2], 800 - glyph * (11 + 3));
    EXPECT_EQ(keys.keyNames[platform::kKeyDown], "B 35(B 34)");
    EXPECT_EQ(keys.keyNames[platform::kKeyNumpad0 + 7], "B 36 7");
    EXPECT_EQ(keys.actionLabels[2], "B 33:");
    // Sections the language table does not know leave Qt's dialogs in English.
    EXPECT_EQ(headless->dialogLanguages(), (std::vector<std::string>{"", ""}));
}

TEST_F(LanguageTest, OptionalEntriesNameTheKeyBindingsItemAndAFailedWrite) {
    // The two entries stand after Alpha's last text and before the next header, so they belong to
    // Alpha alone.
    writeLanguageFile(sectionOf("!Alpha", "A", "T: ") +
                      "keyBindingsItem=&A keys\nwriteFailed=A cannot write %1\n" +
                      sectionOf("!Beta", "B", "T: "));
    ASSERT_TRUE(program->startUp());
    // The file name and the answer are queued first, because the command asks for them while it
    // runs. The folder does not exist, so the write fails and its message is the last one. In it
    // "%1" has become the path, with "/" for the backslash.
    const auto exportTo = [this](const std::string& path) {
        headless->queueFile(path);
        headless->queueAnswer(platform::kAnswerNo);
        command(kCommandExportPod);
        return headless->messages().back().text;
    };
    EXPECT_EQ(menuText(kCommandKeyBindings), "&A keys");
    // The path as the player knows it.
    EXPECT_EQ(exportTo("no such folder\\Lost.pod"), "A cannot write no such folder/Lost.pod");
    // A section without the entries keeps the program's own texts.
    command(kEnglish);
    // Beta has no entry that would overwrite "&A keys", so the switch itself must put the built-in
    // text back.
    EXPECT_EQ(menuText(kCommandKeyBindings), "&Tastaturbelegung");
    EXPECT_EQ(exportTo("no such folder\\Lost.pod"),
              "no such folder/Lost.pod could not be written.");
}

TEST_F(LanguageTest, TheShippedFileSwitchesBetweenGermanAndEnglish) {
    ASSERT_TRUE(program->startUp());
    EXPECT_EQ(menuText(kCommandNewGame), "&Neues Spiel starten");
    EXPECT_EQ(program->texts[game::kTextScore], "Punkte: ");
    command(kEnglish);
    EXPECT_EQ(menuText(kCommandNewGame), "&New Game");
    EXPECT_EQ(program->texts[game::kTextScore], "Score: ");
    EXPECT_EQ(program->title->lines.front(), "Welcome to Quon Stravel!");
    // Going back to the first section shows that a switch works in both directions and moves the
    // check mark along with it.
    command(kGerman);
    EXPECT_EQ(menuText(kMenuSettings), "&Einstellungen");
    EXPECT_EQ(program->menuBar->itemState(kGerman), support::kItemChecked);
    EXPECT_EQ(program->menuBar->itemState(kEnglish), 0);
}

// Qt's own dialogs follow: each language's code reaches the backend at the switch to it.
TEST_F(LanguageTest, EveryShippedLanguageGivesTheDialogsItsCode) {
    struct Case {
        const char* section;
        const char* code;
    };
    // From the last to the first, so that every switch changes the language.
    const Case cases[] = {{"Svenska", "sv"},
                          {"Portugu\xEAs", "pt"},
                          {"Nederlands", "nl"},
                          {"Italiano", "it"},
                          {"Espa\xF1ol", "es"},
                          {"Fran\xE7"
                           "ais",
                           "fr"},
                          {"English", "en"},
                          {"Deutsch", "de"}};
    ASSERT_TRUE(program->startUp());
    ASSERT_EQ(program->languages->languageNames.size(), std::size(cases));
    std::vector<std::string> expected{"de"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int index = program->languages->languageIndex(c.section);
        ASSERT_GE(index, 0);
        command(kGerman + index);
        expected.push_back(c.code);
        EXPECT_EQ(headless->dialogLanguages(), expected);
    }
}

// A second program in the same folder, as the next run of the game.
struct NextRun {
    explicit NextRun(const std::string& locale) {
        auto backend = std::make_unique<platform::HeadlessBackend>(platform::Size{1024, 768});
        platform = std::make_unique<platform::Platform>(std::move(backend),
                                                        std::make_unique<platform::TestClock>());
        program = std::make_unique<Program>(*platform, "build/quonstravel");
        // The locale is read during startUp(), so it has to be set before the caller starts the
        // program.
        program->userLocale = locale;
    }
    // Declared before the program, which is built on it: members are destroyed in reverse order,
    // so the platform outlives the program.
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<Program> program;
};

// A language file gone or broken since start-up: choosing another language says so, keeps
// the language in use and the session, and the configuration of the session is written.
struct BrokenSwitch {
    const char* name;
    // Latin-1 text of the file at the switch; empty for no file at all.
    const char* file;
    // The whole text of the message, compared exactly, line number included.
    const char* message;
};

// Said in the language in use, German.
constexpr const char* kBrokenEnglishAtLine5 =
    "Fehler in quonstravel.lng, Zeile 5: Die Sprache English endet dort, bevor alle ihre "
    "Texte gekommen sind.";
constexpr const char* kBrokenEnglishAtLine70 =
    "Fehler in quonstravel.lng, Zeile 70: Die Sprache English endet dort, bevor alle ihre "
    "Texte gekommen sind.";
// Lines 1 to 3 are a German section, 4 to 6 head the English one and its title, 7 to 66 hold
// 60 texts, 67 to 69 a comment and two empty lines; the next section's header is line 70.
const std::string kEnglishWithSixtyTexts = [] {
    // The German section has no texts, which does no harm: only the section being chosen has to be
    // complete, and the one before it is just passed over to reach the second header.
    std::string file = "!Deutsch\nHallo\n.\n!English\nHello\n.\n";
    for (int i = 0; i < 60; ++i) {
        file += "English " + std::to_string(i) + "\n";
    }
    return file + "; more to come\n\n\n!Fran\xE7"
                  "ais\nBonjour\n.\n&Jeu\n";
}();

// LanguageTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class SwitchOverABrokenFile : public LanguageTest,
                              public testing::WithParamInterface<BrokenSwitch> {};

TEST_P(SwitchOverABrokenFile, KeepsTheLanguageAndTheSession) {
    ASSERT_TRUE(program->startUp());
    command(kCommandEditorMode);
    ASSERT_EQ(program->state(), kStateEditor);
    program->editorSession->startNewSet(false); // an edited set, not saved
    std::filesystem::copy_file("quonstravel.lng", "shipped.lng");
    std::filesystem::remove("quonstravel.lng");
    if (*GetParam().file != '\0') {
        writeLanguageFile(GetParam().file);
    }

    command(kEnglish);
    EXPECT_EQ(program->state(), kStateEditor);
    ASSERT_FALSE(headless->messages().empty());
    EXPECT_EQ(headless->messages().back().text, GetParam().message);
    EXPECT_EQ(program->languages->currentLanguage, 0);
    EXPECT_EQ(program->menuBar->itemState(kGerman), support::kItemChecked);
    EXPECT_EQ(program->menuBar->itemState(kEnglish), 0);
    EXPECT_EQ(menuText(kMenuSettings), "&Einstellungen");
    EXPECT_EQ(headless->dialogLanguages(), std::vector<std::string>{"de"});
    program->shutDown();
    ASSERT_TRUE(configurationWritten());

    std::filesystem::rename("shipped.lng", "quonstravel.lng");
    NextRun next("en_US.UTF-8");
    ASSERT_TRUE(next.program->startUp());
    EXPECT_TRUE(next.program->editorSession->modified());
    EXPECT_EQ(next.program->languages->currentLanguage, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, SwitchOverABrokenFile,
                         testing::Values(BrokenSwitch{"Gone", "", "quonstravel.lng is missing."},
                                         BrokenSwitch{"SectionWithoutItsEnd",
                                                      "!Deutsch\nHallo\n.\n!English\nHello\n",
                                                      kBrokenEnglishAtLine5},
                                         BrokenSwitch{"TooFewTexts", kEnglishWithSixtyTexts.c_str(),
                                                      kBrokenEnglishAtLine70}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FirstStart {
    const char* name;
    const char* locale;
    const char* language;
    // What Qt's dialogs are given.
    const char* code;
};

class FirstLanguage : public LanguageTest, public testing::WithParamInterface<FirstStart> {};

TEST_P(FirstLanguage, FollowsTheLocaleUntilAConfigurationHoldsOne) {
    program->userLocale = GetParam().locale;
    ASSERT_TRUE(program->startUp());
    const int chosen = program->languages->currentLanguage;
    EXPECT_EQ(program->languages->languageNames[chosen], GetParam().language);
    EXPECT_EQ(program->menuBar->itemState(kGerman + chosen), support::kItemChecked);
    EXPECT_EQ(headless->dialogLanguages(), std::vector<std::string>{GetParam().code});
    program->shutDown();

    // The next start keeps the stored language, whatever the locale says now.
    NextRun next(chosen == 0 ? "en_US.UTF-8" : "de_DE.UTF-8");
    ASSERT_TRUE(next.program->startUp());
    EXPECT_EQ(next.program->languages->currentLanguage, chosen);
}

INSTANTIATE_TEST_SUITE_P(Locales, FirstLanguage,
                         testing::Values(FirstStart{"German", "de_DE.UTF-8", "Deutsch", "de"},
                                         FirstStart{"Austrian", "de_AT", "Deutsch", "de"},
                                         FirstStart{"British", "en_GB.UTF-8", "English", "en"},
                                         FirstStart{"French", "fr_FR.UTF-8",
                                                    "Fran\xE7"
                                                    "ais",
                                                    "fr"},
                                         FirstStart{"Japanese", "ja_JP.UTF-8", "English", "en"},
                                         FirstStart{"Plain", "C.UTF-8", "English", "en"},
                                         FirstStart{"Unset", "", "English", "en"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace shell
