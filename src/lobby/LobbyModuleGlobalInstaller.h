// Installs the restaurant between levels, with its panels and popups. The rest of the game reaches it through its
// routes alone.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::lobby {

class LobbyModuleGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "Lobby  module"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::lobby
