// The language file and the language object: sections, title block, texts, menu and failures.
#include "files/language_file.h"
#include "files/language_settings.h"

#include "files_fixture.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "support/menu_bar.h"
#include "support/string_helpers.h"
#include "support/support_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace files_test {
namespace {

// A section body: its title lines, "." and then the given text lines.
std::string sectionOf(const std::string& header, const std::vector<std::string>& title,
                      const std::vector<std::string>& textLines) {
    std::string s = header + "\n";
    for (const std::string& line : title) {
        s += line + "\n";
    }
    s += ".\n";
    for (const std::string& line : textLines) {
        s += line + "\n";
    }
    return s;
}

// count text lines "<prefix>0", "<prefix>1", ...
std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back(prefix + std::to_string(i));
    }
    return lines;
}

// lines followed by numbered texts "f<n>" up to the 28 menu texts and 37 texts a section
// must have.
std::vector<std::string> completed(std::vector<std::string> lines) {
    const int missing = files::kMenuTextCount + game::kTextCount - static_cast<int>(lines.size());
    for (int i = 0; i < missing; ++i) {
        // Appended, not "f" + ...: GCC 12 reports a false overlap (-Wrestrict) for that.
        std::string text = "f";
        text += std::to_string(i);
        lines.push_back(text);
    }
    return lines;
}

files::LanguageSection sectionFrom(const std::string& file, int index) {
    platform::MemoryStream in(file);
    auto section = files::readLanguageSection(in, index);
    EXPECT_TRUE(section.has_value());
    return section.value_or(files::LanguageSection{});
}

TEST(LanguageFile, HeadersNameTheLanguagesInFileOrder) {
    platform::MemoryStream in("; comment\n!Deutsch\nHallo\n.\n !English\nHello\n.\n!Third  \n");
    // A leading space still makes a header; the name is the line from its second character.
    EXPECT_EQ(files::readLanguageNames(in),
              (std::vector<std::string>{"Deutsch", "!English", "Third  "}));
    EXPECT_FALSE(files::isLanguageHeader(""));
    EXPECT_FALSE(files::isLanguageHeader("   "));
    EXPECT_FALSE(files::isLanguageHeader("a!"));
    EXPECT_TRUE(files::isLanguageHeader("  ! "));
}

TEST(LanguageFile, TitleBlockKeepsEmptyLinesAndDropsFirstColumnComments) {
    const std::string file =
        sectionOf("!A", {"one", "", "; dropped", " ; kept", "two", " . "}, completed({}));
    EXPECT_EQ(sectionFrom(file, 0).titleLines,
              (std::vector<std::string>{"one", "", " ; kept", "two", " . "}));
}

TEST(LanguageFile, TextPartsSkipEmptyAndCommentLinesButKeepSpaces) {
    std::vector<std::string> lines = {"", "  ; comment", "menu0", "", "   ", "a ! inside"};
    const std::vector<std::string> rest = numbered("m", 25);
    lines.insert(lines.end(), rest.begin(), rest.end());
    lines.push_back("text0");
    const std::vector<std::string> filler = numbered("f", game::kTextCount - 1);
    lines.insert(lines.end(), filler.begin(), filler.end());
    const files::LanguageSection section = sectionFrom(sectionOf("!A", {}, lines), 0);
    EXPECT_EQ(section.menuTexts[0], "menu0");
    EXPECT_EQ(section.menuTexts[1], "   ");
    EXPECT_EQ(section.menuTexts[2], "a ! inside");
    EXPECT_EQ(section.menuTexts[27], "m24");
    EXPECT_EQ(section.texts[game::kTextImportTitle], "text0");
    EXPECT_EQ(section.texts[game::kTextKeypadWord], "f35");
}

// A section is read whole or not at all: one that ends, at the next header or at the end of
// the file, before its title's "." and its 65 texts is refused, with the line it ends at.
TEST(LanguageFile, ASectionCutShortIsRefusedAtTheLineItEnds) {
    const std::string complete = sectionOf("!B", {"b"}, completed({}));
    struct Case {
        const char* name;
        std::string file;
        int index;
        int endLine;
    };
    for (const Case& c : {
             // 1 header, 2 ".", 3 to 62 the texts: the file ends at line 62.
             Case{"sixty texts at the end of the file", sectionOf("!A", {}, numbered("t", 60)), 0,
                  62},
             // The next header, at line 2 + 64 + 1, is no text of this section.
             Case{"sixty-four texts before the next section",
                  sectionOf("!A", {}, numbered("t", 64)) + complete, 0, 67},
             Case{"a header among the menu texts",
                  sectionOf("!A", {}, {"&Game", "!Header"}) + complete, 0, 4},
             Case{"a title without its end before the next section",
                  "!A\ntitle\n" + complete + complete, 0, 3},
             Case{"a title without its end at the end of the file", "!A\nHello\n", 0, 2},
             Case{"no such section", complete, 1, 68},
         }) {
        SCOPED_TRACE(c.name);
        platform::MemoryStream in(c.file);
        int endLine = 0;
        EXPECT_FALSE(files::readLanguageSection(in, c.index, &endLine).has_value());
        EXPECT_EQ(endLine, c.endLine);
    }
    // The same texts complete, and the next section after them, are read.
    platform::MemoryStream in(sectionOf("!A", {}, numbered("t", 65)) + complete);
    int endLine = 0;
    const auto section = files::readLanguageSection(in, 0, &endLine);
    ASSERT_TRUE(section.has_value());
    EXPECT_EQ(section->texts[game::kTextKeypadWord], "t64");
    EXPECT_EQ(endLine, 0);
}

TEST(LanguageFile, LineBreaksOnlyInTheirEntries) {
    std::vector<std::string> lines(files::kMenuTextCount, "menu~nitem");
    for (int i = 0; i < game::kTextCount; ++i) {
        lines.push_back("a~nb~n");
    }
    const files::LanguageSection section = sectionFrom(sectionOf("!A", {"x~ny"}, lines), 0);
    EXPECT_EQ(section.titleLines[0], "x~ny");
    EXPECT_EQ(section.menuTexts[5], "menu~nitem");
    const auto& broken = files::kTextsWithLineBreaks;
    for (int i = 0; i < game::kTextCount; ++i) {
        const bool breaks = std::find(broken.begin(), broken.end(), i) != broken.end();
        EXPECT_EQ(section.texts[i], breaks ? "a\nb\n" : "a~nb~n") << "text " << i;
    }
}

TEST(LanguageFile, SecondSectionAndCarriageReturns) {
    const auto withCarriageReturns = [](const std::string& text) {
        return support::replaceAll(text, "\n", "\r\n");
    };
    const std::string file =
        withCarriageReturns(sectionOf("!Deutsch", {"Hallo"}, completed({"&Spiel"})) +
                            sectionOf("!English", {"Hello"}, completed({"&Game"})));
    const files::LanguageSection section = sectionFrom(file, 1);
    EXPECT_EQ(section.titleLines, (std::vector<std::string>{"Hello"}));
    EXPECT_EQ(section.menuTexts[0], "&Game");
    EXPECT_EQ(section.menuTexts[1], "f0");
}

TEST(LanguageFile, OptionalEntriesFollowTheTextsUpToTheNextSection) {
    using files::OptionalEntry;
    std::vector<std::string> lines = numbered("t", files::kMenuTextCount + game::kTextCount);
    lines.insert(lines.end(), {"; optional", "unknown=x", "no equals sign",
                               " writeFailed = %1 lost = gone", "writeFailed=second"});
    const std::string file =
        sectionOf("!A", {"a"}, lines) + sectionOf("!B", {"b"}, {"keyBindingsItem=&B keys"});
    const files::LanguageSection first = sectionFrom(file, 0);
    EXPECT_EQ(first.texts[game::kTextKeypadWord], "t64");
    // The first line of a name counts, from after its "=".
    EXPECT_EQ(first.optional(OptionalEntry::WriteFailed), " %1 lost = gone");
    // The next section's entries are its own.
    EXPECT_EQ(first.optional(OptionalEntry::KeyBindingsItem), "");
    // A section too short for its texts is not read, entries and all.
    platform::MemoryStream in(file);
    EXPECT_FALSE(files::readLanguageSection(in, 1).has_value());
}

TEST(LanguageFile, NoSectionOrNoEndOfTitleIsAnError) {
    for (const auto& [file, index] : std::vector<std::pair<std::string, int>>{
             {"!A\none\n.\n", 1},   // no second section
             {"no header\n.\n", 0}, // no section at all
             {"!A\none\n . \n", 0}, // "." must stand alone
             {"!A\n; only a comment", 0},
         }) {
        platform::MemoryStream in(file);
        EXPECT_FALSE(files::readLanguageSection(in, index).has_value()) << file;
    }
}

// The language object on a menu bar with every entry whose text a language replaces, the
// fixed "&Tastaturbelegung" and the empty "&Language" menu last.
class LanguageObject : public testing::Test {
  protected:
    LanguageObject() {
        // The bar starts with the first menu, tag 50.
        for (std::size_t i = 1; i < files::kLanguageMenuTags.size(); ++i) {
            const int tag = files::kLanguageMenuTags[i];
            if (tag >= 50 && tag <= 52) {
                menuBar.addMenu("menu", -1, tag, 0);
            } else {
                menuBar.addItem("built-in", tag, 0);
            }
        }
        menuBar.addItem("&Tastaturbelegung", 22, 0);
        menuBar.addMenu("&Language", -1, 0, 0);
    }

    void writeText(const std::string& text) { writeFile(path, Bytes(text.begin(), text.end())); }

    std::unique_ptr<files::LanguageSettings> create() {
        return files::LanguageSettings::create(files::LanguageContext{
            *headless, "Caption", menuBar, texts, titleLines, path, [this] { ++textChanges; }});
    }

    std::string textOf(int tag) {
        return platform.menu().at(menuBar.items[menuBar.itemIndex(tag)]).text;
    }

    static std::string twoLanguages() {
        std::vector<std::string> german(files::kMenuTextCount, "Menü");
        german[0] = "&Spiel";
        std::vector<std::string> english(files::kMenuTextCount, "Menu");
        english[0] = "&Game";
        english.push_back("Import");
        return sectionOf("!Deutsch", {"Hallo"}, completed(german)) +
               sectionOf("!English", {"Hello", "", "Welcome"}, completed(english));
    }

    platform::HeadlessBackend* headless = new platform::HeadlessBackend();
    platform::Platform platform{std::unique_ptr<platform::Backend>(headless),
                                std::make_unique<platform::TestClock>()};
    support::SupportLibrary library{platform, "quonstravel"};
    support::MenuBar menuBar{library, "menu", 50};
    game::Texts texts;
    std::vector<std::string> titleLines;
    TempFolder folder;
    std::string path = folder.path("quonstravel.lng");
    int textChanges = 0;
};

TEST_F(LanguageObject, TwoSectionsGiveTwoItemsAndSwitchingChecksTheChosenOne) {
    writeText(twoLanguages());
    auto languages = create();
    ASSERT_TRUE(languages);
    EXPECT_EQ(languages->languageNames, (std::vector<std::string>{"Deutsch", "English"}));
    EXPECT_EQ(textOf(256), "Deutsch");
    EXPECT_EQ(textOf(257), "English");
    EXPECT_EQ(menuBar.itemState(256), support::kItemChecked);
    EXPECT_EQ(menuBar.itemState(257), 0);
    // The items belong to the last menu, "&Language".
    const int languageMenu = menuBar.items[menuBar.currentMenu];
    EXPECT_EQ(platform.menu().at(menuBar.items[menuBar.itemIndex(257)]).parent, languageMenu);

    ASSERT_TRUE(languages->applyLanguage());
    EXPECT_EQ(textOf(50), "&Spiel");
    EXPECT_EQ(titleLines, (std::vector<std::string>{"Hallo"}));

    // The menu has toggled the chosen item already; applying sets both marks.
    menuBar.setItemState(256, support::kItemChecked);
    menuBar.setItemState(257, support::kItemChecked);
    languages->currentLanguage = 1;
    ASSERT_TRUE(languages->applyLanguage());
    EXPECT_EQ(menuBar.itemState(256), 0);
    EXPECT_EQ(menuBar.itemState(257), support::kItemChecked);
    EXPECT_EQ(textOf(50), "&Game");
    EXPECT_EQ(textOf(25), "Menu");
    EXPECT_EQ(textOf(22), "&Tastaturbelegung");
    EXPECT_EQ(textOf(0), "&Language");
    EXPECT_EQ(texts[game::kTextImportTitle], "Import");
    EXPECT_EQ(texts[game::kTextImportFilter], "f0");
    EXPECT_EQ(titleLines, (std::vector<std::string>{"Hello", "", "Welcome"}));
    EXPECT_EQ(textChanges, 2);
    EXPECT_EQ(languages->languageIndex("English"), 1);
    EXPECT_EQ(languages->languageIndex("Klingon"), -1);
}

TEST_F(LanguageObject, AStoredIndexPastTheSectionsFallsBackToTheFirst) {
    writeText(twoLanguages());
    auto languages = create();
    ASSERT_TRUE(languages);
    languages->currentLanguage = 2;
    ASSERT_TRUE(languages->applyLanguage());
    EXPECT_EQ(languages->currentLanguage, 0);
    EXPECT_EQ(menuBar.itemState(256), support::kItemChecked);
    EXPECT_EQ(textOf(50), "&Spiel");
    EXPECT_TRUE(headless->messages().empty());
}

TEST_F(LanguageObject, AMissingFileIsReportedAndEndsTheProgram) {
    EXPECT_FALSE(create());
    ASSERT_EQ(headless->messages().size(), 1u);
    EXPECT_EQ(headless->messages()[0].text, path + " is missing.");
    EXPECT_EQ(headless->messages()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(headless->messages()[0].caption, "Caption");
}

TEST_F(LanguageObject, AFileGoneOrCutShortSinceStartUpEndsTheProgramWithTheSameMessages) {
    writeText(twoLanguages());
    auto languages = create();
    ASSERT_TRUE(languages);
    languages->currentLanguage = 1;

    // Lines 1 to 3 hold the one section left; the file ends there.
    writeText(sectionOf("!Deutsch", {"Hallo"}, {}));
    EXPECT_FALSE(languages->applyLanguage());
    ASSERT_EQ(headless->messages().size(), 1u);
    EXPECT_EQ(headless->messages()[0].text,
              "Error in " + path +
                  ", line 3: the language English ends there before all of its texts.");
    EXPECT_EQ(headless->messages()[0].icon, platform::MessageIcon::Information);

    platform::removeFile(path);
    EXPECT_FALSE(languages->applyLanguage());
    ASSERT_EQ(headless->messages().size(), 2u);
    EXPECT_EQ(headless->messages()[1].text, path + " is missing.");
    // Nothing was half applied.
    EXPECT_TRUE(titleLines.empty());
    EXPECT_EQ(textChanges, 0);
}

} // namespace
} // namespace files_test
