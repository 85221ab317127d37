// Installs the testers' tools. Gameplay gets its bridge to them in every run, with the panel or without.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::debug {

class DebugPanelGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "DebugPanel"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::debug
