#pragma once

#include "Instruments.h"

#include <string>
#include <vector>

namespace dishwave::synth {

// What one instrument plays, written as Notation.h describes.
struct Voice {
    Instrument instrument;
    std::string phrase;
    double gain = 1;
    double pan = 0; // From -1 (left) to 1 (right); only music is in stereo.
    int firstStep = 0;
};

// How far a sound stands out. The more often it is heard, the less it should.
enum class Presence { Subtle, Plain, Festive };

// A short sound that answers an event in the game.
struct Effect {
    std::string name;
    Presence presence;
    Seconds step;
    std::vector<Voice> voices;
};

// A piece of music that plays round and round.
struct Song {
    std::string name;
    Seconds step;
    double swing; // How late every second step falls, as a share of a step.
    int steps;
    std::vector<Voice> voices;
};

} // namespace dishwave::synth
