// Gives the whole application its content: the Catalogue, and each of its members under its own type.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::catalogue {

// Binds the members of whichever Catalogue the container has.
class GameSettingsInstaller {
public:
    static void InstallBindings(Container& container);
};

// Loads the Catalogue from the assets when the root starts.
class ProjectItemsModuleGlobalInstaller final : public GlobalInstallerBase {
public:
    [[nodiscard]] std::string SubContainerName() const override { return "ProjectItemsModule"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::catalogue
