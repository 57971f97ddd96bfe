// Additive voices, noise, state-variable filters and envelopes at 44.1 kHz.
#include "asset_tool/synth.h"

#include "asset_tool/noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

// Builds sounds as plain vectors of mono float samples. Voices and noise start from a zeroed
// buffer and fill it sample by sample, the filters return a new vector of the same length, and
// mixing, shaping, fading and normalizing change their first argument in place. Curves are
// evaluated once per sample with time counted from index 0 of the buffer at hand, so a curve
// applied after mixing runs on the time of the mix. Nothing is kept between calls. Scaling to a
// peak holds only until the next step that changes levels, so it belongs near the end of a chain.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Partials at or above this frequency are left out of a voice. Beyond half the sample rate, 22050
// Hz, they would fold back as wrong tones: a pitch of 5000 Hz with ratio 4 gives 20000 Hz and is
// skipped.
constexpr float kNyquistGuard = 18000.0f;

float timeOf(std::size_t i) {
    return static_cast<float>(i) / static_cast<float>(kSampleRate);
}

// Topology-preserving state-variable filter; returns low-pass and band-pass outputs.
class StateVariableFilter {
  public:
    struct Output {
        float low;
        float band;
    };

    Output process(float input, float cutoff, float q) {
        // The tangent below grows without bound towards half the sample rate, so the cutoff stops
        // at 0.45 * 44100 = 19845 Hz, where g is about 6.3.
        const float limited = std::clamp(cutoff, 20.0f, 0.45f * kSampleRate);
        const float g = std::tan(std::numbers::pi_v<float> * limited / kSampleRate);
        // Damping is the inverse of q, so q must not be zero. At the cutoff the band output has a
        // gain of about q, so a high q also makes the sound louder.
        const float k = 1.0f / q;
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        const float v3 = input - ic2_;
        const float v1 = a1 * ic1_ + a2 * v3;
        const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
        // The states may move on only after v1 and v2 are both computed, because both formulas
        // read the values left by the previous sample.
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1};
    }

  private:
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};

} // namespace

std::size_t sampleCount(float seconds) {
    // Rounds to the nearest sample, since a float product can land just below a whole number and a
    // plain cast would drop one. Seconds must not be negative, as the result is unsigned.
    return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(kSampleRate)));
}

Samples silence(float seconds) {
    return Samples(sampleCount(seconds), 0.0f);
}

Samples voice(float seconds, const Curve& pitch, const Curve& envelope,
              const std::vector<Partial>& partials) {
    Samples out = silence(seconds);
    // One running phase per partial. With a moving pitch the phase has to be summed step by step;
    // computing it from the current frequency times t would make a glide sweep through wrong
    // frequencies.
    std::vector<double> phases(partials.size(), 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        const float f = pitch(t);
        float sum = 0.0f;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const Partial& partial = partials[k];
            const float fk = f * partial.ratio;
            if (fk < kNyquistGuard) {
                sum += partial.amplitude * std::exp(-partial.decay * t) *
                       std::sin(static_cast<float>(phases[k]));
            }
            // The phase advances even while the partial is muted, so it comes back in step when
            // the pitch falls again. Wrapping at a full turn keeps the number small and the
            // conversion to float precise.
            phases[k] = std::fmod(phases[k] + kTwoPi * fk / kSampleRate, 2.0 * std::numbers::pi);
        }
        out[i] = sum * envelope(t);
    }
    return out;
}

Samples whiteNoise(float seconds, std::uint32_t seed) {
    Samples out = silence(seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Each value depends only on its index and the seed, so a shorter noise equals the
        // beginning of a longer one with the same seed.
        out[i] = hashNoise(static_cast<std::uint32_t>(i), seed);
    }
    return out;
}

Samples bandPass(const Samples& in, const Curve& centre, float q) {
    Samples out(in.size());
    // A new filter for each call starts from rest, so no ringing carries over from another sound.
    StateVariableFilter filter;
    for (std::size_t i = 0; i < in.size(); ++i) {
        out[i] = filter.process(in[i], centre(timeOf(i)), q).band;
    }
    return out;
}

Samples lowPass(const Samples& in, const Curve& cutoff, float q) {
    Samples out(in.size());
    StateVariableFilter filter;
    for (std::size_t i = 0; i < in.size(); ++i) {
        out[i] = filter.process(in[i], cutoff(timeOf(i)), q).low;
    }
    return out;
}

void mixInto(Samples& target, const Samples& sound, float atSeconds, float gain) {
    const std::size_t start = sampleCount(atSeconds);
    // The target only ever grows, and a gap before the sound is filled with zeros. A sound of 0.5
    // s mixed at 0.75 s into 1 s starts at sample 33075 and leaves 33075 + 22050 = 55125 samples.
    // Sums are not clipped here.
    if (target.size() < start + sound.size()) {
        target.resize(start + sound.size(), 0.0f);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        target[start + i] += gain * sound[i];
    }
}

void shape(Samples& sound, const Curve& gain) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] *= gain(timeOf(i));
    }
}

void fadeEdges(Samples& sound, float fadeInSeconds, float fadeOutSeconds) {
    // Fades longer than the sound are cut to its length. If the two overlap, their gains multiply.
    // A fade of zero samples skips its loop, so nothing is divided by zero.
    const std::size_t in = std::min(sampleCount(fadeInSeconds), sound.size());
    const std::size_t out = std::min(sampleCount(fadeOutSeconds), sound.size());
    for (std::size_t i = 0; i < in; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(in);
        sound[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
    }
    for (std::size_t i = 0; i < out; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(out);
        // Runs inwards from the last sample, which gets the factor 0; halfway through the fade the
        // factor is 0.5.
        sound[sound.size() - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
    }
}

void normalizePeak(Samples& sound, float peak) {
    float largest = 0.0f;
    for (const float s : sound) {
        largest = std::max(largest, std::fabs(s));
    }
    // Silence and an empty sound stay as they are, since there is no peak to divide by.
    if (largest <= 0.0f) {
        return;
    }
    const float gain = peak / largest;
    for (float& s : sound) {
        s *= gain;
    }
}

float attackDecay(float t, float attack, float decayTime) {
    // The smooth rise reaches 1 exactly where the exponential starts at 1, so the two parts join
    // without a click. With an attack of 0 the division is not reached for t >= 0. One decayTime
    // after the attack the level is about 0.37.
    if (t < attack) {
        const float x = t / attack;
        return x * x * (3.0f - 2.0f * x);
    }
    return std::exp(-(t - attack) / decayTime);
}

float attackRelease(float t, float length, float attack, float release) {
    if (t < 0.0f || t > length) {
        return 0.0f;
    }
    const float rise = t < attack ? t / attack : 1.0f;
    const float fall = t > length - release ? (length - t) / release : 1.0f;
    // The lower of the two ramps wins, so when attack and release overlap the envelope stays below
    // 1. With length 1 and both ramps 0.6, the peak at t = 0.5 is 0.833 before smoothing and about
    // 0.93 after it.
    const float x = std::min(rise, fall);
    return x * x * (3.0f - 2.0f * x);
}

float noteFrequency(int semitonesFromA4) {
    // Twelve steps double the frequency: 12 gives 880 Hz, and -9 gives about 261.6 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

} // namespace assets
