// Installs the crash notes. Its service sits in the root itself, and its own container stays empty.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::services {

class CrashlyticsModuleGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "CrashlyticsModule"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::services
