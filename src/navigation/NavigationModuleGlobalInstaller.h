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
