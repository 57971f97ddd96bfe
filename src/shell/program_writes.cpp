// The program's writes that can fail on their own, with nobody having asked for them: the
// highscore table into its level-set file and the configuration at exit; and how a failure is
// told, to the player or, once the program ends on a signal, on standard error.
#include "shell/program.h"

#include "files/program_file_names.h"
#include "platform/file_system.h"
#include "support/latin1.h"
#include "support/string_helpers.h"

#include <cstdio>

namespace shell {

std::string Program::shownPath(const std::string& programPath) {
    const bool whole = !programPath.empty() && programPath.front() == '\\';
    const std::string folder = whole ? std::string() : platform::currentDirectory();
    const std::string path = folder.empty() ? programPath : folder + "\\" + programPath;
    return support::replaceAll(path, "\\", "/");
}

void Program::reportFailure(const std::string& text) {
    if (platform_.terminationRequested()) {
        const std::string line = support::utf8FromLatin1(support::replaceAll(text, "\n", " "));
        std::fprintf(stderr, "quonstravel: %s\n", line.c_str());
        return;
    }
    platform_.backend().messageBox(kApplicationTitle, text, platform::MessageButtons::Ok,
                                   platform::MessageIcon::Warning);
}

void Program::writeTableInPlace() {
    using files::OptionalEntry;
    switch (files::writeTableInPlace(levelSetPath, levelSetContext())) {
    case files::TableWrite::Failed:
        reportFailure(languages->withPath(OptionalEntry::WriteFailed, shownPath(levelSetPath)));
        break;
    case files::TableWrite::OtherSet:
        reportFailure(languages->withPath(OptionalEntry::TableNotWritten, shownPath(levelSetPath)));
        break;
    case files::TableWrite::Written:
    case files::TableWrite::NoFile:
        break;
    }
}

bool Program::writeConfiguration() {
    using files::OptionalEntry;
    const std::string path = files::configurationFilePath(library.programPath());
    while (!files::writeConfigurationFile(path, configuration())) {
        if (platform_.terminationRequested()) {
            reportFailure(languages->withPath(OptionalEntry::WriteFailed, shownPath(path)));
            return false;
        }
        const int answer = platform_.backend().messageBox(
            kApplicationTitle,
            languages->withPath(OptionalEntry::ConfigurationNotSaved, shownPath(path)),
            platform::MessageButtons::OkCancel, platform::MessageIcon::Warning);
        if (platform_.terminationRequested()) {
            // A signal closed the question: nobody is there to choose any more.
            reportFailure(languages->withPath(OptionalEntry::WriteFailed, shownPath(path)));
            return false;
        }
        if (answer != platform::kAnswerOk) {
            return true;
        }
    }
    return true;
}

} // namespace shell
