/*
 * Keeps a clip's position by adding up frame time, and drives apart from it the voice that makes
 * the clip heard. Play only marks that a voice is wanted. Advance moves the position and may drop
 * the mark; Sound then makes the voice and hands it the current state and mix.
 */
#include "platform/sound/SoundSource.h"

#include "platform/device/Files.h"
#include "platform/log/Log.h"
#include "platform/sound/SoundDevice.h"

#include <cmath>

namespace dishwave::inline platform {
namespace {

// A sound that the device opened too late for is left out; only music is still worth starting.
constexpr Seconds latestStart = 0.1s;

// A factor in amplitude: 0 gives 1, 20 gives 10 and -20 gives 0.1.
float GainOf(float decibels) {
    constexpr float decibelsPerTenfold = 20;
    return std::pow(10.0F, decibels / decibelsPerTenfold);
}

} // namespace

SoundSource::SoundSource(const Mixer& mixer) : mixer(mixer) {}

SoundSource::~SoundSource() = default;

void SoundSource::Play(const SoundClip& newClip) {
    Stop();
    clip = &newClip;
    state = State::Playing;
    played = {};
    needsVoice = true;
}

void SoundSource::Pause() {
    if (state == State::Playing) {
        state = State::Paused;
    }
}

void SoundSource::Resume() {
    if (state == State::Paused) {
        state = State::Playing;
    }
}

void SoundSource::Stop() {
    state = State::Stopped;
    needsVoice = false;
    voice.reset();
}

void SoundSource::Advance(Seconds elapsed) {
    if (!IsPlaying()) {
        return;
    }
    // Counted in the clip's own time: at a pitch of 2, a frame of 0.25 s uses up 0.5 s of it.
    played += elapsed * mixer.pitch;
    if (!isLooping && played > latestStart) {
        needsVoice = false;
    }
    // The voice, which is a moment behind, is left to finish by itself.
    if (!isLooping && played >= clip->length) {
        state = State::Stopped;
    }
}

void SoundSource::Sound() {
    // The mark is cleared before the attempt, so a file that cannot be read is logged once and not
    // tried again every frame.
    if (std::exchange(needsVoice, false)) {
        try {
            voice = std::make_unique<Voice>(clip->file);
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
        }
    }
    if (voice && !voice->Update({.isPaused = state == State::Paused,
                                 .isLooping = isLooping,
                                 .gain = volume * GainOf(mixer.volume),
                                 .pitch = mixer.pitch,
                                 .tone = mixer.tone})) {
        voice.reset();
    }
}

} // namespace dishwave::inline platform
