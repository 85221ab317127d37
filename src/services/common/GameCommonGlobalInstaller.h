#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::services {

class GameCommonGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "GameCommon"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::services
