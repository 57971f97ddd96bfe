// Integer-hash value noise.
#include "asset_tool/noise.h"

#include <cmath>

namespace assets {

namespace {

// Makes repeatable noise by hashing integers, with no generator state to carry along. valueNoise
// blends hashed values from the four lattice corners round a point, fractalNoise sums it at
// doubling frequencies, and hashNoise hashes a single index directly.
std::uint32_t hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float lattice(int x, int y, std::uint32_t seed) {
    const std::uint32_t h = hash(static_cast<std::uint32_t>(x) * 0x9e3779b9U ^
                                 hash(static_cast<std::uint32_t>(y) + seed * 0x85ebca6bU));
    // A float holds 24-bit integers exactly, so the quotient stays within 0 and 1, both included.
    return static_cast<float>(h & 0xffffffU) / static_cast<float>(0xffffff);
}

float fade(float t) {
    // The slope is zero at 0 and 1, so neighbouring cells join without a crease.
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

float valueNoise(float x, float y, std::uint32_t seed) {
    // A plain cast would round towards zero; floor puts -0.3 in cell -1 with fraction 0.7.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = fade(x - fx);
    const float ty = fade(y - fy);
    const float a = lattice(ix, iy, seed);
    const float b = lattice(ix + 1, iy, seed);
    const float c = lattice(ix, iy + 1, seed);
    const float d = lattice(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0.0f;
    float amplitude = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101U);
        total += amplitude;
        x *= 2.0f;
        y *= 2.0f;
        amplitude *= 0.5f;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875, and dividing by that restores the full
    // range. At least one octave is needed, or this is 0 / 0.
    return sum / total;
}

float hashNoise(std::uint32_t index, std::uint32_t seed) {
    const std::uint32_t h = hash(index ^ hash(seed + 0x632be5abU));
    return static_cast<float>(h & 0xffffffU) / static_cast<float>(0xffffff) * 2.0f - 1.0f;
}

} // namespace assets
