/*
 * Decodes a sound file through libsndfile. The constructor opens and checks it, then each Read
 * goes on where the last one ended, until Rewind returns to the first frame.
 */
#include "platform/sound/SoundDecoder.h"

#include "platform/device/Files.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <cmath>

namespace dishwave::inline platform {

SoundDecoder::SoundDecoder(const std::string& file) {
    SF_INFO info{};
    SNDFILE* opened = sf_open(file.c_str(), SFM_READ, &info);
    if (opened == nullptr) {
        // A failed open leaves no handle to ask, so the library is asked for its general error.
        throw FileError(fmt::format("Cannot play {}: {}", file, sf_strerror(nullptr)));
    }
    // Owned before the checks below, so that a throw closes the file.
    handle.reset(opened, &sf_close);
    if (info.channels > 2 || info.frames <= 0) {
        throw FileError(fmt::format("Cannot play {}: it is no mono or stereo sound.", file));
    }
    channels = info.channels;
    rate = info.samplerate;
    frames = info.frames;
}

std::vector<std::int16_t> SoundDecoder::Read(Seconds duration) {
    const sf_count_t wanted = std::llround(duration.count() * rate);
    std::vector<float> decoded(static_cast<std::size_t>(wanted * channels));
    // Cut to what was really read. At 44100 Hz, 0.1 seconds of stereo asks for 4410 frames, or
    // 8820 values; with 1000 frames left, 2000 remain.
    decoded.resize(static_cast<std::size_t>(sf_readf_float(handle.get(), decoded.data(), wanted) * channels));

    // A lossy file can overshoot, which the library's own conversion would wrap round into a crack.
    std::vector<std::int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), [](float sample) {
        // 1.2 becomes 32767 and -1.2 becomes -32767.
        return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX);
    });
    return samples;
}

void SoundDecoder::Rewind() {
    sf_seek(handle.get(), 0, SEEK_SET);
}

} // namespace dishwave::inline platform
