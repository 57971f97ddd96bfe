// Sound design: each game event gets a short synthesised sound with smooth edges.
#include "asset_tool/sounds.h"

#include <cmath>
#include <numbers>

namespace assets {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// -3 dBFS.
constexpr float kPeak = 0.7079f;

// Semitone steps from A4.
constexpr int C4 = -9;
constexpr int D4 = -7;
constexpr int Eb4 = -6;
constexpr int G4 = -2;
constexpr int A3 = -12;
constexpr int Cs4 = -8;
constexpr int E4 = -5;
constexpr int A4 = 0;
constexpr int B4 = 2;
constexpr int C5 = 3;
constexpr int E5 = 7;
constexpr int G5 = 10;
constexpr int B5 = 14;
constexpr int C6 = 15;
constexpr int E6 = 19;

Curve constant(float value) {
    return [value](float) { return value; };
}

// Pitch gliding exponentially from one frequency to another over a time.
Curve glide(float from, float to, float seconds) {
    return [=](float t) { return from * std::pow(to / from, std::fmin(t / seconds, 1.0f)); };
}

const std::vector<Partial>& bellPartials() {
    static const std::vector<Partial> partials{
        {1.0f, 1.0f, 0.0f}, {2.0f, 0.38f, 6.0f}, {3.0f, 0.14f, 11.0f}, {4.17f, 0.07f, 18.0f}};
    return partials;
}

Samples bell(int note, float seconds, float decayTime) {
    return voice(
        seconds, constant(noteFrequency(note)),
        [=](float t) { return attackDecay(t, 0.003f, decayTime); }, bellPartials());
}

Samples finish(Samples sound, float fadeIn, float fadeOut) {
    fadeEdges(sound, fadeIn, fadeOut);
    normalizePeak(sound, kPeak);
    return sound;
}

// A soft wooden tock whose pitch drops a little.
Samples moveSound() {
    constexpr float length = 0.045f;
    Samples s = voice(length, glide(1050.0f, 620.0f, 0.03f),
                      [](float t) { return attackDecay(t, 0.0015f, 0.011f); },
                      {{1.0f, 1.0f, 0.0f}, {2.0f, 0.2f, 60.0f}, {3.01f, 0.08f, 90.0f}});
    Samples click = bandPass(whiteNoise(length, 11), constant(2600.0f), 1.5f);
    shape(click, [](float t) { return attackDecay(t, 0.0005f, 0.003f); });
    mixInto(s, click, 0.0f, 0.25f);
    return finish(s, 0.001f, 0.008f);
}

// A soft tick, unlike the rounder move sound: a muted knock with a breath of noise. It
// clicks about twenty times a second while the title types and every second as a level's
// time runs out, so it is short, quiet and free of hiss.
Samples timeSound() {
    constexpr float length = 0.025f;
    constexpr float tickPeak = 0.3548f; // -9 dBFS
    Samples s = voice(length, glide(1750.0f, 1350.0f, 0.012f),
                      [](float t) { return attackDecay(t, 0.0008f, 0.0045f); },
                      {{1.0f, 1.0f, 0.0f}, {2.02f, 0.22f, 150.0f}});
    Samples click =
        lowPass(bandPass(whiteNoise(length, 23), constant(2400.0f), 1.2f), constant(4000.0f), 0.7f);
    shape(click, [](float t) { return attackDecay(t, 0.0005f, 0.0025f); });
    mixInto(s, click, 0.0f, 0.3f);
    fadeEdges(s, 0.0005f, 0.008f);
    normalizePeak(s, tickPeak);
    return s;
}

// A falling whistle with an octave below it, wobbling more as it drops.
Samples fallSound() {
    constexpr float length = 0.62f;
    const Curve pitch = [](float t) {
        const float base = 760.0f * std::pow(95.0f / 760.0f, t / length);
        return base * (1.0f + 0.02f * (t / length) * std::sin(kTwoPi * 9.0f * t));
    };
    const Curve envelope = [](float t) { return attackRelease(t, length, 0.008f, 0.22f); };
    Samples s =
        voice(length, pitch, envelope, {{1.0f, 1.0f}, {3.0f, 0.11f}, {5.0f, 0.04f}, {0.5f, 0.35f}});
    return finish(s, 0.004f, 0.03f);
}

// Rising partials with a fast tremolo: a shimmer that lifts the piece away.
Samples teleportSound() {
    constexpr float length = 0.3f;
    Samples s;
    const float roots[] = {520.0f, 655.0f, 780.0f, 1040.0f};
    for (const float root : roots) {
        mixInto(s,
                voice(length, glide(root, root * 2.8f, length), constant(1.0f),
                      {{1.0f, 1.0f}, {2.0f, 0.25f}}),
                0.0f, 0.25f);
    }
    shape(s, [](float t) {
        const float tremolo = 0.6f + 0.4f * std::sin(kTwoPi * 31.0f * t);
        return tremolo * attackRelease(t, length, 0.03f, 0.12f);
    });
    Samples sparkle = bandPass(whiteNoise(length, 37), glide(3000.0f, 9000.0f, length), 6.0f);
    shape(sparkle, [](float t) { return attackRelease(t, length, 0.05f, 0.1f); });
    mixInto(s, sparkle, 0.0f, 0.25f);
    return finish(s, 0.003f, 0.02f);
}

// A quick rising major arpeggio of bells.
Samples solvedSound() {
    Samples s = silence(0.6f);
    const int notes[] = {C5, E5, G5, C6, E6};
    for (int i = 0; i < 5; ++i) {
        const float start = 0.06f * static_cast<float>(i);
        const float decay = i == 4 ? 0.2f : 0.13f;
        mixInto(s, bell(notes[i], 0.6f - start, decay), start, i == 4 ? 0.8f : 0.6f);
    }
    s.resize(sampleCount(0.6f));
    return finish(s, 0.002f, 0.06f);
}

// A wide chord whose voices drift in pitch and loudness at different rates, with a swirl
// of filtered noise.
Samples wormholeSound() {
    constexpr float length = 0.85f;
    Samples s;
    const int notes[] = {A3, Cs4, E4, A4, B4};
    const float rates[] = {4.1f, 5.3f, 6.2f, 3.6f, 7.0f};
    for (int i = 0; i < 5; ++i) {
        const float f = noteFrequency(notes[i]);
        const float rate = rates[i];
        const float phase = static_cast<float>(i) * 1.3f;
        const Curve pitch = [=](float t) {
            const float bend = 0.82f + 0.18f * std::fmin(t / 0.25f, 1.0f);
            return f * bend * (1.0f + 0.012f * std::sin(kTwoPi * rate * 0.7f * t + phase));
        };
        const Curve swirl = [=](float t) {
            return 0.55f + 0.45f * std::sin(kTwoPi * rate * t + phase);
        };
        mixInto(s, voice(length, pitch, swirl, {{1.0f, 1.0f}, {2.0f, 0.3f}, {3.0f, 0.1f}}), 0.0f,
                0.2f);
    }
    const Curve centre = [](float t) {
        return 700.0f + 2200.0f * std::sin(std::numbers::pi_v<float> * t / length);
    };
    mixInto(s, bandPass(whiteNoise(length, 53), centre, 5.0f), 0.0f, 0.18f);
    shape(s, [](float t) {
        return attackRelease(t, length, 0.08f, 0.05f) * std::exp(-1.6f * std::fmax(t - 0.3f, 0.0f));
    });
    return finish(s, 0.005f, 0.05f);
}

// Two bell notes a fourth apart, the second held longer.
Samples lifeSound() {
    Samples s = silence(0.55f);
    mixInto(s, bell(B5, 0.3f, 0.1f), 0.0f, 0.8f);
    mixInto(s, bell(E6, 0.43f, 0.16f), 0.12f, 1.0f);
    s.resize(sampleCount(0.55f));
    return finish(s, 0.002f, 0.05f);
}

// Noise through a band-pass rising in pitch and loudness, then falling away: a whoosh.
Samples zoomSound() {
    constexpr float length = 0.85f;
    const Curve centre = [](float t) {
        const float x = t / length;
        return 260.0f * std::pow(16.0f, std::sin(std::numbers::pi_v<float> * 0.5f * x / 0.8f));
    };
    Samples s = bandPass(whiteNoise(length, 71), centre, 2.2f);
    Samples body = bandPass(
        whiteNoise(length, 72), [&](float t) { return 0.5f * centre(t); }, 1.2f);
    mixInto(s, body, 0.0f, 0.5f);
    shape(s, [](float t) {
        const float x = t / length;
        const float swell =
            std::pow(std::sin(std::numbers::pi_v<float> * std::pow(x, 0.75f)), 2.0f);
        return swell;
    });
    return finish(s, 0.01f, 0.05f);
}

// A slow falling phrase in C minor, the last note sagging and fading.
Samples gameOverSound() {
    constexpr float length = 1.35f;
    struct Note {
        int pitch;
        float start;
        float duration;
    };
    const Note notes[] = {
        {G4, 0.0f, 0.3f}, {Eb4, 0.28f, 0.3f}, {D4, 0.56f, 0.3f}, {C4, 0.84f, 0.51f}};
    const std::vector<Partial> reed{
        {1.0f, 1.0f}, {2.0f, 0.18f}, {3.0f, 0.3f}, {5.0f, 0.1f}, {7.0f, 0.04f}};
    Samples s = silence(length);
    for (const Note& n : notes) {
        const float f = noteFrequency(n.pitch);
        const bool last = n.pitch == C4;
        const Curve pitch = [=](float t) {
            const float sag = last ? 1.0f - 0.03f * t / n.duration : 1.0f;
            const float vibrato =
                last ? 0.008f * std::sin(kTwoPi * 5.5f * t) * std::fmin(t / 0.2f, 1.0f) : 0.0f;
            return f * sag * (1.0f + vibrato);
        };
        const Curve envelope = [=](float t) {
            const float tail = last ? std::exp(-2.2f * t) : std::exp(-1.2f * t);
            return attackRelease(t, n.duration, 0.015f, last ? 0.3f : 0.05f) * tail;
        };
        mixInto(s, voice(n.duration, pitch, envelope, reed), n.start, 0.5f);
    }
    s.resize(sampleCount(length));
    return finish(s, 0.003f, 0.05f);
}

// Brass-like tone: all harmonics, the higher ones opening up after the attack.
Samples brass(int note, float seconds, bool vibrato) {
    std::vector<Partial> partials;
    for (int k = 1; k <= 10; ++k) {
        partials.push_back({static_cast<float>(k), 1.0f / std::pow(static_cast<float>(k), 1.15f),
                            0.4f * static_cast<float>(k)});
    }
    const float f = noteFrequency(note);
    const Curve pitch = [=](float t) {
        const float depth =
            vibrato ? 0.007f * std::fmin(std::fmax(t - 0.15f, 0.0f) / 0.2f, 1.0f) : 0.0f;
        return f * (1.0f + depth * std::sin(kTwoPi * 5.8f * t));
    };
    Samples tone = voice(
        seconds, pitch, [=](float t) { return attackRelease(t, seconds, 0.02f, 0.06f); }, partials);
    return lowPass(
        tone, [](float t) { return 900.0f + 5000.0f * std::fmin(t / 0.05f, 1.0f); }, 0.8f);
}

// Three quick repeated notes and a long major chord: ta-ta-ta-taaa.
Samples levelsSound() {
    constexpr float length = 1.1f;
    Samples s = silence(length);
    for (int i = 0; i < 3; ++i) {
        mixInto(s, brass(G4, 0.11f, false), 0.125f * static_cast<float>(i), 0.5f);
    }
    constexpr float chordStart = 0.375f;
    const float chordLength = length - chordStart;
    mixInto(s, brass(C5, chordLength, true), chordStart, 0.5f);
    mixInto(s, brass(E5, chordLength, true), chordStart, 0.3f);
    mixInto(s, brass(G5, chordLength, true), chordStart, 0.25f);
    mixInto(s, brass(C4, chordLength, false), chordStart, 0.3f);
    shape(s, [=](float t) {
        return t < chordStart + 0.2f ? 1.0f : std::exp(-1.4f * (t - chordStart - 0.2f));
    });
    s.resize(sampleCount(length));
    return finish(s, 0.002f, 0.12f);
}

} // namespace

std::vector<NamedSound> makeSounds() {
    return {
        {"snd move.wav", moveSound()},         {"snd fall.wav", fallSound()},
        {"snd teleport.wav", teleportSound()}, {"snd solved.wav", solvedSound()},
        {"snd wormhole.wav", wormholeSound()}, {"snd time.wav", timeSound()},
        {"snd life.wav", lifeSound()},         {"snd zoom.wav", zoomSound()},
        {"snd gameover.wav", gameOverSound()}, {"snd levels.wav", levelsSound()},
    };
}

} // namespace assets
