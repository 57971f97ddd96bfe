// The program-wide pseudo-random generator (PCG32, so every build draws the same numbers).
#pragma once

#include <cstdint>

namespace platform {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { seed_(seed); }

    void seed(std::uint64_t value) { seed_(value); }
    std::uint32_t nextU32();
    // Uniform float in [low, high).
    float uniform(float low, float high);
    // Uniform int in [low, high], both ends included.
    int range(int low, int high);

  private:
    void seed_(std::uint64_t value);

    std::uint64_t state_ = 0;
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
    static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
};

} // namespace platform
