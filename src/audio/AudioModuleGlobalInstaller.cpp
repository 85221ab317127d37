#include "audio/AudioModuleGlobalInstaller.h"

#include "audio/AudioManager.h"

namespace dishwave::audio {

void AudioModuleGlobalInstaller::Install(Container& root, Container& /*module*/) const {
    root.Bind<IAudioManager, AudioManager>();
}

} // namespace dishwave::audio
