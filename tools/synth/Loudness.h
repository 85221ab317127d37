#pragma once

#include "Signal.h"

#include <span>

namespace dishwave::synth {

// Scales a sound so that its loudest tenth of a second, weighted as the ear weighs it, has the given
// level in decibels below full scale. Throws std::runtime_error if it is silent or would then clip.
void MatchLoudness(std::span<Signal> channels, double decibels);

} // namespace dishwave::synth
