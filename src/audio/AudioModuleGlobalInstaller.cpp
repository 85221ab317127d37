/*
 * Binds AudioManager in the root as the IAudioManager that ButtonTapSoundComponent takes in its
 * constructor, and registers that view.
 */
#include "audio/AudioModuleGlobalInstaller.h"

#include "audio/AudioManager.h"
#include "audio/ButtonTapSoundComponent.h"
#include "platform/scene/BindViews.h"

namespace dishwave::audio {

void AudioModuleGlobalInstaller::Install(Container& root, Container& /*module*/) const {
    root.Bind<IAudioManager, AudioManager>();
    BindViews<ButtonTapSoundComponent>(root);
}

} // namespace dishwave::audio
