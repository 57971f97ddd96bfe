// Tools for the program's "\"-separated paths: file name, folder, extension, nearest folder.
#pragma once

#include <string>

namespace support {

// The part after the last "\"; the whole path when it has none.
std::string fileName(const std::string& path);
// The part up to and including the last "\"; empty when there is none.
std::string folderOf(const std::string& path);
// The part after the last "." of the file name; a "." in a folder name does not count.
std::string extensionOf(const std::string& path);
// The path without its file name's last extension, or everything from the file name's
// first "." when all is true. The folder stays.
std::string stripExtension(const std::string& path, bool all);
// The file name without folder and without its extension(s).
std::string baseName(const std::string& path, bool all);
// s + c unless s is empty or already ends with c.
std::string appendIfMissing(const std::string& s, char c);
// The current directory with "\" separators, ending in "\".
std::string currentFolder();
// The path's file name placed into the deepest existing folder of the path, else of the
// current folder, else the first existing drive; just the file name when none exists.
std::string nearestExistingPath(const std::string& path);

} // namespace support
