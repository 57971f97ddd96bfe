// The files named after the executable: settings ".ini", language ".lng", configuration ".cfg".
#include "files/program_file_names.h"

#include "platform/file_system.h"

#include "support/path_helpers.h"

namespace files {

std::string programFilePath(const std::string& programPath, const std::string& extension) {
    return support::baseName(platform::fromSystemPath(programPath), false) + extension;
}

} // namespace files
