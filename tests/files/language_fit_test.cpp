// Every shipped language on the canvas at both sizes: each text the screens draw stays inside,
// measured with the game's own font against the screens' own layout.
#include "files/language_file.h"
#include "game/command_tags.h"
#include "screens/help_sheet.h"
#include "shell/program_fixture.h"
#include "support/string_helpers.h"

#include <string>
#include <vector>

namespace shell {
namespace {

constexpr int kLanguageCount = 8;
// The title's lines keep this margin on both sides of the canvas.
constexpr int kTitleMargin = 20;
// The widest numbers the texts carry: score, level "n/count", seconds, lap.
const std::string kWidestScore = "9999999";
const std::string kWidestLevel = "99/99";
const std::string kWidestTime = "999";
const std::string kWidestLap = "99";
// Left of the board, above the clipboard thumbnail: no wider than the German label, the
// widest the editor was laid out for.
constexpr int kClipboardRoom = 130;
// A help sheet may be drawn smaller than the font, down to this, to fit the small canvas.
constexpr float kSmallestSheetScale = 0.8f;

struct Fit {
    int language;
    int width;
};

class ShippedLanguageFits : public ProgramFixture, public testing::WithParamInterface<Fit> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program->startUp());
        // Every section of the shipped file is measured.
        ASSERT_EQ(program->languages->languageNames.size(),
                  static_cast<std::size_t>(kLanguageCount));
        command(GetParam().width == 640 ? kCommandCanvas640 : kCommandCanvas800);
        command(kFirstLanguageTag + GetParam().language);
        ASSERT_EQ(program->languages->currentLanguage, GetParam().language);
        ASSERT_EQ(program->mainCanvas->width, GetParam().width);
    }

    int width(const std::string& text) const { return program->font.measureText(text); }
    const std::string& text(int index) const { return program->texts[index]; }
    std::string name() const {
        return program->languages->languageNames[GetParam().language] + " at " +
               std::to_string(GetParam().width);
    }
};

TEST_P(ShippedLanguageFits, TitleAndFooterStayInsideTheCanvas) {
    SCOPED_TRACE(name());
    const int canvas = GetParam().width;
    for (const std::string& line : program->title->lines) {
        EXPECT_LE(width(line), canvas - 2 * kTitleMargin) << line;
    }
    // Left, centred and right on one line, none running into the next.
    const int leftEnd = 10 + width(text(game::kTextFooterLeft));
    const int middleStart = canvas / 2 - width(text(game::kTextFooterMiddle)) / 2;
    const int middleEnd = middleStart + width(text(game::kTextFooterMiddle));
    const int rightStart = canvas - 10 - width(text(game::kTextFooterRight));
    EXPECT_LT(leftEnd, middleStart);
    EXPECT_LT(middleEnd, rightStart);
    // "F9 shows the keys" finds room in one of the gaps.
    EXPECT_GE(program->title->footerHintX(leftEnd, middleStart, middleEnd, rightStart), 0)
        << program->title->footerHint();
}

// Each screen's help sheet fits in two columns, at most a little smaller than the font.
TEST_P(ShippedLanguageFits, EveryHelpSheetFitsTheCanvas) {
    SCOPED_TRACE(name());
    using files::OptionalEntry;
    const files::LanguageSettings& language = *program->languages;
    for (const OptionalEntry screen :
         {OptionalEntry::HelpTitle, OptionalEntry::HelpPlay, OptionalEntry::HelpEditor,
          OptionalEntry::HelpHighscores, OptionalEntry::HelpKeyBindings}) {
        const auto lines = screens::parseSheet(language.text(screen) + "\n" +
                                               language.text(OptionalEntry::HelpCommon));
        SCOPED_TRACE(lines.front().action);
        const screens::SheetLayout layout =
            screens::layoutSheet(program->font, lines, language.text(OptionalEntry::HelpClose),
                                 program->mainCanvas->width, program->mainCanvas->height);
        EXPECT_GE(layout.left, 0);
        EXPECT_GE(layout.top, 0);
        EXPECT_LE(layout.left + layout.width, program->mainCanvas->width);
        EXPECT_LE(layout.top + layout.height, program->mainCanvas->height);
        EXPECT_GE(layout.scale, kSmallestSheetScale);
    }
}

TEST_P(ShippedLanguageFits, StatusLineColumnsDoNotRunIntoEachOther) {
    SCOPED_TRACE(name());
    const auto& columns = program->geometry.statusColumns;
    EXPECT_LT(columns[0] + width(text(game::kTextScore) + kWidestScore), columns[1]);
    EXPECT_LT(columns[1] + width(text(game::kTextLevel) + kWidestLevel), columns[2]);
    EXPECT_LE(columns[2] + width(text(game::kTextTime) + kWidestTime), GetParam().width);
}

TEST_P(ShippedLanguageFits, CentredLinesAndBannersFit) {
    SCOPED_TRACE(name());
    const int canvas = GetParam().width;
    EXPECT_LE(width(text(game::kTextPathNotice)), canvas);
    EXPECT_LE(width(text(game::kTextHighscoreHeading) + text(game::kTextModified)), canvas);
    EXPECT_LE(width(text(game::kTextKeyBindingsHeading)), canvas);
    EXPECT_LE(width(support::replaceAll(text(game::kTextLap), "%1", kWidestLap)), canvas);
    // Drawn at twice the size.
    EXPECT_LE(2 * width(text(game::kTextGameOver)), canvas);
    EXPECT_LE(2 * width(text(game::kTextPause)), canvas);
    // Right-aligned against the table's centre.
    EXPECT_LE(width(text(game::kTextLastScore) + kWidestScore), canvas / 2 - 10);
    EXPECT_LE(width(text(game::kTextClipboard)), kClipboardRoom);
}

// The aids' lines, centred inside the play frame, one by one; the assisted mark under the score
// before the level's column.
TEST_P(ShippedLanguageFits, PracticeAidLinesFit) {
    SCOPED_TRACE(name());
    const int canvas = GetParam().width;
    for (const game::OptionalText entry :
         {game::OptionalText::NoWayOutUndo, game::OptionalText::NoWayOut,
          game::OptionalText::NoHintFound, game::OptionalText::AssistedNoHighscore}) {
        const std::string& texts = program->texts[entry];
        std::size_t begin = 0;
        while (begin <= texts.size()) {
            const std::size_t end = std::min(texts.find('\n', begin), texts.size());
            const std::string line = texts.substr(begin, end - begin);
            EXPECT_LE(width(line), canvas - 2 * kTitleMargin) << line;
            begin = end + 1;
        }
    }
    const auto& columns = program->geometry.statusColumns;
    EXPECT_LT(columns[0] + width(program->texts[game::OptionalText::AssistedMark]), columns[1]);
}

TEST_P(ShippedLanguageFits, KeyBindingsRowsEndInsideTheCanvas) {
    SCOPED_TRACE(name());
    const screens::KeyBindingsScreen& keys = *program->keyBindings;
    EXPECT_LE(10 + keys.labelWidth + keys.keyNameWidth + width(text(game::kTextKeyBindingsPrompt)),
              GetParam().width);
}

std::vector<Fit> everyLanguageAndSize() {
    std::vector<Fit> fits;
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const int canvas : {640, 800}) {
            fits.push_back(Fit{language, canvas});
        }
    }
    return fits;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLanguageFits, testing::ValuesIn(everyLanguageAndSize()),
                         [](const auto& info) {
                             return "Language" + std::to_string(info.param.language) + "At" +
                                    std::to_string(info.param.width);
                         });

} // namespace
} // namespace shell
