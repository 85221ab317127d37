/*
 * Opens the lobby in stages: it loads the scene, waits for the profile, makes sure that the
 * current world exists, and builds the restaurant while the panels are hidden. Only then are the
 * parts handed to their presenters, the world first, because the upgrades need its view. Rewards
 * come last, since they fly to panels that must be in place by then.
 */
#include "lobby/LobbyPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "player/interfaces/AnalyticsSender.h"

namespace dishwave::lobby {

using namespace navigation;
using catalogue::SeveralItem;

namespace {

// A share of the play button's height, for rewards that have no counter of their own: a button 200
// high lifts them by 50.
constexpr float rewardLiftOverPlayButton = 0.25F;

} // namespace

LobbyPresenter::LobbyPresenter(LobbyLoader& loader, std::shared_ptr<LobbyWorldPresenter> worldPresenter,
                               std::shared_ptr<LobbyUpgradePresenter> lobbyUpgradePresenter,
                               std::shared_ptr<LobbyTopPanelPresenter> topPanelPresenter,
                               std::shared_ptr<LobbyBottomPanelPresenter> bottomPanelPresenter,
                               std::shared_ptr<DishesShowcasePanelPresenter> dishesShowcasePanelPresenter,
                               std::shared_ptr<player::WorldSelectionHelper> worldSelectionHelper,
                               player::IUserProfile& userProfile, audio::IAudioManager& audioManager,
                               const catalogue::WorldCollection& worldCollection,
                               const catalogue::ItemsCollection& itemsCollection)
    : loader(loader), worldPresenter(std::move(worldPresenter)),
      lobbyUpgradePresenter(std::move(lobbyUpgradePresenter)), topPanelPresenter(std::move(topPanelPresenter)),
      bottomPanelPresenter(std::move(bottomPanelPresenter)),
      dishesShowcasePanelPresenter(std::move(dishesShowcasePanelPresenter)),
      worldSelectionHelper(std::move(worldSelectionHelper)), userProfile(userProfile), audioManager(audioManager),
      worldCollection(worldCollection), itemsCollection(itemsCollection) {}

Task<> LobbyPresenter::AfterInit() {
    lobbyView = co_await loader.LoadScene<LobbyView>();
    lobbyView->SetStateLobbyPanels(false);
    // The progression is read from here on, so the profile has to be ready.
    co_await WaitUntil([this] { return userProfile.Inited(); });
    // Must precede the Require below, which needs a world that the collection holds.
    co_await RepairCurrentWorld();

    // Copied after the repair, so that it carries the mended world. Both tests of
    // isShowPreviewWorld use this copy, and so agree even if the profile changes while the map is
    // open.
    const player::WorldProgression progression = userProfile.GetWorldProgression();
    const catalogue::World& world = worldCollection.Require(progression.currentWorld);
    worldPresenter->InitModel(world, progression, GetRouteParameter<bool>(NavigationParams::Lose));
    co_await lobbyUpgradePresenter->InitModel(progression);
    dishesShowcasePanelPresenter->MakeAhead(lobbyView->bottomPanel->dishesShowcasePanelView);
    // The lobby is made over several frames, out of sight behind the loading screen or the map, since in one it would
    // stall the loading screen's animation: the scene, while the templates of the restaurant and of the next visitor
    // are read, and the showcase's dishes are made a few a frame; then the restaurant, over frames of its own, while
    // its visitors are made one a frame; then the panels.
    co_await loader.ReadAhead(worldPresenter->TemplatesToReadAhead());
    // Not awaited, so the visitors are made while the restaurant is.
    TaskHelpers::Run(worldPresenter->MakeVisitorsAhead(lobbyView));
    co_await worldPresenter->MakeWorldAhead(lobbyView);
    if (progression.isShowPreviewWorld) {
        co_await navigation->Navigate(NavigationRoutes::MapWordsPopup);
    }

    // Before the upgrades, which hide the panels again when they find the world complete.
    lobbyView->SetStateLobbyPanels(true);
    worldPresenter->InjectTo(lobbyView);
    lobbyUpgradePresenter->InjectTo(lobbyView, worldPresenter->GetWorldView());
    // Leaves a frame between the restaurant and the panels, to spread the work.
    co_await NextFrame();
    topPanelPresenter->InjectTo(lobbyView->topPanel);
    bottomPanelPresenter->InjectTo(lobbyView->bottomPanel);
    dishesShowcasePanelPresenter->InjectTo(lobbyView->bottomPanel->dishesShowcasePanelView);

    const auto rewards = GetAllRouteParameters().find(NavigationParams::CachedRewards);
    // Rewards are shown only when no new world is, and only if the parameter is there and holds a
    // value. It must hold exactly a vector of SeveralItem, or the cast throws.
    if (!progression.isShowPreviewWorld && rewards != GetAllRouteParameters().end() && rewards->second.has_value()) {
        ReceiveCachedRewards(std::any_cast<std::vector<SeveralItem>>(rewards->second));
    }
    co_await NavigationRoutePresenter::AfterInit();
}

// Replaces a stored world that the catalogue does not have. A known world is left alone, and
// nothing is written to the profile.
Task<> LobbyPresenter::RepairCurrentWorld() {
    const std::string storedWorld = userProfile.GetWorldProgression().currentWorld;
    if (worldCollection.GetItemById(storedWorld) != nullptr) {
        co_return;
    }
    const std::string sequenceId = player::WorldProgression::currentWorldSequenceId;
    Log::Warning("World [{},{}] in user profile was broken! Selecting new world....", sequenceId, storedWorld);
    const std::string actualWorld = co_await worldSelectionHelper->GetActualWorld();
    Log::Warning("Selected world [{},{}]", sequenceId, actualWorld);

    // Read again after the wait rather than before it, so that a change made meanwhile is not
    // overwritten. Only currentWorld is replaced.
    player::WorldProgression progression = userProfile.GetWorldProgression();
    progression.currentWorld = actualWorld;
    userProfile.SetWorldProgression(progression);
    player::AnalyticsSender::SetProgressUserProperties(*analytics, progression, worldCollection);
}

void LobbyPresenter::ReceiveCachedRewards(const std::vector<SeveralItem>& cachedItems) {
    std::vector<RewardFlyEntry> entries;
    for (const SeveralItem& reward : cachedItems) {
        const catalogue::Item* item = itemsCollection.GetItemById(reward.itemId);
        // An item that the catalogue does not know still flies, with an empty sprite.
        entries.push_back({reward, item != nullptr ? item->sprite : Sprite(),
                           lobbyView->RewardDestination(reward.itemId, rewardLiftOverPlayButton)});
    }
    const auto& flyRewards = lobbyView->topPanel->flyRewardsAnimationHandler;
    // Has to be in place before AnimateRewards, or the first flight could start unheard.
    Listen(flyRewards->OnRewardFlyStart, [this](const std::string& itemId) {
        using namespace audio::AudioNames;
        // Coins have their own sound; everything else, lives included, gets the hammer's.
        audioManager.PlaySound(itemId == catalogue::KnownItems::Coin ? BonusStuffCoin : BonusStuffHammer);
    });
    flyRewards->AnimateRewards(entries);
    // Runs alongside the flight, and nothing here waits for it to end.
    TaskHelpers::Run(topPanelPresenter->ReceiveRewards(cachedItems));
}

} // namespace dishwave::lobby
