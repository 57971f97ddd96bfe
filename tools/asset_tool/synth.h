// Building blocks of the game's sounds: voices with partials, noise, filters and envelopes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace assets {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;
// A value that changes over time (seconds from the start of the voice).
using Curve = std::function<float(float)>;

struct Partial {
    float ratio; // frequency as a multiple of the voice's pitch
    float amplitude;
    float decay = 0; // extra fade of this partial, per second (higher partials die sooner)
};

std::size_t sampleCount(float seconds);
Samples silence(float seconds);

// A voice of the given length: every partial follows the pitch curve; the envelope shapes all.
Samples voice(float seconds, const Curve& pitch, const Curve& envelope,
              const std::vector<Partial>& partials);
// White noise in [-1, 1], the same for the same seed.
Samples whiteNoise(float seconds, std::uint32_t seed);
// Band-pass (state-variable) filter with a moving centre frequency.
Samples bandPass(const Samples& in, const Curve& centre, float q);
Samples lowPass(const Samples& in, const Curve& cutoff, float q);

// Adds a sound into another, starting at a time, growing the target when needed.
void mixInto(Samples& target, const Samples& sound, float atSeconds, float gain = 1.0f);
// Multiplies every sample by a curve of time.
void shape(Samples& sound, const Curve& gain);
// Raised-cosine fades at both ends, so the sound starts and stops at zero.
void fadeEdges(Samples& sound, float fadeInSeconds, float fadeOutSeconds);
// Scales the sound so that its largest magnitude is peak.
void normalizePeak(Samples& sound, float peak);

// Envelopes.
float attackDecay(float t, float attack, float decayTime);
float attackRelease(float t, float length, float attack, float release);

// Equal-tempered note frequency: 0 is A4 = 440 Hz, one step a semitone.
float noteFrequency(int semitonesFromA4);

} // namespace assets
