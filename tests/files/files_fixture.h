// Shared helpers of the file tests: options, byte vectors, levels, a private temp folder.
#pragma once

#include "game/highscores.h"
#include "game/level_data.h"
#include "game/options.h"
#include "game/tlevel.h"

#include "platform/file_system.h"
#include "platform/stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace files_test {

using Bytes = std::vector<std::uint8_t>;

class FakeOptions final : public game::Options {
  public:
    bool isOn(int tag) const override { return on.count(tag) != 0; }
    std::set<int> on;
};

// A width x height level with every cell set to fill.
inline game::tlevel levelOf(int width, int height, game::CellCode fill = game::EMPTY) {
    game::tlevel level;
    level.grid.assign(static_cast<std::size_t>(width),
                      std::vector<game::CellCode>(static_cast<std::size_t>(height), fill));
    return level;
}

inline Bytes bytesOf(const platform::MemoryStream& stream) {
    return stream.bytes();
}

inline Bytes slice(const Bytes& bytes, std::size_t from, std::size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A table with distinct names and scores 1500 down to 600.
inline game::HighscoreTable sampleTable() {
    game::HighscoreTable table;
    for (int i = 0; i < game::kHighscoreCount; ++i) {
        table[static_cast<std::size_t>(i)] = {1500 - 100 * i, "Name" + std::to_string(i)};
    }
    return table;
}

// A folder of its own below the system's temp folder, removed afterwards; paths handed
// out are program paths.
class TempFolder {
  public:
    TempFolder() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quon_files_test_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path(const std::string& name) const {
        return platform::fromSystemPath(folder_.string()) + "\\" + name;
    }
    // The names of the files now in the folder.
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            found.insert(entry.path().filename().string());
        }
        return found;
    }

  private:
    std::filesystem::path folder_;
};

inline void writeFile(const std::string& path, const Bytes& bytes) {
    auto out = platform::FileStream::open(path, platform::FileStream::Mode::Write);
    ASSERT_TRUE(out);
    out->writeRaw(bytes.data(), bytes.size());
    ASSERT_TRUE(out->close());
}

inline Bytes readFile(const std::string& path) {
    auto in = platform::FileStream::open(path, platform::FileStream::Mode::Read);
    if (!in) {
        return {};
    }
    Bytes bytes(static_cast<std::size_t>(in->size()));
    in->readRaw(bytes.data(), bytes.size());
    return bytes;
}

} // namespace files_test
