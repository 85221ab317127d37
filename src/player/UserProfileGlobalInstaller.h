// Publishes the player's account, profile and inventory, the backend's clock and title data, and the analytics.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::player {

class UserProfileGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "UserProfile"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::player
