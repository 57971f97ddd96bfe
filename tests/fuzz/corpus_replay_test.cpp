// Every file of tests/corpus/ read once more through its fuzz target: the seeds and each input
// that once broke a reader. A broken promise aborts the case.
#include "fuzz_targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Turns each regular file in the corpus folders into a test case that feeds its bytes to the
// target named like its folder. corpusFiles pairs path and target while the suite is being
// instantiated, caseName builds the test's name from the pair, and CorpusReplay runs it. A missing
// folder merely adds no cases, so EveryTargetHasSeeds separately fails for a target whose folder
// is absent or empty.
struct CorpusFile {
    const Target* target = nullptr;
    fs::path path;
};

void PrintTo(const CorpusFile& file, std::ostream* out) {
    *out << file.path.filename().string();
}

std::vector<CorpusFile> corpusFiles() {
    std::vector<CorpusFile> files;
    for (const Target& target : kTargets) {
        const fs::path folder = fs::path(QUON_CORPUS_DIR) / target.name;
        if (!fs::is_directory(folder)) {
            continue;
        }
        std::vector<fs::path> paths;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                paths.push_back(entry.path());
            }
        }
        // Directory iteration has no fixed order; sorting keeps the cases in the same order on
        // each run and machine.
        std::sort(paths.begin(), paths.end());
        for (const fs::path& path : paths) {
            files.push_back({&target, path});
        }
    }
    return files;
}

// A file that cannot be opened gives an empty vector, which then runs as empty input.
std::vector<std::uint8_t> contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "level_set", "cut short.lvl" -> "level_set_cut_short_lvl"
std::string caseName(const testing::TestParamInfo<CorpusFile>& info) {
    std::string name =
        std::string(info.param.target->name) + "_" + info.param.path.filename().string();
    // GoogleTest takes only letters, digits and underscores here and wants names unique, so
    // "a-b.lvl" and "a b.lvl" in one folder would clash.
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

class CorpusReplay : public testing::TestWithParam<CorpusFile> {};

TEST_P(CorpusReplay, ReadsWithoutBreakingAPromise) {
    const std::vector<std::uint8_t> bytes = contentsOf(GetParam().path);
    GetParam().target->run(Bytes(bytes.data(), bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusReplay, testing::ValuesIn(corpusFiles()), caseName);

TEST(Corpus, EveryTargetHasSeeds) {
    for (const Target& target : kTargets) {
        const fs::path folder = fs::path(QUON_CORPUS_DIR) / target.name;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        EXPECT_FALSE(fs::is_empty(folder)) << folder;
    }
}

} // namespace
} // namespace fuzz
