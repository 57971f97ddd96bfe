// The language object: the "&Language" menu and the texts of the chosen language.
#include "files/language_settings.h"

#include "files/built_in_texts.h"
#include "files/language_codes.h"
#include "files/language_file.h"
#include "game/command_tags.h"
#include "platform/backend.h"
#include "support/menu_bar.h"
#include "support/string_helpers.h"

#include <utility>

namespace files {

namespace {

// Menu entries whose texts are optional entries of the language file.
constexpr std::pair<int, OptionalEntry> kOptionalMenuTexts[] = {
    {game::kCommandKeyBindings, OptionalEntry::KeyBindingsItem},
    {game::kMenuHelp, OptionalEntry::HelpMenu},
    {game::kCommandHelpKeys, OptionalEntry::HelpKeysItem},
    {game::kCommandAbout, OptionalEntry::AboutItem},
    {game::kCommandZoomIn, OptionalEntry::ZoomInItem},
    {game::kCommandZoomOut, OptionalEntry::ZoomOutItem},
    {game::kCommandZoomAuto, OptionalEntry::ZoomAutoItem},
    {game::kCommandFullScreen, OptionalEntry::FullScreenItem},
    {game::kCommandHint, OptionalEntry::HintItem},
    {game::kOptionWarnAtDeadEnds, OptionalEntry::WarnDeadEndsItem},
};

} // namespace

// Answers null, after telling the user, when the language file does not open. Otherwise it only
// lists the languages and prepares the fallback texts; no section is loaded until applyLanguage or
// switchLanguage is called. The context is moved into the object first, so everything after that
// goes through context_.
std::unique_ptr<LanguageSettings> LanguageSettings::create(LanguageContext context) {
    std::unique_ptr<LanguageSettings> settings(new LanguageSettings(std::move(context)));
    auto in =
        platform::FileStream::open(settings->context_.filePath, platform::FileStream::Mode::Read);
    if (!in) {
        settings->reportMissing();
        return nullptr;
    }
    settings->languageNames = readLanguageNames(*in);
    settings->addLanguageItems();
    // What a language without its own entry shows.
    const support::MenuBar& bar = settings->context_.menuBar;
    // The key bindings text has to be taken from the menu now, before loadSection can overwrite
    // the item. fillBuiltInTexts leaves this one entry alone, and a menu without the item gives an
    // empty text.
    const int keys = bar.itemIndex(game::kCommandKeyBindings);
    settings->builtInTexts_[static_cast<std::size_t>(OptionalEntry::KeyBindingsItem)] =
        keys >= 0 ? bar.itemText(keys) : std::string();
    fillBuiltInTexts(settings->builtInTexts_);
    // Puts the program's own texts in use at once, so a message shown before any section is loaded
    // has its wording.
    settings->context_.texts.optional = settings->builtInTexts_;
    return settings;
}

bool LanguageSettings::isLanguageHeader(const std::string& line) {
    // The qualifier is needed: without it the name would find this method again and call itself
    // without end.
    return files::isLanguageHeader(line);
}

// Names, menu tags and sections share one index, because the names are listed in the order of the
// headers that readLanguageSection counts. The third language is index 2, has the tag
// kFirstLanguageTag + 2 and is found after skipping two headers.
void LanguageSettings::addLanguageItems() {
    support::MenuBar& bar = context_.menuBar;
    for (std::size_t i = 0; i < languageNames.size(); ++i) {
        const int checked = i == 0 ? support::kMenuChecked : 0;
        bar.addItem(languageNames[i], game::kFirstLanguageTag + static_cast<int>(i),
                    support::kMenuCheckItem | checked);
    }
    bar.refreshMenu();
}

// Clears every mark before setting one, so the result does not depend on which item was checked
// before.
void LanguageSettings::checkCurrentLanguage() {
    support::MenuBar& bar = context_.menuBar;
    for (std::size_t i = 0; i < languageNames.size(); ++i) {
        bar.setItemState(game::kFirstLanguageTag + static_cast<int>(i), 0);
    }
    bar.setItemState(game::kFirstLanguageTag + currentLanguage, support::kItemChecked);
}

// An index outside the list, such as 5 with three languages, becomes 0. Index and mark are settled
// before loading and stay that way even if the section is refused, unlike in switchLanguage.
bool LanguageSettings::applyLanguage() {
    if (currentLanguage < 0 || currentLanguage >= static_cast<int>(languageNames.size())) {
        currentLanguage = 0;
    }
    checkCurrentLanguage();
    return loadSection(currentLanguage);
}

// The current index changes only after the section has loaded completely, so a failure keeps the
// former language. An index out of range answers false without opening the file or showing a
// message.
bool LanguageSettings::switchLanguage(int index) {
    const bool loaded =
        index >= 0 && index < static_cast<int>(languageNames.size()) && loadSection(index);
    if (loaded) {
        currentLanguage = index;
    }
    // The menu has already moved its mark to the item chosen.
    checkCurrentLanguage();
    return loaded;
}

// Opens the file afresh each time, since sections are counted from its start. Texts and menu are
// touched only once the whole section has been read, so both early returns leave the language in
// use intact. Setting currentLanguage is left to the callers.
bool LanguageSettings::loadSection(int index) {
    auto in = platform::FileStream::open(context_.filePath, platform::FileStream::Mode::Read);
    if (!in) {
        reportMissing();
        return false;
    }
    // Filled only when the section is refused; it then holds the line for the message.
    int endLine = 0;
    std::optional<LanguageSection> section = readLanguageSection(*in, index, &endLine);
    if (!section) {
        reportBrokenSection(index, endLine);
        return false;
    }
    context_.titleLines = std::move(section->titleLines);
    support::MenuBar& bar = context_.menuBar;
    for (int i = 0; i < kMenuTextCount; ++i) {
        // Inside this loop the name means a menu position and hides the parameter, which is the
        // section index again further down. Tags without a menu item are passed over.
        const int index = bar.itemIndex(kLanguageMenuTags[i]);
        if (index >= 0) {
            bar.setItemText(index, section->menuTexts[i]);
        }
    }
    std::array<std::string, kOptionalEntryCount>& optional = context_.texts.optional;
    // Every entry is set again, also those the section leaves out; otherwise a text from the
    // previous language would remain on the screen.
    for (std::size_t i = 0; i < optional.size(); ++i) {
        const std::string& own = section->optionalTexts[i];
        optional[i] = own.empty() ? builtInTexts_[i] : own;
    }
    // Comes after the fallback above is settled, so an item without its own entry returns to the
    // built-in text.
    for (const auto& [tag, entry] : kOptionalMenuTexts) {
        const int item = bar.itemIndex(tag);
        if (item >= 0) {
            bar.setItemText(item, text(entry));
        }
    }
    bar.refreshMenu();
    context_.texts.table = std::move(section->texts);
    // The file requesters and message boxes follow, where the system has the language.
    context_.backend.setDialogLanguage(index < static_cast<int>(languageNames.size())
                                           ? languageCodeOf(languageNames[index])
                                           : std::string());
    // Called last, so the listener finds title lines, menu and both text tables already replaced.
    if (context_.textsChanged) {
        context_.textsChanged();
    }
    return true;
}

std::string LanguageSettings::withPath(OptionalEntry entry, const std::string& path) const {
    return support::replaceAll(text(entry), "%1", path);
}

// The stored names keep the spaces of their header line, so "! English" is listed as " English"
// and is trimmed here to match "English". The name asked for is compared as given, case included,
// and the first match wins.
int LanguageSettings::languageIndex(const std::string& name) const {
    for (std::size_t i = 0; i < languageNames.size(); ++i) {
        if (support::trimChar(languageNames[i], ' ') == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The wording is fixed here and not an optional entry, because create can call this before the
// built-in texts are filled in.
void LanguageSettings::reportMissing() {
    context_.backend.messageBox(context_.caption, context_.filePath + " is missing.",
                                platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

// The message text uses %1 for the file, %2 for the language and %3 for the line where reading
// stopped. A file without any section still gets here through applyLanguage with index 0; the name
// is then empty.
void LanguageSettings::reportBrokenSection(int index, int line) {
    // Told in the language in use; at start-up, before any, in the program's own.
    const std::string name =
        index < static_cast<int>(languageNames.size()) ? languageNames[index] : std::string();
    std::string message = withPath(OptionalEntry::LanguageBroken, context_.filePath);
    message = support::replaceAll(message, "%2", name);
    message = support::replaceAll(message, "%3", std::to_string(line));
    context_.backend.messageBox(context_.caption, message, platform::MessageButtons::Ok,
                                platform::MessageIcon::Information);
}

} // namespace files
