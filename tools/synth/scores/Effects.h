#pragma once

#include "Score.h"

namespace dishwave::synth {

// Every sound effect of the game. All are in C major, as the music is: success rises, failure falls.
std::vector<Effect> Effects();

} // namespace dishwave::synth
