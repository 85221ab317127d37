#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::store {

class StoreGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "StoreModule"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::store
