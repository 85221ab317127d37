#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "platform/scene/View.h"

namespace dishwave::audio {

// Makes a button click audibly. The kit's buttons carry one.
class ButtonTapSoundComponent final : public View {
public:
    explicit ButtonTapSoundComponent(IAudioManager& audioManager) {
        const Button button = Field("button");
        Listen(button.Clicked(), [&audioManager] { audioManager.PlaySound(AudioNames::GeneralTap); });
    }
};

} // namespace dishwave::audio
