// Installs everything that has to do with a level. The rest of the game reaches it through its routes alone.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::gameplay {

class GameplayModuleGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "GameplayModule"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::gameplay
