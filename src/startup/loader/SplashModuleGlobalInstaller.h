// Installs the loading screen at the start, with its check of the game's version.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::startup {

class SplashModuleGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "SplashModule"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::startup
