/*
 * Renders scores into finished channels. Play places each voice's notes on a timeline, then the
 * voices are summed, given a room, and brought to their loudness. One Random serves all voices in
 * turn, so adding or reordering voices changes the touch and noise of later notes.
 */
#include "Mixer.h"

#include "Loudness.h"
#include "Notation.h"
#include "Reverb.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dishwave::synth {
namespace {

using namespace std::chrono_literals;

// How a kind of sound is finished: its loudness, and the room that it is heard in.
struct Finish {
    double decibels;
    double reverb;
    Seconds ring;
};

constexpr Finish songFinish = {.decibels = -20, .reverb = 0.4, .ring = 1200ms};

Finish FinishOf(Presence presence) {
    switch (presence) {
    case Presence::Subtle:
        return {.decibels = -20, .reverb = 0.08, .ring = 300ms};
    case Presence::Plain:
        return {.decibels = -17, .reverb = 0.2, .ring = 600ms};
    case Presence::Festive:
        return {.decibels = -15, .reverb = 0.35, .ring = 1100ms};
    }
    throw std::invalid_argument("its presence is unknown");
}

Signal Play(const Voice& voice, Seconds step, double swing, Random& random) {
    // A player never strikes twice alike.
    constexpr double unevenness = 0.15;
    // Odd steps fall late. With a 200 ms step and a swing of 0.3, step 2 starts at 400 ms and step
    // 3 at 660, so the notes last 260 and 140 ms by turns.
    const auto timeAt = [&](int index) { return step * (index + index % 2 * swing); };

    Signal signal;
    for (const WrittenNote& written : ReadPhrase(voice.phrase)) {
        const int first = voice.firstStep + written.step;
        const Note note = {written.hertz, written.endHertz, timeAt(first + written.steps) - timeAt(first)};
        const double touch = 1 - unevenness * random() / Random::max();
        Add(signal, voice.instrument(note, random), voice.gain * touch, SampleCount(timeAt(first)));
    }
    return signal;
}

void AddRoom(Signal& signal, const Finish& finish, std::size_t channel) {
    Add(signal, Reverberate(signal, finish.ring, channel), finish.reverb);
}

// The threshold is absolute, so this has to follow MatchLoudness. The cut leaves an edge, which
// the short fade smooths.
void TrimSilence(Signal& signal) {
    const double audible = GainOf(-56);
    const auto last =
        std::find_if(signal.rbegin(), signal.rend(), [&](double sample) { return std::abs(sample) > audible; });
    signal.erase(last.base(), signal.end());
    FadeOut(signal, 20ms);
}

// Folds the tail as often as needed: with a length of 4, sample 9 is added to sample 1. A shorter
// signal is padded with silence.
void WrapRound(Signal& signal, std::size_t length) {
    for (std::size_t i = length; i < signal.size(); ++i) {
        signal[i % length] += signal[i];
    }
    signal.resize(length);
}

} // namespace

std::vector<Signal> Mix(const Effect& effect) {
    const Finish finish = FinishOf(effect.presence);
    std::vector<Signal> channels(1);
    Signal& mono = channels.front();
    Random random;
    for (const Voice& voice : effect.voices) {
        Add(mono, Play(voice, effect.step, 0, random));
    }
    AddRoom(mono, finish, 0);
    MatchLoudness(channels, finish.decibels);
    TrimSilence(mono);
    return channels;
}

std::vector<Signal> Mix(const Song& song) {
    std::vector<Signal> channels(2);
    Random random;
    for (const Voice& voice : song.voices) {
        const Signal signal = Play(voice, song.step, song.swing, random);
        // The squares of the two gains add up to 2 at any pan, so a voice keeps its power as it
        // moves sideways.
        Add(channels[0], signal, std::sqrt(1 - voice.pan));
        Add(channels[1], signal, std::sqrt(1 + voice.pan));
    }
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        AddRoom(channels[channel], songFinish, channel);
        // Comes before MatchLoudness, because the folded tail adds to the level at the start.
        WrapRound(channels[channel], SampleCount(song.step * song.steps));
    }
    MatchLoudness(channels, songFinish.decibels);
    return channels;
}

} // namespace dishwave::synth
