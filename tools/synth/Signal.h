#pragma once

#include <chrono>
#include <cstddef>
#include <numbers>
#include <vector>

namespace dishwave::synth {

using Seconds = std::chrono::duration<double>;

// One channel of sound, at full scale from -1 to 1.
using Signal = std::vector<double>;

constexpr int sampleRate = 44100;
constexpr double fullTurn = 2 * std::numbers::pi;

std::size_t SampleCount(Seconds duration);
Seconds TimeOf(std::size_t sample);
double GainOf(double decibels);

// Mixes the source into the target from the given sample on, lengthening the target if need be.
void Add(Signal& target, const Signal& source, double gain = 1, std::size_t offset = 0);

// A sound that starts or stops abruptly clicks; these round its ends off.
void FadeIn(Signal& signal, Seconds duration);
void FadeOut(Signal& signal, Seconds duration);

// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    explicit Filter(double resonance = 0.707) : damping(1 / resonance) {}

    Output Process(double input, double hertz);

private:
    double damping;
    double bandState = 0;
    double lowState = 0;
};

} // namespace dishwave::synth
