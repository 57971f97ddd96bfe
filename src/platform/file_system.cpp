// File types, the current directory and the mapping of paths at the file system.
#include "platform/file_system.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {

namespace {

// Long enough for any sound chain of links; a loop stops here.
constexpr int kMaxLinkHops = 40;
// Takes the place of a character beyond Latin-1, so a name containing it no longer leads back to
// its file.
constexpr unsigned kReplacement = '?';

// Two bytes are enough, as Latin-1 ends at 0xFF: 0xE4 gives 0xC3 (0xC0 | 3) and 0xA4 (0x80 |
// 0x24).
void appendUtf8(std::string& out, unsigned char latin1) {
    if (latin1 < 0x80) {
        out.push_back(static_cast<char>(latin1));
        return;
    }
    out.push_back(static_cast<char>(0xC0 | (latin1 >> 6)));
    out.push_back(static_cast<char>(0x80 | (latin1 & 0x3F)));
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Bytes of the UTF-8 sequence that the lead byte starts; 0 when it starts none.
std::size_t sequenceLength(unsigned char lead) {
    // 0xC0 and 0xC1 are left out: they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// The character of the sequence at text[at]; its length goes to length, 1 for a byte that
// starts no complete sequence (it then stands for itself).
unsigned decodeAt(const std::string& text, std::size_t at, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[at]);
    length = sequenceLength(lead);
    // A sequence cut off by the end of the text counts as a single byte, which keeps the loop
    // below within the text.
    if (length == 0 || at + length > text.size()) {
        length = 1;
        return lead;
    }
    // The mask keeps the lead's payload bits, five for length 2: 0xC3 0xA4 gives 3, then (3 << 6)
    // | 0x24 = 0xE4.
    unsigned code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!isContinuation(byte)) {
            length = 1;
            return lead;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    return code;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::filesystem::path systemPathOf(const std::string& programPath) {
    return std::filesystem::path(toSystemPath(programPath));
}

// path relative to folder when it lies below it; nothing for the folder itself or a path
// elsewhere.
std::optional<std::string> relativeInside(const std::filesystem::path& path,
                                          const std::filesystem::path& folder) {
    // Works on the text alone, so links are not resolved: /a/b/x below /a gives b/x, while /c/x
    // gives ../c/x and is refused.
    const std::filesystem::path relative =
        path.lexically_normal().lexically_relative(folder.lexically_normal());
    if (relative.empty() || relative == "." || *relative.begin() == "..") {
        return std::nullopt;
    }
    return relative.string();
}

} // namespace

std::string toSystemPath(const std::string& programPath) {
    std::string path;
    path.reserve(programPath.size());
    for (const char c : programPath) {
        appendUtf8(path, static_cast<unsigned char>(c == '\\' ? '/' : c));
    }
    return path;
}

// Undoes toSystemPath, but decodes whole characters first, so a multi-byte one becomes one Latin-1
// byte or one replacement.
std::string fromSystemPath(const std::string& systemPath) {
    std::string path;
    path.reserve(systemPath.size());
    for (std::size_t at = 0; at < systemPath.size();) {
        std::size_t length = 1;
        const unsigned code = decodeAt(systemPath, at, length);
        at += length;
        path.push_back(static_cast<char>(code == '/' ? '\\' : code <= 0xFF ? code : kReplacement));
    }
    return path;
}

// Steps through the text as fromSystemPath does, so true means that no character would be replaced
// there.
bool fitsLatin1(const std::string& systemPath) {
    for (std::size_t at = 0; at < systemPath.size();) {
        std::size_t length = 1;
        if (decodeAt(systemPath, at, length) > 0xFF) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string withinWorkingFolder(const std::string& systemPath) {
    const std::filesystem::path path(systemPath);
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    // Relative paths stay as they are, and so does everything when the working folder cannot be
    // found out.
    if (!path.is_absolute() || error) {
        return systemPath;
    }
    if (auto inside = relativeInside(path, here)) {
        return *inside;
    }
    // The file's own name stays as chosen: a link there is what the player named.
    const auto folder = std::filesystem::weakly_canonical(path.parent_path(), error);
    if (error) {
        return systemPath;
    }
    // The working folder is reported with its links resolved, so a path that reaches it through a
    // link matches only once its own folder is resolved too.
    return relativeInside(folder / path.filename(), here).value_or(systemPath);
}

// The path is shortened before the check: characters beyond Latin-1 in the folders above the
// working folder then do no harm to files inside it.
std::string chosenPath(const std::string& systemPath) {
    const std::string name = withinWorkingFolder(systemPath);
    return fitsLatin1(name) ? fromSystemPath(name) : kUnusablePath;
}

FileType fileType(const std::string& programPath) {
    if (programPath.empty()) {
        return FileType::None;
    }
    std::error_code error;
    // Follows links: a link to a folder is a Folder, and one whose target is missing is None.
    const auto status = std::filesystem::status(systemPathOf(programPath), error);
    if (error || !std::filesystem::exists(status)) {
        return FileType::None;
    }
    if (std::filesystem::is_directory(status)) {
        return FileType::Folder;
    }
    return std::filesystem::is_regular_file(status) ? FileType::File : FileType::Other;
}

// Looks at the name itself without following links, so a link with a missing target still takes
// the name, though fileType answers None for it.
bool nameTaken(const std::string& programPath) {
    std::error_code error;
    return !programPath.empty() && std::filesystem::exists(std::filesystem::symlink_status(
                                       systemPathOf(programPath), error));
}

std::string currentDirectory() {
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    return error ? std::string() : fromSystemPath(path.string());
}

// False covers both a failure and a name that was not there. A link is removed itself, not its
// target.
bool removeFile(const std::string& programPath) {
    std::error_code error;
    return std::filesystem::remove(systemPathOf(programPath), error);
}

bool renameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(systemPathOf(from), systemPathOf(to), error);
    return !error;
}

// Goes link by link, so the end of the chain is found even when nothing exists there yet. A path
// that is no link comes back unchanged, as does the starting path when a link cannot be read.
std::string followLinks(const std::string& programPath) {
    std::filesystem::path path = systemPathOf(programPath);
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            return hop == 0 ? programPath : fromSystemPath(path.string());
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            return programPath;
        }
        // A relative target counts from the folder of the link: /a/b/x pointing to ../c/y leads to
        // /a/b/../c/y.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    // Reached by a loop, or by a chain of 40 links or more.
    return programPath;
}

bool isWritable(const std::string& programPath) {
    using std::filesystem::perms;
    const std::filesystem::path path = systemPathOf(programPath);
    std::error_code error;
    const perms bits = std::filesystem::status(path, error).permissions();
    const perms writeBits = perms::owner_write | perms::group_write | perms::others_write;
    // Both tests are needed: access answers for this process but lets root write to a file without
    // write bits, while the bits do not say whom they serve. On an error the bits are unknown,
    // with every write bit set, so error is tested too.
    return !error && (bits & writeBits) != perms::none && ::access(path.c_str(), W_OK) == 0;
}

bool copyPermissions(const std::string& from, const std::string& to) {
    std::error_code error;
    const auto bits = std::filesystem::status(systemPathOf(from), error).permissions();
    if (error) {
        return false;
    }
    std::filesystem::permissions(systemPathOf(to), bits, error);
    return !error;
}

std::string withDefaultSuffix(const std::string& path, const std::string& suffix) {
    if (suffix.empty() || path == kUnusablePath) {
        return path;
    }
    // Without a separator, npos + 1 wraps to 0 and the name starts at the beginning.
    const std::size_t nameStart = path.find_last_of("\\/") + 1;
    const std::size_t dot = path.rfind('.');
    // A dot before nameStart belongs to a folder: with suffix "lev", a.b\c becomes a.b\c.lev. A
    // different suffix is kept, so x.txt becomes x.txt.lev.
    const bool hasSuffix = dot != std::string::npos && dot >= nameStart &&
                           equalIgnoringAsciiCase(path.substr(dot + 1), suffix);
    return hasSuffix ? path : path + "." + suffix;
}

} // namespace platform
