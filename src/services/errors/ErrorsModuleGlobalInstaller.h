// Installs the two popups that tell the player of trouble: "Oops!" and the lost connection.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::services {

class ErrorsModuleGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "ErrorsModule"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::services
