#pragma once

#include "Signal.h"

#include <random>

namespace dishwave::synth {

// The standard fixes this generator's sequence, so noise sounds the same wherever it is made.
using Random = std::minstd_rand;

struct Note {
    double hertz;
    double endHertz;
    Seconds length;
};

// An instrument turns one note into sound that starts from silence and returns to it.
using Instrument = Signal (*)(const Note&, Random&);

// Struck: these ring for as long as they like, whatever the note's length.
Signal Marimba(const Note& note, Random& random);
Signal Bell(const Note& note, Random& random);
Signal Coin(const Note& note, Random& random);
Signal Woodblock(const Note& note, Random& random);
Signal Drum(const Note& note, Random& random);
Signal Brush(const Note& note, Random& random);
Signal Shaker(const Note& note, Random& random);

// Held: these stop at the note's end.
Signal Pluck(const Note& note, Random& random);
Signal Bass(const Note& note, Random& random);

// Held, and able to slide.
Signal Whistle(const Note& note, Random& random);
Signal Horn(const Note& note, Random& random);
Signal Bubble(const Note& note, Random& random);
Signal Whoosh(const Note& note, Random& random);
Signal Blast(const Note& note, Random& random);
Signal Zipper(const Note& note, Random& random);

} // namespace dishwave::synth
