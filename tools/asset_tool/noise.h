// Deterministic value noise for surface texture (no state, the same on every run).
#pragma once

#include <cstdint>

namespace assets {

// Smooth noise in [0, 1] at a point; seed picks an independent pattern.
float valueNoise(float x, float y, std::uint32_t seed);
// Several octaves of value noise summed, in [0, 1].
float fractalNoise(float x, float y, std::uint32_t seed, int octaves);
// White noise in [-1, 1] from an integer index.
float hashNoise(std::uint32_t index, std::uint32_t seed);

} // namespace assets
