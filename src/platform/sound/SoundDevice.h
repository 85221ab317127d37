// The loudspeakers, through OpenAL, and the voices that sound on them. Game code uses SoundSystem instead.
#pragma once

#include "platform/sound/SoundDecoder.h"

#include <array>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace dishwave::inline platform {

class SoundDevice {
public:
    static constexpr int renderingRate = 44100;

    // Null when the machine has none. It can take a while, and may be called on any thread.
    static std::unique_ptr<SoundDevice> Open();
    // One that mixes only when Render asks, so that a test can listen.
    static std::unique_ptr<SoundDevice> OpenForRendering();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    // Stereo samples, interleaved.
    std::vector<std::int16_t> Render(Seconds duration);

private:
    SoundDevice() = default;
    static std::unique_ptr<SoundDevice> Adopt(ALCdevice_struct* opened, const int* attributes);

    ALCdevice_struct* device = nullptr;
    ALCcontext_struct* context = nullptr;
};

// One playing of one file, which is decoded a little ahead of what is heard. It must not outlive the device.
class Voice {
public:
    struct Controls {
        bool isPaused = false;
        bool isLooping = false;
        float gain = 1;
        // Speed, and with it the height of the notes.
        float pitch = 1;
        // The height of the notes alone.
        float tone = 1;
    };

    explicit Voice(const std::string& file);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Once a frame. False when all has been heard.
    bool Update(const Controls& controls);

private:
    // Together they outlast a stall of two seconds.
    static constexpr Seconds pieceLength = 0.25s;
    static constexpr std::size_t pieces = 8;

    void Feed(bool isLooping);
    void ShiftTone(float newTone);

    SoundDecoder decoder;
    unsigned source = 0;
    std::array<unsigned, pieces> buffers{};
    std::vector<unsigned> idleBuffers;
    unsigned toneSlot = 0;
    float tone = 1;
};

} // namespace dishwave::inline platform
