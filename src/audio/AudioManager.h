// Plays the music on two sources in turn, so that one track fades into the next, and the sounds on as many sources as
// ever overlapped. Sounds are silent until the player's settings are known.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "platform/animation/Tween.h"
#include "platform/sound/SoundSystem.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::audio {

class AudioManager final : public IAudioManager, public FlowOwner {
public:
    static constexpr Seconds crossfadeDuration = 1s;
    static constexpr float minMusicVolume = 0.4F;
    static constexpr float maxMusicVolume = 0.85F;

    AudioManager(player::IUserProfile& userProfile, SoundSystem& sound);

    [[nodiscard]] float MinMusicVolumeLevel() const override { return minMusicVolume; }

    void PlaySound(const std::string& clipName) override;
    void PlayMusic(const std::string& clipName) override;
    void SetMusicVolume(float volume) override;
    void SetMusicPitch(float progress, bool isGameActive) override;
    void ToggleMusicSettings(bool isMusicOn) override;
    void ToggleSFXSettings(bool isOn) override;

private:
    struct MusicChannel {
        SoundSource* source;
        Tween fade;
    };

    Task<> CrossfadeTo(std::string clipName);
    Tween& Fade(MusicChannel& channel, float volume);
    SoundSource& AddAudioSource();
    [[nodiscard]] float SoundVolume() const { return isSoundOn ? 1 : 0; }

    player::IUserProfile& userProfile;
    SoundSystem& sound;
    MusicChannel currentMusic;
    MusicChannel previousMusic;
    std::vector<SoundSource*> audioSources;
    bool isSoundOn = false;
};

} // namespace dishwave::audio
