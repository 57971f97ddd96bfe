// The language object: the "&Language" menu and the texts of the chosen language.
#pragma once

#include "files/language_file.h"
#include "game/text_table.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Backend;
}
namespace support {
class MenuBar;
}

namespace files {

// What a language replaces and whom it tells; everything outlives the object.
struct LanguageContext {
    platform::Backend& backend;
    // The caption of the message boxes.
    std::string caption;
    support::MenuBar& menuBar;
    // Both kinds of text of the language, filled together.
    game::Texts& texts;
    std::vector<std::string>& titleLines;
    // The language file, named after the executable.
    std::string filePath;
    // After every change of texts: the status line and the key names follow.
    std::function<void()> textsChanged;
};

class LanguageSettings {
  public:
    // Tag of the "&Language" item of language i is game::kFirstLanguageTag + i.

    // Reads the language names and adds one check item per language to the last menu of the
    // bar, the first one checked. Absent when the file is missing, after saying so.
    static std::unique_ptr<LanguageSettings> create(LanguageContext context);

    static bool isLanguageHeader(const std::string& line);
    // Loads the section of currentLanguage (0 when it is beyond the file's languages) into
    // the menu, the texts and the title. False when the program has to end: the file has
    // gone or the section is not complete (both said in a message box; the latter names
    // the section and the line at which it ends).
    bool applyLanguage();
    // Loads the section of language index and makes it the current language. When the file
    // has gone or the section is broken (said in a message box), the current language, its
    // texts and the menu's mark stay as they were; answers whether the switch was made.
    bool switchLanguage(int index);
    // The index of the language with this name (spaces around it do not count); -1 if none.
    int languageIndex(const std::string& name) const;
    // An optional entry of the current language, or the program's own text without one.
    const std::string& text(OptionalEntry entry) const { return context_.texts[entry]; }
    // An optional entry with "%1" replaced by path (as the player knows it).
    std::string withPath(OptionalEntry entry, const std::string& path) const;

    std::vector<std::string> languageNames;
    int currentLanguage = 0;

  private:
    explicit LanguageSettings(LanguageContext context) : context_(std::move(context)) {}

    void addLanguageItems();
    void checkCurrentLanguage();
    // The texts, menu and title of the section; false, after saying why, when it cannot be
    // read.
    bool loadSection(int index);
    void reportMissing();
    // Section index ended at line before it was complete.
    void reportBrokenSection(int index, int line);

    LanguageContext context_;
    std::array<std::string, kOptionalEntryCount> builtInTexts_;
};

} // namespace files
