// Tools for the program's "\"-separated paths: file name, folder, extension, nearest folder.
#include "support/path_helpers.h"

#include "platform/file_system.h"
#include "support/string_helpers.h"

namespace support {

namespace {

// Splits paths as plain text around the index where the file name starts; the disk matters only to
// the search in nearestExistingPath, which tests folders through isFolder. A forward slash counts
// as an ordinary character, so currentFolder converts the system's answer before the other
// functions see it. folderOf keeps its trailing backslash, so folderOf(path) + fileName(path)
// gives the path back.
constexpr char kSeparator = '\\';

// Where the file name starts.
std::size_t fileNameStart(const std::string& path) {
    const std::size_t slash = path.rfind(kSeparator);
    // A path ending in a backslash gives its own length, which substr accepts, so its file name is
    // empty.
    return slash == std::string::npos ? 0 : slash + 1;
}

bool isFolder(const std::string& path) {
    return platform::fileType(path) == platform::FileType::Folder;
}

std::string driveFolder(char letter) {
    return std::string(1, letter) + ":";
}

} // namespace

std::string fileName(const std::string& path) {
    return path.substr(fileNameStart(path));
}

std::string folderOf(const std::string& path) {
    return path.substr(0, fileNameStart(path));
}

std::string extensionOf(const std::string& path) {
    const std::size_t start = fileNameStart(path);
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos || dot < start ? std::string() : path.substr(dot + 1);
}

std::string stripExtension(const std::string& path, bool all) {
    const std::size_t start = fileNameStart(path);
    // For "x\a.b.c" the cut leaves "x\a" with all set and "x\a.b" without. rfind can land in a
    // folder name, as in "a.b\c", hence the check against start.
    const std::size_t dot = all ? path.find('.', start) : path.rfind('.');
    return dot == std::string::npos || dot < start ? path : path.substr(0, dot);
}

std::string baseName(const std::string& path, bool all) {
    return fileName(stripExtension(path, all));
}

std::string appendIfMissing(const std::string& s, char c) {
    return s.empty() || s.back() == c ? s : s + c;
}

std::string currentFolder() {
    return appendIfMissing(replaceChar(platform::currentDirectory(), '/', kSeparator), kSeparator);
}

std::string nearestExistingPath(const std::string& path) {
    const std::string name = fileName(path);
    std::string folder = folderOf(path);
    // First the path's own folders from the deepest up, then those of the current folder.
    for (int pass = 0; pass < 2;) {
        // Without this trim folderOf would return the same folder again and the loop would never
        // end. "C:\a\b\" is tried as "C:\a\b", then "C:\a", then "C:", after which the folder is
        // empty and the pass is over.
        const std::string trimmed = trimRightChar(folder, kSeparator);
        if (isFolder(trimmed)) {
            return trimmed + kSeparator + name;
        }
        folder = folderOf(trimmed);
        if (folder.empty()) {
            ++pass;
            if (pass < 2) {
                folder = currentFolder();
            }
        }
    }
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        if (isFolder(driveFolder(letter))) {
            return driveFolder(letter) + kSeparator + name;
        }
    }
    // A: and B: come last, so any existing drive from C: to Z: wins over them.
    for (const char letter : {'B', 'A'}) {
        if (isFolder(driveFolder(letter))) {
            return driveFolder(letter) + kSeparator + name;
        }
    }
    return name;
}

} // namespace support
