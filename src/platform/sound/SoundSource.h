// Plays one clip at a time. It keeps time on the game clock, so it behaves alike with and without loudspeakers.
// They follow at the end of the frame: what is started and paused within one frame is never heard.
#pragma once

#include "platform/tasks/Clock.h"

#include <memory>
#include <string>

namespace dishwave::inline platform {

class Voice;

struct SoundClip {
    std::string file;
    Seconds length{};
};

// What is done to a group of sources.
struct Mixer {
    // Speed, and with it the height of the notes.
    float pitch = 1;
    // The height of the notes alone; 1 / pitch keeps the key.
    float tone = 1;
    // In decibels.
    float volume = 0;
};

class SoundSource {
public:
    explicit SoundSource(const Mixer& mixer);
    ~SoundSource();

    // From the beginning.
    void Play(const SoundClip& newClip);
    void Pause();
    // Goes on after a pause; otherwise does nothing.
    void Resume();
    void Stop();

    [[nodiscard]] bool IsPlaying() const { return state == State::Playing; }
    // The last one that was played, if any.
    [[nodiscard]] const SoundClip* Clip() const { return clip; }

    float volume = 1;
    bool isLooping = false;

private:
    friend class SoundSystem;
    enum class State { Stopped, Playing, Paused };

    void Advance(Seconds elapsed);
    void Sound();

    const Mixer& mixer;
    const SoundClip* clip = nullptr;
    State state = State::Stopped;
    Seconds played{};
    bool needsVoice = false;
    std::unique_ptr<Voice> voice;
};

} // namespace dishwave::inline platform
