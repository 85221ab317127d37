#include "Reverb.h"

#include <array>

namespace dishwave::synth {
namespace {

// In samples. All are prime, so that their echoes seldom pile up into a pitch.
constexpr std::array<std::size_t, 6> echoDelays = {1087, 1229, 1361, 1499, 1637, 1777};
constexpr std::array<std::size_t, 3> scatterDelays = {557, 337, 113};
constexpr std::size_t channelSpread = 30;

// A repeating echo that grows duller each time, and has lost 60 dB when the ring is over.
Signal Echo(const Signal& dry, std::size_t delay, Seconds ring) {
    constexpr double brightness = 0.55;
    const double feedback = GainOf(-60 * (TimeOf(delay) / ring));
    Signal echo(dry.size() + SampleCount(ring));
    double dulled = 0;
    for (std::size_t i = 0; i + delay < echo.size(); ++i) {
        const double input = i < dry.size() ? dry[i] : 0;
        dulled += brightness * (input + feedback * echo[i] - dulled);
        echo[i + delay] = dulled;
    }
    return echo;
}

// An all-pass filter, which smears separate echoes into a wash.
void Scatter(Signal& signal, std::size_t delay) {
    constexpr double feedback = 0.6;
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double delayed = line[i % delay];
        line[i % delay] = signal[i] + feedback * delayed;
        signal[i] = delayed - feedback * line[i % delay];
    }
}

} // namespace

Signal Reverberate(const Signal& dry, Seconds ring, std::size_t channel) {
    Signal wet;
    for (const std::size_t delay : echoDelays) {
        Add(wet, Echo(dry, delay + channel * channelSpread, ring), 1.0 / echoDelays.size());
    }
    for (const std::size_t delay : scatterDelays) {
        Scatter(wet, delay + channel * channelSpread);
    }

    // Reverberating bass only muddies the mix.
    constexpr double lowestHertz = 250;
    Filter filter;
    for (double& sample : wet) {
        sample = filter.Process(sample, lowestHertz).high;
    }
    FadeOut(wet, ring / 4);
    return wet;
}

} // namespace dishwave::synth
