#pragma once

#include "Score.h"

namespace dishwave::synth {

// The music of the lobby and of the levels.
std::vector<Song> Songs();

} // namespace dishwave::synth
