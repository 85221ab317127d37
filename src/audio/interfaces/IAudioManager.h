// Plays the game's music and sounds, by the paths of AudioNames, as the player's settings allow.
#pragma once

#include "audio/interfaces/AudioNames.h"

#include <string>

namespace dishwave::audio {

class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // How quiet the music gets behind a level's result.
    [[nodiscard]] virtual float MinMusicVolumeLevel() const = 0;

    virtual void PlaySound(const std::string& clipName) = 0;
    // Cross-fades to the clip once the profile is loaded, and applies the stored settings.
    virtual void PlayMusic(const std::string& clipName) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetMusicPitch(float progress, bool isGameActive) = 0;
    virtual void ToggleMusicSettings(bool isMusicOn) = 0;
    virtual void ToggleSFXSettings(bool isOn) = 0;
};

} // namespace dishwave::audio
