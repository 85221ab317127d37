/*
 * Fills the options panel with actions on the profile, the inventory and the level in play. Most
 * options are added at once, while the lists of worlds and levels wait for the profile to load.
 * The two selections are shared state: the lists write them, and the jump to a level reads them.
 */
#include "debug/DebugPanelManager.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"

#include <algorithm>

namespace dishwave::debug {
namespace {

constexpr auto debugModeKey = "debug_panel";
constexpr auto levelSelection = "LevelSelection";
// Both the option's name and the key for removing it, so the two uses must match.
constexpr auto currentLevel = "Current level";

template <class Item>
std::vector<std::string> IdsOf(const std::vector<Item>& items) {
    std::vector<std::string> ids;
    std::ranges::transform(items, std::back_inserter(ids), &Item::id);
    return ids;
}

} // namespace

DebugPanelManager::DebugPanelManager(OptionsPanel& panel, SROptionsBridge& bridge, ProfileTools& tools,
                                     Preferences& preferences, const player::IDebugMode& debugMode,
                                     const player::IUserProfile& userProfile, player::IInventoryDebug& inventory,
                                     const catalogue::WorldCollection& worldsCollection)
    : panel(panel), bridge(bridge), tools(tools), preferences(preferences), debugMode(debugMode),
      userProfile(userProfile), inventory(inventory), worldsCollection(worldsCollection) {}

void DebugPanelManager::Initialize() {
    if (debugMode.GetDebugModeArguments().contains(debugModeKey)) {
        InitDebugPanel();
    }
}

void DebugPanelManager::InitDebugPanel() {
    // The flag goes up before any work, so a second call returns here and no option is added
    // twice.
    if (std::exchange(isInitialized, true)) {
        return;
    }
    using TaskHelpers::Run;
    panel.Initialize();
    AddAction("General", "ResetPlayerPrefs", [this] { preferences.DeleteAll(); });
    AddAction("Inventory", "PrintInventory", [this] { Log::Info("{}", inventory.ToString()); });
    AddAction("Inventory", "ForceLoadInventory", [this] { Run(inventory.ForceLoadInventory()); });
    AddAction("Level", "Win", [this] { bridge.LevelWinRequest(); });
    AddAction("Level", "Lose", [this] { bridge.LevelLoseRequest(); });
    AddAction("UserProfile", "ResetCurrentWorldItemsUpgrade", [this] { tools.ResetCurrentWorldItemsUpgrade(); });
    AddAction("UserProfile", "ResetUserProfile", [this] { Run(tools.ResetUserProfile()); });
    panel.Add({"UserProfile", "IsRecipeTimerActive",
               Option::Switch{[this] { return bridge.IsRecipeTimerActive(); },
                              [this](bool isOn) { bridge.SetRecipeTimerActive(isOn); }}});
    // The selections are read when the option is used, not now, so it can be added before the
    // lists are filled.
    panel.Add({levelSelection, "Select",
               [this] { Run(tools.TransitWorld(currentWorldProp.Selected(), currentLevelProp.Selected())); },
               /*sortPriority=*/1});
    // Runs on its own, so that the options above need not wait for the profile.
    Run(InitCurrentWorldParameter());
}

void DebugPanelManager::AddAction(const std::string& category, const std::string& name, Option::Action action) {
    panel.Add({category, name, std::move(action)});
}

Task<> DebugPanelManager::InitCurrentWorldParameter() {
    co_await WaitUntil([this] { return userProfile.Inited(); });
    // Picking a world by hand starts at its first level; the call below starts at the player's
    // own.
    panel.Add({levelSelection, "Current world",
               Option::List{[this] { return currentWorldProp; },
                            [this](StringListSelection worlds) { ChooseWorld(std::move(worlds), 1); }}});

    const player::WorldProgression progression = userProfile.GetWorldProgression();
    // The saved world may be absent from the catalogue; the first world of the sequence is then
    // shown instead.
    const bool isKnown = worldsCollection.GetItemById(progression.currentWorld) != nullptr;
    const std::vector<std::string> ids = IdsOf(worldsCollection.AllItems());
    const auto shown = std::ranges::find(ids, isKnown ? progression.currentWorld : tools.FirstWorld());
    ChooseWorld({ids, static_cast<int>(shown - ids.begin())}, progression.levelProgress.level);
}

// Sets the world and rebuilds the level list from it, so that the two selections belong together.
void DebugPanelManager::ChooseWorld(StringListSelection worlds, int levelNumber) {
    currentWorldProp = std::move(worlds);
    const auto& levels = worldsCollection.Require(currentWorldProp.Selected()).levelConfigsDto;
    // Turns a level number from 1 into an index from 0 and keeps it in range: with 10 levels,
    // number 12 gives 9, and number 0 gives 0.
    currentLevelProp = {IdsOf(levels), std::max(0, std::min(levelNumber, static_cast<int>(levels.size())) - 1)};

    // The list belongs to one world, so its option is replaced whenever a world is chosen.
    panel.Remove(currentLevel);
    panel.Add({levelSelection, currentLevel,
               Option::List{[this] { return currentLevelProp; },
                            [this](StringListSelection selection) { currentLevelProp = std::move(selection); }}});
}

} // namespace dishwave::debug
