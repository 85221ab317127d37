#pragma once

#include "Score.h"

namespace dishwave::synth {

// Plays an effect into one channel that ends when the sound has died away.
std::vector<Signal> Mix(const Effect& effect);

// Plays a song into two channels exactly one round long. Whatever still rings at the end is heard
// at the beginning, so the loop has no seam.
std::vector<Signal> Mix(const Song& song);

} // namespace dishwave::synth
