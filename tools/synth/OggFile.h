#pragma once

#include "Signal.h"

#include <filesystem>
#include <span>

namespace dishwave::synth {

// Saves channels of equal length as Ogg Vorbis. The same sound always gives the same bytes, so only
// the clips whose scores changed show up in a commit. Throws if the file cannot be written.
void WriteOggFile(const std::filesystem::path& path, std::span<const Signal> channels);

} // namespace dishwave::synth
