// Gives a tester who came through the link with "debug_panel" a panel of options over the running game.
// In every other run it does nothing at all.
#pragma once

#include "debug/ProfileTools.h"
#include "debug/SROptionsBridge.h"
#include "debug/interfaces/IDebugPanelProvider.h"
#include "platform/di/Container.h"
#include "platform/options/OptionsPanel.h"
#include "player/interfaces/IDebugMode.h"

namespace dishwave::debug {

// Builds the panel once, either from Initialize when the debug mode's arguments ask for it or from
// a direct call to InitDebugPanel. The buttons and lists it adds call back into this object, which
// passes the work to the bridge, the tools or the inventory.
class DebugPanelManager final : public IDebugPanelProvider, public IInitializable, public FlowOwner {
public:
    DebugPanelManager(OptionsPanel& panel, SROptionsBridge& bridge, ProfileTools& tools, Preferences& preferences,
                      const player::IDebugMode& debugMode, const player::IUserProfile& userProfile,
                      player::IInventoryDebug& inventory, const catalogue::WorldCollection& worldsCollection);

    void Initialize() override;
    [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
    void InitDebugPanel() override;

private:
    void AddAction(const std::string& category, const std::string& name, Option::Action action);
    Task<> InitCurrentWorldParameter();
    void ChooseWorld(StringListSelection worlds, int levelNumber);

    // Held by reference, so these must all outlive the manager.
    OptionsPanel& panel;
    SROptionsBridge& bridge;
    ProfileTools& tools;
    Preferences& preferences;
    const player::IDebugMode& debugMode;
    const player::IUserProfile& userProfile;
    player::IInventoryDebug& inventory;
    const catalogue::WorldCollection& worldsCollection;

    // What the lists show and what the jump to a level uses; both are filled only after the
    // profile has loaded.
    StringListSelection currentWorldProp;
    StringListSelection currentLevelProp;
    // Set at the start of InitDebugPanel, before the world and level lists exist.
    bool isInitialized = false;
};

} // namespace dishwave::debug
