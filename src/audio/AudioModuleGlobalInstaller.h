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
