#pragma once

#include "Signal.h"

namespace dishwave::synth {

// What the walls of a small, soft room give back of a sound, without the sound itself.
// Each channel hears a slightly different room, which makes music wide.
Signal Reverberate(const Signal& dry, Seconds ring, std::size_t channel);

} // namespace dishwave::synth
