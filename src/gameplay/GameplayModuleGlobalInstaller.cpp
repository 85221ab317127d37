#include "gameplay/GameplayModuleGlobalInstaller.h"

#include "gameplay/rules/InstallRules.h"

namespace dishwave::gameplay {

void GameplayModuleGlobalInstaller::Install([[maybe_unused]] Container& root, Container& module) const {
    InstallRules(module);
}

} // namespace dishwave::gameplay
