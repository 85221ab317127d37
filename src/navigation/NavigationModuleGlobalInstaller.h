// Installs the navigation that opens every screen and popup, and the spawner that makes popups on their layers.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::navigation {

class NavigationModuleGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "Navigation subcontainer"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::navigation
