// The 200-byte highscore block of a level set: names padded to 16, names and scores scrambled.
#pragma once

#include "game/highscores.h"

#include "platform/stream.h"

#include <cstdint>

namespace files {

constexpr int kHighscoreNameLength = 16;
constexpr int kHighscoreEntryBytes = kHighscoreNameLength + 4;
constexpr int kHighscoreBlockBytes = game::kHighscoreCount * kHighscoreEntryBytes;

// The key stream of the scrambling. Every level-set file depends on these three values:
// change one and no earlier file reads back. Each key is the integer part of a uniform
// number in [0, range), so it stays within one byte.
constexpr std::uint64_t kScrambleSeed = 0x51AB2E5Du;
constexpr float kScrambleNameKeyRange = 256.0f;
constexpr float kScrambleScoreKeyRange = 256.0f;

// Writing: pad every name with spaces to 16 characters, then XOR every character and
// every score with the next key. Reading: XOR with the same keys, then cut every name
// before its first space. The keys come from a generator of their own, so the program's
// generator keeps its sequence.
void scrambleHighscores(game::HighscoreTable& table, bool writing);

// Ten entries of 16 name bytes and a 4-byte score. Afterwards the table holds what reading
// the block back yields (names cut at their first space).
void writeHighscoreBlock(platform::Stream& out, game::HighscoreTable& table);
// Replaces every name and score of the table.
void readHighscoreBlock(platform::Stream& in, game::HighscoreTable& table);

} // namespace files
