// Installs the consent gate, through which every start passes. It asks for consent at the first start and whenever
// the policy changes.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::startup {

class GDPRGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "GDPR"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::startup
