// Installs what every screen is built with: loading templates and making objects from them, jobs in turn, the signals
// between modules, and the notice that the game is about to quit.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::inline framework {

class CoreGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "CoreModuleContainer"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::inline framework
