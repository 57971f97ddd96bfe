// The shipped language file: every language complete, drawable, with keys that do not clash.
#include "files/language_file.h"

#include "platform/file_system.h"
#include "platform/graphics/image_loader.h"
#include "platform/stream.h"
#include "support/image_font.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace files_test {
namespace {

const std::string kGameFolder = platform::fromSystemPath(QUON_GAME_DIR) + "\\";
// The title must fit the small canvas of 640 pixels, with a margin on both sides.
constexpr int kWidestTitleLine = 600;
// Centred at the top of the small canvas, clear of the level list beside a board of six
// columns, which starts 120 pixels right of the centre.
constexpr int kWidestTopNotice = 2 * 120;

struct Language {
    // As the Latin-1 file spells it.
    const char* name;
    int index;
    // The test's name, in plain letters.
    const char* id;
};

std::string nameOf(const testing::TestParamInfo<Language>& info) {
    return info.param.id;
}

class ShippedLanguage : public testing::TestWithParam<Language> {
  protected:
    void SetUp() override {
        auto in = platform::FileStream::open(kGameFolder + "quonstravel.lng",
                                             platform::FileStream::Mode::Read);
        ASSERT_TRUE(in);
        ASSERT_GT(files::readLanguageNames(*in).size(), static_cast<std::size_t>(GetParam().index));
        in->seek(0);
        EXPECT_EQ(files::readLanguageNames(*in)[GetParam().index], GetParam().name);
        in->seek(0);
        auto read = files::readLanguageSection(*in, GetParam().index);
        ASSERT_TRUE(read.has_value());
        section = *read;
    }

    // Every menu text and the fixed "&Tastaturbelegung", keyed by the menu they belong to;
    // the menu titles and "&Language" share the bar.
    std::map<int, std::vector<std::string>> textsByMenu() const {
        std::map<int, std::vector<std::string>> menus;
        int menu = 0;
        for (int i = 0; i < files::kMenuTextCount; ++i) {
            const int tag = files::kLanguageMenuTags[i];
            if (tag >= 50 && tag <= 52) {
                menus[0].push_back(section.menuTexts[i]);
                menu = tag;
            } else {
                menus[menu].push_back(section.menuTexts[i]);
            }
        }
        menus[52].push_back(section.optional(files::OptionalEntry::KeyBindingsItem));
        menus[0].push_back("&Language");
        return menus;
    }

    files::LanguageSection section;
};

TEST_P(ShippedLanguage, HasEveryTextWithItsPlaceholders) {
    EXPECT_GE(section.titleLines.size(), 5u);
    for (int i = 0; i < files::kMenuTextCount; ++i) {
        EXPECT_FALSE(section.menuTexts[i].empty()) << "menu text " << i;
    }
    for (int i = 0; i < game::kTextCount; ++i) {
        EXPECT_FALSE(section.texts[i].empty()) << "text " << i;
    }
    for (const char* placeholder : {"%0", "%1", "%2", "%3", "%4", "%5"}) {
        EXPECT_NE(section.texts[game::kTextStatistics].find(placeholder), std::string::npos)
            << placeholder;
    }
    EXPECT_NE(section.texts[game::kTextLap].find("%1"), std::string::npos);
    EXPECT_FALSE(section.optional(files::OptionalEntry::KeyBindingsItem).empty());
    EXPECT_NE(section.optional(files::OptionalEntry::WriteFailed).find("%1"), std::string::npos);
    EXPECT_FALSE(section.optional(files::OptionalEntry::UnusableName).empty());
    EXPECT_NE(section.optional(files::OptionalEntry::ReadFailed).find("%1"), std::string::npos);
    EXPECT_FALSE(section.optional(files::OptionalEntry::DiscardChanges).empty());
    for (const auto entry :
         {files::OptionalEntry::ConfigurationNotSaved, files::OptionalEntry::TableNotWritten}) {
        EXPECT_NE(section.optional(entry).find("%1"), std::string::npos)
            << files::kOptionalEntryNames[static_cast<std::size_t>(entry)];
    }
    // Labels that a number follows end with a space.
    for (const int label : {12, 13, 14, 19}) {
        EXPECT_EQ(section.texts[label].back(), ' ') << "text " << label;
    }
}

TEST_P(ShippedLanguage, EveryMenuTextHasOneKeyThatNoOtherEntryOfItsMenuHas) {
    for (const auto& [menu, texts] : textsByMenu()) {
        std::set<char> keys;
        for (const std::string& text : texts) {
            const auto mark = text.find('&');
            ASSERT_NE(mark, std::string::npos) << text;
            ASSERT_LT(mark + 1, text.size()) << text;
            EXPECT_EQ(text.find('&', mark + 1), std::string::npos) << text;
            const char key =
                static_cast<char>(std::tolower(static_cast<unsigned char>(text[mark + 1])));
            EXPECT_TRUE(keys.insert(key).second) << "menu " << menu << ": " << text;
        }
    }
}

TEST_P(ShippedLanguage, EveryCharacterHasAGlyphAndTheTitleFitsTheSmallCanvas) {
    platform::ImageLoader images;
    support::ImageFont font;
    ASSERT_TRUE(font.load(images, kGameFolder + "data\\font.png", 1));
    auto drawable = [&font](const std::string& text) {
        for (const char c : text) {
            if (c != '\n' && font.glyph(static_cast<unsigned char>(c)) == nullptr) {
                return false;
            }
        }
        return true;
    };
    for (const std::string& line : section.titleLines) {
        EXPECT_TRUE(drawable(line)) << line;
        EXPECT_LE(font.measureText(line), kWidestTitleLine) << line;
    }
    for (const std::string& text : section.texts) {
        EXPECT_TRUE(drawable(text)) << text;
    }
    // Centred lines on the canvas: path notice, headings, lap banner; the double-size ones.
    for (const int single : {9, 18, 23, 29}) {
        EXPECT_LE(font.measureText(section.texts[single]), kWidestTitleLine) << single;
    }
    for (const int doubled : {10, 11}) {
        EXPECT_LE(2 * font.measureText(section.texts[doubled]), kWidestTitleLine) << doubled;
    }
    // The editor's path notice.
    EXPECT_LE(font.measureText(section.texts[game::kTextPathNotice]), kWidestTopNotice)
        << section.texts[game::kTextPathNotice];
    const int footer = font.measureText(section.texts[game::kTextFooterLeft]) +
                       font.measureText(section.texts[game::kTextFooterMiddle]) +
                       font.measureText(section.texts[game::kTextFooterRight]);
    EXPECT_LE(footer, kWidestTitleLine);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, ShippedLanguage,
    testing::Values(Language{"Deutsch", 0, "Deutsch"}, Language{"English", 1, "English"},
                    Language{"Fran\xE7"
                             "ais",
                             2, "Francais"},
                    Language{"Espa\xF1ol", 3, "Espanol"}, Language{"Italiano", 4, "Italiano"},
                    Language{"Nederlands", 5, "Nederlands"},
                    Language{"Portugu\xEAs", 6, "Portugues"}, Language{"Svenska", 7, "Svenska"}),
    nameOf);

TEST(ShippedLanguageFile, IsLatin1) {
    auto in = platform::FileStream::open(kGameFolder + "quonstravel.lng",
                                         platform::FileStream::Mode::Read);
    ASSERT_TRUE(in);
    const std::string bytes = in->readBytes(static_cast<std::size_t>(in->size()));
    // UTF-8 would write every umlaut as two bytes starting with 0xC3.
    EXPECT_EQ(bytes.find('\xC3'), std::string::npos);
    EXPECT_NE(bytes.find('\xFC'), std::string::npos); // "ü" as one byte
}

} // namespace
} // namespace files_test
