/*
 * Runs the upgrade mode, turning taps into purchases and keeping the views in step with the model.
 * InitModel has to finish before InjectTo, which looks up each slot's state in order to place its
 * furnishing. A tap on a slot and the auto button both end in UpgradeDevice: it counts the
 * hammers, lets BuyLevels pay for the levels and store them in one deal, then swaps the
 * furnishing's view. The slots and the bottom panel are redrawn by a listener on the model's
 * states. Once every furnishing is at its top level, the completed-world popup takes over.
 */
#include "lobby/upgrades/LobbyUpgradePresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "player/interfaces/AnalyticsSender.h"

#include <algorithm>

namespace dishwave::lobby {

namespace AudioNames = audio::AudioNames;
namespace AnalyticsSender = player::AnalyticsSender;
namespace NavigationRoutes = navigation::NavigationRoutes;
using catalogue::KnownItems::Hammer;

namespace {

constexpr Seconds timeToAdmireLastUpgrade = 2s;

UpgradeContainerOptions OptionsOf(const WorldUpgradeModel::UpgradableItemState& state) {
    return {.level = state.currentUpgradeLevel,
            .hammersCost = state.upgradeHammersCost,
            .canBeUpgraded = state.canBeUpgraded,
            .iconScale = state.dto->GetIconScale(state.currentUpgradeLevel)};
}

struct Purchase {
    std::string itemId;
    // How many levels to add, not the level to reach. BuyLevels climbs from the current level and
    // prices each one again.
    int levels = 0;
};

// Takes steps in their order until one is too dear, and gathers them by furnishing.
std::vector<Purchase> ChoosePurchases(const std::vector<WorldUpgradeModel::UpgradeOrderStep>& steps, int budget) {
    // With 12 hammers and steps of A for 3, B for 4 and A for 5, the budget falls to 9, 5 and 0.
    // The result is two levels of A and one of B, so A needs one deal and one change of view
    // instead of two.
    std::vector<Purchase> purchases;
    for (const auto& step : steps) {
        // The floor of 1 ends the loop at an empty budget even if the next step is free.
        if (budget < std::max(step.upgradeHammersCost, 1)) {
            break;
        }
        budget -= step.upgradeHammersCost;
        if (const auto known = std::ranges::find(purchases, step.dto->id, &Purchase::itemId);
            known != purchases.end()) {
            ++known->levels;
        } else {
            purchases.push_back({step.dto->id, 1});
        }
    }
    return purchases;
}

} // namespace

LobbyUpgradePresenter::LobbyUpgradePresenter(WorldUpgradeModel& worldUpgradeModel, WorldModel& worldModel,
                                             LobbyLoader& loader, player::IUserProfile& userProfile,
                                             player::IInventory& inventory, player::IAnalytics& analytics,
                                             navigation::INavigation& navigation, audio::IAudioManager& audioManager,
                                             services::ICrashlyticsManager& crashlyticsManager,
                                             const catalogue::WorldUpgradableItemCollection& upgradableItemCollection,
                                             const catalogue::WorldsSequenceCollection& sequenceCollection)
    : worldUpgradeModel(worldUpgradeModel), worldModel(worldModel), loader(loader), userProfile(userProfile),
      inventory(inventory), analytics(analytics), navigation(navigation), audioManager(audioManager),
      crashlyticsManager(crashlyticsManager), upgradableItemCollection(upgradableItemCollection),
      sequenceCollection(sequenceCollection) {}

// The progress is taken by value because the coroutine still reads it after its first wait.
Task<> LobbyUpgradePresenter::InitModel(player::WorldProgression worldProgress) {
    worldUpgradeModel.Reset();
    // Has to come before the loop below, where GetUpgradeLevel reads the levels from it.
    worldUpgradeModel.ItemsProgress.Set(worldProgress.upgradeProgress);
    const int hammers = co_await inventory.GetCount(Hammer);
    // A completed world is held in the inventory under its own id, so any count above zero is the
    // mark.
    isWorldMarkedCompleted = co_await inventory.GetCount(worldProgress.currentWorld) > 0;

    std::vector<WorldUpgradeModel::UpgradableItemState> states;
    for (const std::string& id : worldModel.WorldConfig.Value()->upgradableItems) {
        states.push_back(WorldUpgradeModel::Evaluate(upgradableItemCollection.Require(id),
                                                     worldUpgradeModel.GetUpgradeLevel(id), hammers));
    }
    worldUpgradeModel.UpgradableItems.Set(std::move(states));
}

void LobbyUpgradePresenter::InjectTo(const ViewRef<LobbyView>& lobby, const ViewRef<WorldView>& world) {
    lobbyView = lobby;
    worldView = world;
    // GetState throws for a furnishing that the world doesn't list, so each slot in the scene
    // needs an entry in the world's configuration.
    for (const auto& slot : worldView->worldItems) {
        PlaceItemView(slot);
    }
    SubscribeEvents();
    TaskHelpers::Run(RefreshStates());

    // The player bought everything, and left before taking the world's rewards.
    const bool isSettled = worldModel.IsLastWorld(sequenceCollection) && isWorldMarkedCompleted;
    // The mark matters only in the last world: without that exception, its fully upgraded
    // restaurant would open the popup again at each visit. Elsewhere, full upgrades always mean
    // that the move is still due.
    if (worldUpgradeModel.IsMaxLevelsUpgrade() && !isSettled) {
        TransitToNextWorld();
    }
}

void LobbyUpgradePresenter::SubscribeEvents() {
    Listen(lobbyView->OnDestroyLobby, [this] { EndFlows(); });
    // Hammers can change for reasons other than an upgrade, and what is affordable changes with
    // them.
    Listen(inventory.InventoryUpdated, [this] { TaskHelpers::Run(RefreshStates()); });
    Keep(worldUpgradeModel.UpgradableItems.AddListener([this] { UpdateWorldItemsViews(); }, true));
    Keep(worldUpgradeModel.IsUpgradingStateActive.AddListener([this](bool isOn) { UpgradingStateChanged(isOn); },
                                                              false));

    for (const auto& slot : worldView->worldItems) {
        Listen(slot->OnUpgradeWorldItem, [this](const std::string& itemId) { OnUpgradeDeviceButtonClick(itemId); });
    }
    LobbyUpgradingBottomPanel& panel = *lobbyView->bottomUpgradingPanel;
    // Only the flag is lowered here; the listener on it moves both views and reports the change.
    Listen(panel.BackClicked, [this] { worldUpgradeModel.IsUpgradingStateActive.Set(false); });
    // What the button does is decided at the moment of the tap, by the same test that chooses its
    // text.
    Listen(panel.AutoUpgradeClicked,
           [this] { worldUpgradeModel.CanUpgradeAny() ? TaskHelpers::Run(AutoUpgrade()) : LoadGameStartPopup(); });
}

void LobbyUpgradePresenter::UpgradingStateChanged(bool isUpgradingStateActive) {
    lobbyView->SetUpgradingState(isUpgradingStateActive);
    worldView->TransitToUpgradingState(isUpgradingStateActive);
    AnalyticsSender::SendWidowChangedAnalyticsEvent(analytics, "UpgradeWindow", NavigationRoutes::LobbyScene.path,
                                                    isUpgradingStateActive);
}

Task<> LobbyUpgradePresenter::RefreshStates() {
    worldUpgradeModel.UpdateUpgradableStates(co_await inventory.GetCount(Hammer));
}

void LobbyUpgradePresenter::UpdateWorldItemsViews() const {
    for (const auto& slot : worldView->worldItems) {
        slot->upgradeContainer->SetViewEntity(OptionsOf(worldUpgradeModel.GetState(slot->itemId)));
    }
    // With everything bought, any world but the last is about to be left.
    const bool staysInWorld = !worldUpgradeModel.IsMaxLevelsUpgrade() || worldModel.IsLastWorld(sequenceCollection);
    // In a world that is about to be left, canPlay is false even if levels remain, so the button
    // can't start one during the farewell.
    const bool canPlay = staysInWorld && !worldModel.IsAllLevelsCompleted();
    const bool canUpgrade = worldUpgradeModel.CanUpgradeAny();
    lobbyView->bottomUpgradingPanel->SeUpgradeBtnText(canUpgrade);
    lobbyView->bottomUpgradingPanel->SetUpgradeBtnState(canUpgrade || canPlay);
}

void LobbyUpgradePresenter::PlaceItemView(const ViewRef<WorldItemViewContainer>& slot) const {
    const auto state = worldUpgradeModel.GetState(slot->itemId);
    // A level without a prefab throws here, so the content needs one for each level that a
    // furnishing can stand at.
    const std::string prefab = state.dto->GetPrefabForLevel(state.currentUpgradeLevel).value();
    slot->SetItemView(loader.Create<WorldItemView>(prefab, slot->inWorldRoot), OptionsOf(state));
}

void LobbyUpgradePresenter::OnUpgradeDeviceButtonClick(const std::string& itemId) {
    // An automatic run has already divided up the hammers it counted at its start; a tap in
    // between would spend some of them.
    if (worldUpgradeModel.IsAutoUpgrading.Value()) {
        return;
    }
    crashlyticsManager.SetCustomKey(services::CrashlyticsKey::Upgrade, {itemId});
    TaskHelpers::Run(UpgradeDevice(itemId, 1, false));
    audioManager.PlaySound(AudioNames::GeneralTap);
    audioManager.PlaySound(AudioNames::UpgradeComplete);
}

Task<> LobbyUpgradePresenter::AutoUpgrade() {
    if (worldUpgradeModel.IsAutoUpgrading.Value()) {
        co_return;
    }
    // Raised before the first wait, so that a second tap on either kind of button finds it set.
    // The guard lowers it again when the coroutine ends, on whichever path.
    worldUpgradeModel.IsAutoUpgrading.Set(true);
    const Finally unblock([&model = worldUpgradeModel] { model.IsAutoUpgrading.Set(false); });
    audioManager.PlaySound(AudioNames::GeneralTap);

    const int budget = co_await inventory.GetCount(Hammer);
    audioManager.PlaySound(AudioNames::UpgradeComplete);
    for (const Purchase& purchase : ChoosePurchases(worldUpgradeModel.GetUpgradesOrderedList(false), budget)) {
        // One at a time, so that each purchase counts the hammers that the one before it has left.
        co_await UpgradeDevice(purchase.itemId, purchase.levels, true);
    }
}

void LobbyUpgradePresenter::LoadGameStartPopup() {
    audioManager.PlaySound(AudioNames::GeneralTap);
    TaskHelpers::Run(navigation.Navigate(NavigationRoutes::LevelStartPopup));
}

// The id is a copy because the coroutine may outlive the click whose reference it came from.
Task<> LobbyUpgradePresenter::UpgradeDevice(std::string id, int levels, bool isAutoUpgrade) {
    Log::Info("Upgrade request. Item {} for +{} level(s).", id, levels);
    const int hammers = co_await inventory.GetCount(Hammer);
    if (!BuyLevels(id, levels, hammers, isAutoUpgrade)) {
        // The tapped button has switched itself off.
        UpdateWorldItemsViews();
        co_return;
    }
    // The levels are paid for and stored by now, so a furnishing without a slot misses only the
    // show.
    if (const auto slot = worldView->FindWorldItem(id)) {
        PlaceItemView(slot);
        slot->Upgrade();
    }

    if (worldUpgradeModel.IsMaxLevelsUpgrade()) {
        // No level may be started in a world that is about to be left.
        lobbyView.SetInteractable(false);
        audioManager.PlaySound(AudioNames::UpgradeWorldComplete);
        co_await Delay(timeToAdmireLastUpgrade);
        TransitToNextWorld();
    }
}

// Climbs level by level against a running total, then settles everything in one deal. With 10
// hammers and three levels wanted at 3, 4 and 5, the total goes to 3 and then 7; the third level
// finds 3 hammers left and stops the loop. The deal takes 7 hammers and stores a rise of two.
bool LobbyUpgradePresenter::BuyLevels(const std::string& id, int levels, int hammers, bool isAutoUpgrade) {
    const catalogue::World& world = *worldModel.WorldConfig.Value();
    const auto before = worldUpgradeModel.GetState(id);
    int level = before.currentUpgradeLevel;
    int spent = 0;
    std::vector<AnalyticsSender::ItemUpgradeAnalyticsEventObject> events;
    while (std::ssize(events) < levels) {
        const auto state = WorldUpgradeModel::Evaluate(*before.dto, level, hammers - spent);
        if (!state.canBeUpgraded) {
            break;
        }
        spent += state.upgradeHammersCost.value();
        // The increment makes the event carry the level reached, and moves the loop on to the next
        // price.
        events.push_back({spent, world.order, world.id, id, ++level, isAutoUpgrade});
    }

    player::WorldProgression progression = userProfile.GetWorldProgression();
    progression.upgradeProgress = worldUpgradeModel.ProgressWith(id, level);
    // The model is still untouched here, so a refused deal leaves nothing to undo. The test for no
    // events comes first, which keeps an empty purchase from reaching the inventory.
    if (events.empty() || !inventory.MakeDeal({.items = {{Hammer, -spent}}, .worldProgression = progression})) {
        return false;
    }
    // Must precede the update of the states, which takes their levels from here.
    worldUpgradeModel.ItemsProgress.Set(progression.upgradeProgress);
    worldUpgradeModel.UpdateUpgradableStates(hammers - spent);
    AnalyticsSender::SendCachedItemUpgradedAnalyticsEvents(analytics, events);
    return true;
}

// Reached on entering a lobby whose upgrades are complete, or after the last purchase. It doesn't
// change the world itself, but hands over to the popup.
void LobbyUpgradePresenter::TransitToNextWorld() {
    worldView->CelebrateCompleteWorld();
    lobbyView->SetStateLobbyPanels(false);
    TaskHelpers::Run(navigation.Navigate(NavigationRoutes::CompletedWorldPopup));
}

} // namespace dishwave::lobby
