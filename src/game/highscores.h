// The level set's table of ten highscores and its reset to the default entries.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {
class Random;
}

namespace game {

struct tscorelist {
    int score = 0;
    // At most 16 characters.
    std::string name;

    friend bool operator==(const tscorelist&, const tscorelist&) = default;
};

constexpr int kHighscoreCount = 10;

// Best first.
using HighscoreTable = std::array<tscorelist, kHighscoreCount>;

constexpr std::array<std::string_view, kHighscoreCount> kDefaultHighscoreNames{
    "Marlek",  "Glowing Spark", "Fast Stepper", "Duosun",       "WayOff",
    "Adderly", "krAShh",        "Bladex",       "Zoooominator", "Plim"};

// Scores 1500 down to 600; every name drawn at random from the defaults, repeats allowed.
void resetHighscores(HighscoreTable& table, platform::Random& random);

} // namespace game
