// Byte streams: files and memory buffers. Reading past the end yields zero bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Stream {
  public:
    virtual ~Stream() = default;

    // Reads up to size bytes; answers how many were read.
    virtual std::size_t readRaw(void* buffer, std::size_t size) = 0;
    virtual bool writeRaw(const void* buffer, std::size_t size) = 0;
    virtual std::int64_t position() const = 0;
    virtual std::int64_t size() const = 0;
    virtual void seek(std::int64_t position) = 0;
    virtual bool flush() { return true; }

    bool eof() const { return position() >= size(); }

    // One byte; 0 past the end.
    int readByte();
    bool writeByte(int value);
    // 4-byte little-endian int; missing bytes read as 0.
    std::int32_t readInt();
    bool writeInt(std::int32_t value);
    // n bytes as Latin-1 characters; missing bytes read as 0.
    std::string readBytes(std::size_t count);
    bool writeBytes(const std::string& bytes);
    // One line: bytes up to a line feed or NUL, carriage returns dropped.
    std::string readLine();
    bool writeLine(const std::string& line);
    // Set by any write that could not be completed.
    bool failed() const { return failed_; }

  protected:
    bool failed_ = false;
};

class MemoryStream final : public Stream {
  public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    explicit MemoryStream(const std::string& bytes) : bytes_(bytes.begin(), bytes.end()) {}

    std::size_t readRaw(void* buffer, std::size_t size) override;
    bool writeRaw(const void* buffer, std::size_t size) override;
    std::int64_t position() const override { return position_; }
    std::int64_t size() const override { return static_cast<std::int64_t>(bytes_.size()); }
    void seek(std::int64_t position) override;

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

class FileStream final : public Stream {
  public:
    enum class Mode { Read, Write, ReadWrite };

    // Paths use "\" inside the program; absent when the file cannot be opened.
    static std::unique_ptr<FileStream> open(const std::string& path, Mode mode);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    std::size_t readRaw(void* buffer, std::size_t size) override;
    bool writeRaw(const void* buffer, std::size_t size) override;
    std::int64_t position() const override;
    std::int64_t size() const override;
    void seek(std::int64_t position) override;
    bool flush() override;
    // Flushes and closes; answers whether every byte reached the file.
    bool close();

  private:
    FileStream(std::FILE* file, bool readOnly) : file_(file), readOnly_(readOnly) {}
    std::FILE* file_;
    // A file opened only for reading keeps the size it had when first asked: readers ask
    // at every line, and each answer would cost two seeks.
    bool readOnly_;
    mutable std::int64_t knownSize_ = -1;
};

// The whole file at path; absent when it does not open or holds more than maxBytes.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path,
                                                       std::size_t maxBytes);

} // namespace platform
