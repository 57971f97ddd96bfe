// The files named after the executable: settings ".ini", language ".lng", configuration ".cfg".
#pragma once

#include <string>

namespace files {

// The executable's file name without folder and last extension, plus extension, in the
// current directory. programPath may use "/" or "\".
std::string programFilePath(const std::string& programPath, const std::string& extension);

inline std::string settingsFilePath(const std::string& programPath) {
    return programFilePath(programPath, ".ini");
}

inline std::string languageFilePath(const std::string& programPath) {
    return programFilePath(programPath, ".lng");
}

inline std::string configurationFilePath(const std::string& programPath) {
    return programFilePath(programPath, ".cfg");
}

} // namespace files
