/*
 * Plays looping music on two channels that swap roles at each new track, and sounds on a pool of
 * sources that grows when none is idle. PlayMusic starts a coroutine that waits for the profile,
 * swaps the channels, fades one up and the other down, and then applies the stored settings. The
 * sources come from SoundSystem and are kept here as plain pointers, so they must stay valid as
 * long as the manager uses them.
 */
#include "audio/AudioManager.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/tasks/Waits.h"

#include <cmath>

namespace dishwave::audio {
namespace {

constexpr float pitchSteps = 3;
constexpr float pitchPerStep = 0.4F;
constexpr float inactiveGameDecibels = -30;

SoundSource* AddMusicSource(SoundSystem& sound) {
    SoundSource& source = sound.AddSource(SoundGroup::Music);
    source.volume = AudioManager::maxMusicVolume;
    source.isLooping = true;
    return &source;
}

} // namespace

AudioManager::AudioManager(player::IUserProfile& userProfile, SoundSystem& sound)
    : userProfile(userProfile), sound(sound), currentMusic{AddMusicSource(sound)},
      previousMusic{AddMusicSource(sound)} {}

void AudioManager::PlaySound(const std::string& clipName) {
    if (const SoundClip* clip = sound.LoadClip(clipName)) {
        const auto idle = std::ranges::find_if_not(audioSources, &SoundSource::IsPlaying);
        (idle != audioSources.end() ? **idle : AddAudioSource()).Play(*clip);
    }
}

void AudioManager::PlayMusic(const std::string& clipName) {
    TaskHelpers::Run(CrossfadeTo(clipName));
}

void AudioManager::SetMusicVolume(float volume) {
    Fade(currentMusic, volume);
    // A track that is on its way out keeps going that way.
    if (!previousMusic.fade.IsActive() || !previousMusic.source->IsPlaying()) {
        // The stopped source gets the new volume too, since the next crossfade fades it up from
        // wherever it stands.
        previousMusic.source->Stop();
        Fade(previousMusic, volume);
    }
}

void AudioManager::SetMusicPitch(float progress, bool isGameActive) {
    // Pitch rises in whole steps: progress 0.5 truncates 1.5 to 1 and gives 1.4, while progress 1
    // gives 2.2.
    const float pitch = std::trunc(progress * pitchSteps) * pitchPerStep + 1;
    sound.musicMixer = {.pitch = pitch, .tone = 1 / pitch, .volume = isGameActive ? 0 : inactiveGameDecibels};
}

void AudioManager::ToggleMusicSettings(bool isMusicOn) {
    isMusicOn ? currentMusic.source->Resume() : currentMusic.source->Pause();
}

void AudioManager::ToggleSFXSettings(bool isOn) {
    isSoundOn = isOn;
    for (SoundSource* source : audioSources) {
        source->volume = SoundVolume();
    }
}

Task<> AudioManager::CrossfadeTo(std::string clipName) {
    // The name is held by value because the caller's string may be gone when this wait ends.
    co_await WaitUntil([this] { return userProfile.Inited(); });
    const SoundClip* clip = sound.LoadClip(clipName);
    if (clip == nullptr) {
        co_return;
    }
    std::swap(currentMusic, previousMusic);
    currentMusic.source->Play(*clip);
    Fade(currentMusic, maxMusicVolume);
    // The callback captures the source itself, because previousMusic may name the other one after
    // a later swap.
    Fade(previousMusic, 0).Call([source = previousMusic.source] { source->Stop(); });

    const player::SettingsData settings = userProfile.GetSettingsData();
    // Settings come after Play, so that music switched off pauses the track just started.
    ToggleMusicSettings(settings.isMusicOn);
    ToggleSFXSettings(settings.isSoundsOn);
}

// It replaces the fade before, whose end would otherwise stop a source that has a new track by then.
Tween& AudioManager::Fade(MusicChannel& channel, float volume) {
    channel.fade.Kill();
    channel.fade = Tween(Lifetime());
    return channel.fade.Value(channel.source->volume, volume, crossfadeDuration,
                              [source = channel.source](float value) { source->volume = value; });
}

SoundSource& AudioManager::AddAudioSource() {
    SoundSource& source = sound.AddSource(SoundGroup::Master);
    source.volume = SoundVolume();
    audioSources.push_back(&source);
    return source;
}

} // namespace dishwave::audio
