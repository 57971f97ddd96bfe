// File types, the current directory and the "\" <-> "/" mapping at the file system.
#pragma once

#include <string>

namespace platform {

enum class FileType { None = 0, File = 1, Folder = 2 };

// Program paths use "\"; the file system gets "/".
std::string toSystemPath(const std::string& programPath);
// Paths coming from the system get "\".
std::string fromSystemPath(const std::string& systemPath);

FileType fileType(const std::string& programPath);
// The current directory as a program path (no trailing separator added).
std::string currentDirectory();
bool removeFile(const std::string& programPath);
bool renameFile(const std::string& from, const std::string& to);

} // namespace platform
