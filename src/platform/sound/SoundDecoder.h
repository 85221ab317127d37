// Reads a sound file piece by piece, as 16-bit samples with the channels interleaved.
#pragma once

#include "platform/tasks/Clock.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace dishwave::inline platform {

class SoundDecoder {
public:
    // Throws a FileError unless the file is a mono or stereo sound.
    explicit SoundDecoder(const std::string& file);

    [[nodiscard]] int Channels() const { return channels; }
    [[nodiscard]] int Rate() const { return rate; }
    [[nodiscard]] Seconds Length() const { return Seconds(static_cast<double>(frames) / rate); }

    // Less than was asked for at the end, and then nothing until it is rewound.
    std::vector<std::int16_t> Read(Seconds duration);
    void Rewind();

private:
    std::shared_ptr<sf_private_tag> handle;
    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;
};

} // namespace dishwave::inline platform
