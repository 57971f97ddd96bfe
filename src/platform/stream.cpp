// Byte streams: files and memory buffers. Reading past the end yields zero bytes.
#include "platform/stream.h"

#include "platform/file_system.h"

#include <algorithm>
#include <cstring>

namespace platform {

// Relies on readRaw() filling what it cannot read with zeros. A stored 0 and the end look alike,
// so callers that must tell them apart ask eof().
int Stream::readByte() {
    std::uint8_t byte = 0;
    readRaw(&byte, 1);
    return byte;
}

bool Stream::writeByte(int value) {
    const auto byte = static_cast<std::uint8_t>(value);
    return writeRaw(&byte, 1);
}

std::int32_t Stream::readInt() {
    std::uint8_t bytes[4] = {0, 0, 0, 0};
    readRaw(bytes, 4);
    // The top byte is widened to unsigned before its shift; the sign comes back only in the final
    // cast.
    const std::uint32_t value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(value);
}

bool Stream::writeInt(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                   static_cast<std::uint8_t>(u >> 16),
                                   static_cast<std::uint8_t>(u >> 24)};
    return writeRaw(bytes, 4);
}

std::string Stream::readBytes(std::size_t count) {
    // Never trust a count read from a file: stop at the end of the stream.
    const std::int64_t left = std::max<std::int64_t>(0, size() - position());
    std::string result(std::min<std::int64_t>(static_cast<std::int64_t>(count), left), '\0');
    readRaw(result.data(), result.size());
    result.resize(count, '\0');
    return result;
}

bool Stream::writeBytes(const std::string& bytes) {
    return writeRaw(bytes.data(), bytes.size());
}

// The ending byte is consumed but not returned. An empty line and the end of the stream both give
// an empty string, so a loop over lines has to test eof(). Carriage returns vanish anywhere in the
// line, not just at its end.
std::string Stream::readLine() {
    std::string line;
    while (!eof()) {
        const int c = readByte();
        if (c == '\n' || c == 0) {
            break;
        }
        if (c != '\r') {
            line.push_back(static_cast<char>(c));
        }
    }
    return line;
}

bool Stream::writeLine(const std::string& line) {
    // The line feed is written only when the line itself went through.
    return writeBytes(line) && writeByte('\n');
}

std::size_t MemoryStream::readRaw(void* buffer, std::size_t size) {
    auto* out = static_cast<std::uint8_t*>(buffer);
    // A seek may have left position_ behind the end; this then gives 0 instead of wrapping.
    const std::size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    const std::size_t count = std::min(size, available);
    if (count > 0) {
        std::memcpy(out, bytes_.data() + position_, count);
    }
    std::memset(out + count, 0, size - count);
    // Moves by the bytes really read, not by the zeros filled in.
    position_ += count;
    return count;
}

bool MemoryStream::writeRaw(const void* buffer, std::size_t size) {
    // An empty write must not grow the buffer, even after a seek past the end.
    if (size == 0) {
        return true;
    }
    if (position_ + size > bytes_.size()) {
        // Grows only as far as needed, and a gap left by a seek is filled with zeros: 4 bytes, a
        // seek to 10 and a write of 2 give 12 bytes, with 4 to 9 zero.
        bytes_.resize(position_ + size);
    }
    std::memcpy(bytes_.data() + position_, buffer, size);
    position_ += size;
    return true;
}

// Negative positions become 0. Positions past the end are kept, since a later write may fill the
// gap.
void MemoryStream::seek(std::int64_t position) {
    position_ = static_cast<std::size_t>(std::max<std::int64_t>(0, position));
}

std::unique_ptr<FileStream> FileStream::open(const std::string& path, Mode mode) {
    const std::string systemPath = toSystemPath(path);
    // Only regular files: a FIFO or device would block or never end.
    const FileType type = fileType(path);
    if (type == FileType::Folder || type == FileType::Other) {
        return nullptr;
    }
    const char* flags = mode == Mode::Read ? "rb" : mode == Mode::Write ? "wb" : "r+b";
    std::FILE* file = std::fopen(systemPath.c_str(), flags);
    // "r+b" keeps the content but needs an existing file, while "w+b" creates one and empties what
    // is there. So it is tried only after the first has failed.
    if (file == nullptr && mode == Mode::ReadWrite) {
        file = std::fopen(systemPath.c_str(), "w+b");
    }
    if (file == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<FileStream>(new FileStream(file, mode == Mode::Read));
}

// The result of closing is lost here; a writer that needs to know whether its bytes arrived calls
// close() first.
FileStream::~FileStream() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::size_t FileStream::readRaw(void* buffer, std::size_t size) {
    const std::size_t count = std::fread(buffer, 1, size, file_);
    // Keeps the promise of the base class: whatever could not be read is zero.
    std::memset(static_cast<std::uint8_t*>(buffer) + count, 0, size - count);
    return count;
}

bool FileStream::writeRaw(const void* buffer, std::size_t size) {
    const bool ok = std::fwrite(buffer, 1, size, file_) == size;
    // Once set, failed_ stays set, so a writer can make many calls and ask once at the end. Output
    // is buffered, so an error may show only in flush() or close().
    failed_ = failed_ || !ok;
    return ok;
}

std::int64_t FileStream::position() const {
    return std::ftell(file_);
}

std::int64_t FileStream::size() const {
    // Only a read-only file may answer from knownSize_; in the other modes a write can change the
    // size. A failed measurement is negative and is tried again.
    if (readOnly_ && knownSize_ >= 0) {
        return knownSize_;
    }
    const long here = std::ftell(file_);
    std::fseek(file_, 0, SEEK_END);
    const long end = std::ftell(file_);
    // Restores the position, so asking for the size between two reads does not disturb them.
    std::fseek(file_, here, SEEK_SET);
    knownSize_ = end;
    return end;
}

void FileStream::seek(std::int64_t position) {
    std::fseek(file_, static_cast<long>(std::max<std::int64_t>(0, position)), SEEK_SET);
}

bool FileStream::flush() {
    const bool ok = std::fflush(file_) == 0;
    failed_ = failed_ || !ok;
    return ok;
}

bool FileStream::close() {
    if (file_ == nullptr) {
        return !failed_;
    }
    const bool ok = std::fclose(file_) == 0;
    // Keeps the destructor from closing the file a second time. The reading, writing and seeking
    // methods use file_ unchecked, so they must not be called after this.
    file_ = nullptr;
    return ok && !failed_;
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path,
                                                       std::size_t maxBytes) {
    auto in = FileStream::open(path, FileStream::Mode::Read);
    if (!in) {
        return std::nullopt;
    }
    // Read in pieces, not by the size asked first: a file may grow while it is read.
    constexpr std::size_t kPiece = 64 * 1024;
    std::vector<std::uint8_t> bytes;
    for (;;) {
        const std::size_t had = bytes.size();
        // Asks for one byte more than allowed, to tell a full file from one too large. With
        // maxBytes 100 it asks for 101: a file of 100 bytes comes back short and is returned, one
        // of 101 is refused. had is at most maxBytes here, so the subtraction does not wrap.
        const std::size_t piece = std::min(kPiece, maxBytes + 1 - had);
        bytes.resize(had + piece);
        const std::size_t got = in->readRaw(bytes.data() + had, piece);
        // Cuts off the zeros that readRaw() put behind the bytes it got.
        bytes.resize(had + got);
        if (bytes.size() > maxBytes) {
            return std::nullopt;
        }
        // A short piece marks the end. A file of exactly 64 KiB under a larger limit needs a
        // second round, which reads nothing.
        if (got < piece) {
            return bytes;
        }
    }
}

} // namespace platform
