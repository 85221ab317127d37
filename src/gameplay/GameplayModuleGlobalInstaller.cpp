/*
 * Fills the level's container area by area, and hands the root container to each area but the
 * rules, which are installed into the module alone.
 */
#include "gameplay/GameplayModuleGlobalInstaller.h"

#include "gameplay/board/InstallBoard.h"
#include "gameplay/board/InstallWidgets.h"
#include "gameplay/flow/InstallFlow.h"
#include "gameplay/flow/tutorials/InstallTutorials.h"
#include "gameplay/rules/InstallRules.h"

namespace dishwave::gameplay {

void GameplayModuleGlobalInstaller::Install(Container& root, Container& module) const {
    InstallRules(module);
    InstallBoard(root, module);
    InstallWidgets(root, module);
    InstallFlow(root, module);
    InstallTutorials(root, module);
}

} // namespace dishwave::gameplay
