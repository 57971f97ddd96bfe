// Writes a whole file so that a failed or interrupted write loses nothing: a new file beside
// the old one, on the disk before it is renamed over it.
#include "platform/save_file_safely.h"

#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>

namespace platform {

namespace {

// Names taken by files an earlier write left behind are passed over; this many in a row
// would take a folder filled on purpose.
constexpr int kNameAttempts = 64;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 07777;

// The file the write replaces: the end of a chain of links that leads to something, else
// the name itself.
std::string targetOf(const std::string& path) {
    return fileType(path) == FileType::None ? path : followLinks(path);
}

// Whether a file at target may be replaced: there is none yet, or a writable regular one.
bool mayReplace(const std::string& target, FileType type) {
    return type == FileType::None || (type == FileType::File && isWritable(target));
}

std::string folderOfSystemPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string uniqueSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    char text[16];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(generator()));
    return text;
}

// The new file, under a name that no file, folder or link had; removed again unless it was
// renamed over the old one.
class NewFile {
  public:
    // Nameless until it is complete, where the file system allows it: a write cut short, even
    // by a kill, then leaves nothing behind.
    static std::optional<NewFile> createUnnamed(const std::string& systemFolder) {
        const int fd = ::open(systemFolder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
        return fd >= 0 ? std::optional<NewFile>(NewFile({}, fd)) : std::nullopt;
    }

    static std::optional<NewFile> createNamed(const std::string& systemTarget) {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            std::string path = pendingName(systemTarget);
            const int fd = ::open(
                path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
            if (fd >= 0) {
                return NewFile(std::move(path), fd);
            }
            if (errno != EEXIST) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    NewFile(NewFile&& other) noexcept
        : path_(std::move(other.path_)), fd_(other.fd_), placed_(other.placed_) {
        other.fd_ = -1;
        other.path_.clear();
    }
    NewFile& operator=(NewFile&&) = delete;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!placed_ && !path_.empty()) {
            ::unlink(path_.c_str());
        }
    }

    // Written, with the old file's permission bits where there is one, and on the disk; a
    // full disk often tells only at the sync.
    bool write(const std::vector<std::uint8_t>& bytes, bool keepMode,
               const std::string& systemTarget) const {
        return (!keepMode || takeModeOf(systemTarget)) && writeAll(bytes) && ::fsync(fd_) == 0;
    }

    // A nameless file gets its name beside the old one now; linking never replaces a name.
    bool nameBeside(const std::string& systemTarget) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; path_.empty() && attempt < kNameAttempts; ++attempt) {
            const std::string path = pendingName(systemTarget);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                path_ = path;
            } else if (errno != EEXIST) {
                return false;
            }
        }
        return !path_.empty();
    }

    bool closeAndRenameOver(const std::string& systemTarget) {
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        placed_ = closed && ::rename(path_.c_str(), systemTarget.c_str()) == 0;
        return placed_;
    }

  private:
    NewFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}

    static std::string pendingName(const std::string& systemTarget) {
        return systemTarget + ".new-" + uniqueSuffix();
    }

    bool writeAll(const std::vector<std::uint8_t>& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(written);
        }
        return true;
    }

    bool takeModeOf(const std::string& systemTarget) const {
        struct stat old {};
        return ::stat(systemTarget.c_str(), &old) == 0 &&
               ::fchmod(fd_, old.st_mode & kPermissionBits) == 0;
    }

    std::string path_;
    int fd_;
    bool placed_ = false;
};

bool place(std::optional<NewFile> file, const std::vector<std::uint8_t>& bytes, bool keepMode,
           const std::string& systemTarget) {
    return file && file->write(bytes, keepMode, systemTarget) && file->nameBeside(systemTarget) &&
           file->closeAndRenameOver(systemTarget);
}

// So that the rename itself survives a power cut. Some file systems cannot sync a folder;
// the file is in place all the same.
void syncFolder(const std::string& systemFolder) {
    const int fd = ::open(systemFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool saveFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string target = targetOf(path);
    const FileType type = fileType(target);
    if (!mayReplace(target, type)) {
        return false;
    }
    const std::string systemTarget = toSystemPath(target);
    const std::string systemFolder = folderOfSystemPath(systemTarget);
    const bool keepMode = type == FileType::File;
    // A file system without nameless files, or without /proc to name one, gets a named one.
    if (!place(NewFile::createUnnamed(systemFolder), bytes, keepMode, systemTarget) &&
        !place(NewFile::createNamed(systemTarget), bytes, keepMode, systemTarget)) {
        return false;
    }
    syncFolder(systemFolder);
    return true;
}

bool saveFileSafely(const std::string& path, const FileWriter& writer) {
    MemoryStream out;
    return writer(out) && saveFileSafely(path, out.bytes());
}

} // namespace platform
