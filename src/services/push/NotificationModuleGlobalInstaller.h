// Installs the push notifications, which remind the player of the game while it is closed.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::services {

class NotificationModuleGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "NotificationModule"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::services
