// File types, the current directory and the "\" <-> "/" mapping at the file system.
#include "platform/file_system.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {

std::string toSystemPath(const std::string& programPath) {
    std::string path = programPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string fromSystemPath(const std::string& systemPath) {
    std::string path = systemPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

FileType fileType(const std::string& programPath) {
    if (programPath.empty()) {
        return FileType::None;
    }
    std::error_code error;
    const auto status = std::filesystem::status(toSystemPath(programPath), error);
    if (error) {
        return FileType::None;
    }
    if (std::filesystem::is_directory(status)) {
        return FileType::Folder;
    }
    return std::filesystem::exists(status) ? FileType::File : FileType::None;
}

std::string currentDirectory() {
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    return error ? std::string() : fromSystemPath(path.string());
}

bool removeFile(const std::string& programPath) {
    std::error_code error;
    return std::filesystem::remove(toSystemPath(programPath), error);
}

bool renameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(toSystemPath(from), toSystemPath(to), error);
    return !error;
}

} // namespace platform
