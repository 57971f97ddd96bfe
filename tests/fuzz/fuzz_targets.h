// The fuzz targets: one entry per kind of file the program reads, driven by libFuzzer and
// by the corpus replay alike.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

// Each reads one file's bytes the way the program does and aborts when the result breaks
// what the rest of the program relies on.
void levelSet(Bytes input);
void configuration(Bytes input);
void podImport(Bytes input);
void settings(Bytes input);
void language(Bytes input);
void wav(Bytes input);
void ogg(Bytes input);
void png(Bytes input);
void font(Bytes input);

struct Target {
    // Also the folder of its corpus under tests/corpus/.
    std::string_view name;
    void (*run)(Bytes input);
};

inline constexpr std::array<Target, 9> kTargets{{
    {"level_set", levelSet},
    {"configuration", configuration},
    {"pod", podImport},
    {"settings", settings},
    {"language", language},
    {"wav", wav},
    {"ogg", ogg},
    {"png", png},
    {"font", font},
}};

// The target of that name; null when there is none.
constexpr const Target* targetNamed(std::string_view name) {
    for (const Target& target : kTargets) {
        if (target.name == name) {
            return &target;
        }
    }
    return nullptr;
}

} // namespace fuzz
