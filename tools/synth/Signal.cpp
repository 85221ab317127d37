/*
 * Holds the arithmetic that the instruments, reverb and mixer share: conversions between time,
 * samples and decibels, mixing, fades, and a filter. The functions keep no state, but a Filter
 * remembers past input, so each stream of samples needs its own.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace dishwave::synth {
namespace {

// Rises along half a cosine from 0 through 0.5 at the middle. Reverse iterators turn it into a
// fade-out that ends on exactly 0.
template <typename Iterator>
void Ramp(Iterator sample, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, ++sample) {
        *sample *= (1 - std::cos(std::numbers::pi * i / count)) / 2;
    }
}

} // namespace

std::size_t SampleCount(Seconds duration) {
    return static_cast<std::size_t>(std::llround(duration.count() * sampleRate));
}

Seconds TimeOf(std::size_t sample) {
    return Seconds(static_cast<double>(sample) / sampleRate);
}

double GainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

void Add(Signal& target, const Signal& source, double gain, std::size_t offset) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += gain * source[i];
    }
}

void FadeIn(Signal& signal, Seconds duration) {
    Ramp(signal.begin(), std::min(signal.size(), SampleCount(duration)));
}

void FadeOut(Signal& signal, Seconds duration) {
    Ramp(signal.rbegin(), std::min(signal.size(), SampleCount(duration)));
}

// A state-variable filter with trapezoidal integrators.
Filter::Output Filter::Process(double input, double hertz) {
    // The frequency must stay below half the sample rate, where the tangent runs off to infinity.
    const double rate = std::tan(std::numbers::pi * hertz / sampleRate);
    const double high = (input - (damping + rate) * bandState - lowState) / (1 + rate * (damping + rate));
    const double band = rate * high + bandState;
    const double low = rate * band + lowState;
    bandState = band + rate * high;
    lowState = low + rate * band;
    // Scaled by damping, the band makes the three outputs add up to the input, which
    // WeightedPower's recombination builds on.
    return {.low = low, .band = damping * band, .high = high};
}

} // namespace dishwave::synth
