// Installs what many screens share: the spinner for a request in progress, the internet check, the empty scene that
// clears the stage, and the start of push notifications. Its services sit in the root itself.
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
