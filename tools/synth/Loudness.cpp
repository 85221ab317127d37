/*
 * Measures a sound's loudest moment and scales the sound to a wanted level. WeightedPower filters
 * and squares each channel, LoudestLevel slides a window over their average, and MatchLoudness
 * derives one gain for all channels, which keeps their balance.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dishwave::synth {
namespace {

using namespace std::chrono_literals;

constexpr Seconds window = 100ms;

// Leaves room for the overshoot of lossy coding.
constexpr double highestPeak = 0.85;

// The ear makes little of deep bass and much of treble.
Signal WeightedPower(Signal signal) {
    constexpr double bassHertz = 80;
    constexpr double trebleHertz = 1500;
    const double trebleGain = GainOf(4);
    Filter bassCut;
    Filter trebleLift;
    for (double& sample : signal) {
        const auto [low, band, high] = trebleLift.Process(bassCut.Process(sample, bassHertz).high, trebleHertz);
        sample = std::pow(low + std::sqrt(trebleGain) * band + trebleGain * high, 2);
    }
    return signal;
}

double LoudestLevel(std::span<const Signal> channels) {
    Signal power;
    for (const Signal& channel : channels) {
        Add(power, WeightedPower(channel), 1.0 / channels.size());
    }
    const std::size_t width = SampleCount(window);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // Adds the newest sample and drops the one leaving the window, which spares summing the
        // window afresh at each step.
        energy += power[i] - (i < width ? 0 : power[i - width]);
        loudest = std::max(loudest, energy);
    }
    // Divides by the full width even for shorter sounds: 25 ms at a level of 0.4 counts as 0.2.
    return std::sqrt(loudest / width);
}

} // namespace

void MatchLoudness(std::span<Signal> channels, double decibels) {
    const double level = LoudestLevel(channels);
    // Also catches empty channels, and keeps the division below from dividing by zero.
    if (level == 0) {
        throw std::runtime_error("it is silent");
    }
    const double gain = GainOf(decibels) / level;
    for (Signal& channel : channels) {
        for (double& sample : channel) {
            sample *= gain;
            if (std::abs(sample) > highestPeak) {
                throw std::runtime_error("it would clip; soften its sharpest note");
            }
        }
    }
}

} // namespace dishwave::synth
