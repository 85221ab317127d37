/*
 * Turns notes into samples, either by summing decaying sine waves in Strike or by handing Generate
 * a small function that computes one sample at a time. Those functions carry a phase or a filter's
 * memory from sample to sample, so they rely on being called once for each, in order. The noisy
 * instruments draw from the caller's Random, so each note they play changes the noise of those
 * after it. Levels matter only relative to each other, because Mix rescales the finished sound.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>

namespace dishwave::synth {
namespace {

using namespace std::chrono_literals;

// One of the ways in which a bar or a string vibrates.
struct Overtone {
    double ratio;
    double gain;
    Seconds decay;
};

// Anything higher only makes a sound shrill.
constexpr double highestOvertone = 11000;
// After seven decay times e^-7 is left, about 0.0009 or 61 dB below the start, so little is lost
// by stopping there.
constexpr double decaysToSilence = 7;

// Calls wave exactly once per sample, with time rising from zero. The fades are multiplied in
// afterwards, so they overlap if attack and release together exceed the length.
template <typename Wave>
Signal Generate(Seconds length, Seconds attack, Seconds release, Wave wave) {
    Signal signal(SampleCount(length));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] = wave(TimeOf(i));
    }
    FadeIn(signal, attack);
    FadeOut(signal, release);
    return signal;
}

double Noise(Random& random) {
    return 2.0 * random() / Random::max() - 1;
}

double Decay(Seconds time, Seconds decay) {
    return std::exp(-time / decay);
}

// Slides by equal ratios in equal times, as pitch is heard: from 440 to 880 Hz it passes 622 Hz
// halfway, not 660. Beyond the note's length it holds the end pitch, which the release needs. Both
// pitches must be above zero.
double HertzAt(const Note& note, Seconds time) {
    return note.hertz * std::pow(note.endHertz / note.hertz, std::min(time / note.length, 1.0));
}

// Gives each overtone seven of its own decays, so the slowest sets the length. A 1200 Hz Marimba
// keeps its overtone at 4800 Hz but loses the one at 11880 Hz.
Signal Strike(double hertz, Seconds attack, std::initializer_list<Overtone> overtones) {
    Signal signal;
    for (const Overtone& overtone : overtones) {
        if (hertz * overtone.ratio > highestOvertone) {
            continue;
        }
        // One sample's progress as a complex factor: it turns by the overtone's angle and shrinks
        // by its decay. Multiplying by it spares a sine and an exponential per sample.
        const auto turn = std::polar(Decay(TimeOf(1), overtone.decay), fullTurn * hertz * overtone.ratio / sampleRate);
        std::complex<double> swing = overtone.gain;
        Add(signal, Generate(decaysToSilence * overtone.decay, attack, overtone.decay,
                             [&](Seconds) { return (swing *= turn).imag(); }));
    }
    return signal;
}

// Lays a hand on the string at the note's end.
Signal Damp(Signal signal, const Note& note) {
    constexpr Seconds release = 70ms;
    // Cuts a long ring or pads a short one with silence. The fade starts right at the note's end,
    // so a 500 ms note takes 570 ms.
    signal.resize(SampleCount(note.length + release));
    FadeOut(signal, release);
    return signal;
}

// A breathed tone, whose vibrato sets in gradually as a player's does.
Signal Blow(const Note& note, Seconds attack, std::initializer_list<double> harmonics) {
    constexpr double vibratoHertz = 5.3;
    constexpr double vibratoDepth = 0.005;
    constexpr Seconds release = 60ms;
    double phase = 0;
    // The release straddles the note's end, from 30 ms before it to 30 ms after.
    return Generate(note.length + release / 2, attack, release, [&](Seconds time) {
        const double vibrato =
            vibratoDepth * (1 - Decay(time, 300ms)) * std::sin(fullTurn * vibratoHertz * time.count());
        // Summing the phase keeps the wave continuous while the pitch moves; the sine of pitch
        // times time would bend the pitch too far.
        phase += fullTurn * HertzAt(note, time) * (1 + vibrato) / sampleRate;
        double sample = 0;
        for (int number = 1; const double gain : harmonics) {
            sample += gain * std::sin(number++ * phase);
        }
        return sample * Decay(time, 1500ms);
    });
}

// Noise around a pitch, with the hiss above it taken off and about the same power at any pitch.
class NoiseBand {
public:
    NoiseBand(Random& random, double resonance) : random(random), band(resonance) {}

    // A band widens with its pitch and lets more noise through, which the square root evens out: a
    // factor of 2 at 2750 Hz, 1 at 11000 Hz.
    double Next(double hertz) {
        const double sample = band.Process(Noise(random), hertz).band * std::sqrt(highestOvertone / hertz);
        return softener.Process(sample, std::min(2.5 * hertz, highestOvertone)).low;
    }

private:
    Random& random;
    Filter band;
    Filter softener;
};

} // namespace

Signal Marimba(const Note& note, Random&) {
    // Short bars die away sooner than long ones.
    const Seconds ring = 170ms * std::sqrt(523 / note.hertz);
    // At 523 Hz the ring is 170 ms; two octaves up, at 2092 Hz, it is 85 ms and the highest
    // overtone is dropped.
    return Strike(note.hertz, 2ms, {{1, 1, ring}, {4, 0.28, ring / 4}, {9.9, 0.06, ring / 12}});
}

Signal Bell(const Note& note, Random&) {
    // The slightly sharp twin of the fundamental beats against it, which makes the shimmer.
    return Strike(note.hertz, 2ms,
                  {{1, 0.7, 300ms}, {1.002, 0.2, 340ms}, {2, 0.22, 180ms}, {3, 0.08, 110ms}, {5.4, 0.06, 40ms}});
}

Signal Coin(const Note& note, Random&) {
    return Strike(note.hertz, 1ms, {{1, 0.7, 75ms}, {2.32, 0.3, 45ms}, {3.01, 0.16, 35ms}, {4.25, 0.1, 18ms}});
}

Signal Woodblock(const Note& note, Random&) {
    return Strike(note.hertz, 1ms, {{1, 1, 22ms}, {2.57, 0.35, 9ms}, {4.2, 0.12, 4ms}});
}

Signal Drum(const Note& note, Random&) {
    double phase = 0;
    // The pitch starts at 2.3 times the note's and has fallen to about 1.5 times after 18 ms.
    return Generate(350ms, 2ms, 100ms, [&](Seconds time) {
        // The skin is tightest at the moment of the blow.
        phase += fullTurn * note.hertz * (1 + 1.3 * Decay(time, 18ms)) / sampleRate;
        return std::sin(phase) * Decay(time, 70ms);
    });
}

Signal Brush(const Note& note, Random& random) {
    NoiseBand noise(random, 0.7);
    return Generate(280ms, 4ms, 80ms, [&](Seconds time) { return noise.Next(note.hertz) * Decay(time, 55ms); });
}

Signal Shaker(const Note& note, Random& random) {
    NoiseBand noise(random, 1.5);
    return Generate(100ms, 8ms, 30ms, [&](Seconds time) { return 2 * noise.Next(note.hertz) * Decay(time, 18ms); });
}

Signal Pluck(const Note& note, Random&) {
    return Damp(Strike(note.hertz, 3ms,
                       {{1, 0.7, 450ms},
                        {2, 0.42, 260ms},
                        {3, 0.24, 170ms},
                        {4, 0.12, 110ms},
                        {6, 0.07, 60ms},
                        {7, 0.05, 40ms},
                        {9, 0.03, 25ms}}),
                note);
}

Signal Bass(const Note& note, Random&) {
    // The overtones carry the line on speakers too small for the fundamental.
    return Damp(Strike(note.hertz, 7ms, {{1, 0.8, 550ms}, {2, 0.45, 320ms}, {3, 0.2, 180ms}, {4, 0.1, 90ms}}), note);
}

Signal Whistle(const Note& note, Random&) {
    return Blow(note, 35ms, {0.7, 0.13, 0.05});
}

Signal Horn(const Note& note, Random&) {
    return Blow(note, 28ms, {0.45, 0.34, 0.22, 0.12, 0.06, 0.03});
}

Signal Bubble(const Note& note, Random&) {
    double phase = 0;
    // Fades over the last 70 percent: a 200 ms bubble starts to fade at 60 ms.
    return Generate(note.length, 4ms, 0.7 * note.length, [&](Seconds time) {
        phase += fullTurn * HertzAt(note, time) / sampleRate;
        return std::sin(phase);
    });
}

Signal Whoosh(const Note& note, Random& random) {
    NoiseBand noise(random, 1.8);
    // The two fades meet at 30 percent of the length, so the sound swells to a peak and sinks with
    // no steady middle.
    return Generate(note.length, 0.3 * note.length, 0.7 * note.length,
                    [&](Seconds time) { return noise.Next(HertzAt(note, time)); });
}

Signal Blast(const Note& note, Random& random) {
    NoiseBand noise(random, 0.6);
    return Generate(note.length, 3ms, note.length / 2,
                    [&](Seconds time) { return noise.Next(HertzAt(note, time)) * Decay(time, note.length / 3); });
}

Signal Zipper(const Note& note, Random& random) {
    constexpr double cyclesPerTooth = 22;
    NoiseBand noise(random, 2.5);
    double tooth = 0;
    return Generate(note.length, 20ms, 60ms, [&](Seconds time) {
        const double hertz = HertzAt(note, time);
        tooth += hertz / cyclesPerTooth / sampleRate;
        // An even power makes each half turn a positive pulse, and the sixth makes it narrow. At
        // 2200 Hz that gives 100 teeth a second, and a rising slide speeds them up.
        return 2 * noise.Next(hertz) * std::pow(std::sin(std::numbers::pi * tooth), 6);
    });
}

} // namespace dishwave::synth
