#pragma once

#include <string_view>
#include <vector>

namespace dishwave::synth {

// A note of a phrase, placed and measured in steps.
struct WrittenNote {
    int step = 0;
    int steps = 1;
    double hertz = 0;
    double endHertz = 0;
};

// Reads a phrase: one word for each step, with spaces between.
//
//   C5 F#4 Bb3   a note (C4 is middle C); for drums and noises, their tuning
//   C4+E4+G4     a chord
//   C5>G5        a slide, which whistles, bubbles and noises follow
//   -            hold the previous word for another step
//   .            rest
//   |            a bar line, which takes no time
//
// Throws std::invalid_argument at a word it cannot read, or when the bars differ in length.
std::vector<WrittenNote> ReadPhrase(std::string_view phrase);

} // namespace dishwave::synth
