// Installs the store: its catalogue from the backend, the till that takes the money, and the popups that sell and
// thank.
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
