// Installs the game's sound and music, and the tap that buttons make. Its services sit in the root itself, and its own
// container stays empty.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::audio {

class AudioModuleGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "AudioModule"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::audio
