// The 200-byte highscore block of a level set: names padded to 16, names and scores scrambled.
#include "files/highscore_block.h"

#include "platform/random.h"

namespace files {

namespace {

int key(platform::Random& random, float range) {
    return static_cast<int>(random.uniform(0.0f, range));
}

} // namespace

void scrambleHighscores(game::HighscoreTable& table, bool writing) {
    platform::Random keys(kScrambleSeed);
    for (game::tscorelist& entry : table) {
        if (writing) {
            // A longer name never reaches the table; cut one anyway so the block stays put.
            entry.name.resize(kHighscoreNameLength, ' ');
        }
        for (char& c : entry.name) {
            c = static_cast<char>(static_cast<unsigned char>(c) ^ key(keys, kScrambleNameKeyRange));
        }
        entry.score ^= key(keys, kScrambleScoreKeyRange);
        if (!writing) {
            entry.name = entry.name.substr(0, entry.name.find(' '));
        }
    }
}

void writeHighscoreBlock(platform::Stream& out, game::HighscoreTable& table) {
    scrambleHighscores(table, true);
    for (const game::tscorelist& entry : table) {
        out.writeBytes(entry.name);
        out.writeInt(entry.score);
    }
    scrambleHighscores(table, false);
}

void readHighscoreBlock(platform::Stream& in, game::HighscoreTable& table) {
    for (game::tscorelist& entry : table) {
        entry.name = in.readBytes(kHighscoreNameLength);
        entry.score = in.readInt();
    }
    scrambleHighscores(table, false);
}

} // namespace files
