/*
 * Fills the world model when the lobby opens, then puts the restaurant on the stage and runs its
 * queue. InitModel must come before the rest, since the other steps read the world from
 * worldModel. MakeWorldAhead and MakeVisitorsAhead may spread the work over earlier frames, and
 * InjectTo takes the visitors that are ready and makes the others. The profile decides how the
 * queue begins: walking in, standing in place, or seeing off the visitor of a won level. Missions
 * are shown as visitors reach their places, through the listener that SpawnVisitor adds.
 */
#include "lobby/world/LobbyWorldPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "player/interfaces/AnalyticsSender.h"
#include "services/interfaces/ErrorTypes.h"

namespace dishwave::lobby {

using catalogue::Level;

namespace {

// One walk to a place takes this long, both when the queue first comes in and when it moves up.
constexpr Seconds walkDuration = 2s;
// The places in a restaurant's queue.
constexpr int queueLength = 3;

// Gives an empty id for a null level, which is what GetCurrentLevel returns once all levels are
// completed.
std::string IdOf(const Level* level) {
    return level != nullptr ? level->id : std::string();
}

} // namespace

// All but missions are kept as references, so what they refer to must outlive the presenter.
LobbyWorldPresenter::LobbyWorldPresenter(WorldModel& worldModel, WorldUpgradeModel& worldUpgradeModel,
                                         std::shared_ptr<MissionsPresenter> missions, LobbyLoader& loader,
                                         player::IUserProfile& userProfile, player::IInventory& inventory,
                                         player::IAnalytics& analytics,
                                         services::ICrashlyticsManager& crashlyticsManager,
                                         const catalogue::VisitorCollection& visitorCollection,
                                         const catalogue::WorldsSequenceCollection& sequenceCollection,
                                         const catalogue::GameSettings& gameSettings)
    : worldModel(worldModel), worldUpgradeModel(worldUpgradeModel), missions(std::move(missions)), loader(loader),
      userProfile(userProfile), inventory(inventory), analytics(analytics), crashlyticsManager(crashlyticsManager),
      visitorCollection(visitorCollection), sequenceCollection(sequenceCollection), gameSettings(gameSettings) {}

void LobbyWorldPresenter::InitModel(const catalogue::World& worldConfig, const player::WorldProgression& worldProgress,
                                    bool isLose) {
    isLostRecently = isLose;
    worldModel.Reset();
    worldModel.WorldConfig.Set(&worldConfig);
    worldModel.LevelProgress.Set(worldProgress.levelProgress);
    missions->GenerateMissions(worldProgress, isLostRecently);
    // Comes after the model is filled, because GetCurrentLevel reads both the world and the
    // progress.
    crashlyticsManager.SetCustomKey(services::CrashlyticsKey::Lobby,
                                    {worldConfig.id, IdOf(worldModel.GetCurrentLevel())});
}

void LobbyWorldPresenter::InjectTo(const ViewRef<LobbyView>& lobbyView) {
    Listen(lobbyView->OnDestroyLobby, [this] { EndFlows(); });
    missions->InjectTo(lobbyView);
    worldView = loader.Create<WorldView>(worldModel.WorldConfig.Value()->worldPrefab, lobbyView->worldRoot);
    worldView->chefView->SetIdleAnimation();
    if (worldModel.IsAllLevelsCompleted()) {
        ShowEndOfWorld(lobbyView);
    }
    // A MakeVisitorsAhead that is still waiting for a frame finds another round when it resumes
    // and stops, so it adds nothing to the list after this.
    ++visitorsAheadRound;
    LaunchVisitors();
    // What is left was made for a path that no place asked for. The list is emptied first, so no
    // reference to a destroyed visitor remains in it.
    for (const VisitorMadeAhead& unused : std::exchange(visitorsAhead, {})) {
        unused.visitor.Destroy();
    }
}

// Takes the view by value, since the coroutine goes on after its caller has returned. Every wait
// is followed by the same two checks: that no later round has begun, and that the holder still
// exists.
Task<> LobbyWorldPresenter::MakeVisitorsAhead(ViewRef<LobbyView> lobbyView) {
    const int round = ++visitorsAheadRound;
    // Only forgets the visitors of an earlier round. They are not destroyed here, and stay under
    // the root that they were made in.
    visitorsAhead.clear();
    const Transform holder = lobbyView->worldRoot;
    const int first = FirstVisitorLevel();
    // With first at 4 this makes the visitors of levels 4, 5 and 6, and fewer when the world ends
    // sooner. SpawnVisitors goes by the places in the view instead, so any further place gets a
    // visitor made at once.
    for (int number = first; number < first + queueLength; ++number) {
        const Level* level = worldModel.WorldConfig.Value()->GetLevel(number);
        if (level == nullptr) {
            break;
        }
        co_await NextFrame();
        if (round != visitorsAheadRound || !holder.Exists()) {
            co_return;
        }
        std::string path = visitorCollection.Require(level->visitorId).visitorView;
        const auto visitor = loader.Create<VisitorView>(path, holder);
        visitor.SetActive(false);
        visitorsAhead.push_back({std::move(path), visitor});
    }
    // Shown, still behind the curtain, their drawings start: in a frame of their own, since that frame waits for them.
    co_await NextFrame();
    if (round == visitorsAheadRound && holder.Exists()) {
        for (const VisitorMadeAhead& made : visitorsAhead) {
            made.visitor.SetActive(true);
        }
    }
}

// Matches by template path, not by level, since visitors of one path are interchangeable. The one
// found leaves the list, so two levels with the same path get two different views. Gives an empty
// reference when none is ready.
ViewRef<VisitorView> LobbyWorldPresenter::TakeVisitorMadeAhead(const std::string& path) {
    const auto ready = std::ranges::find_if(
        visitorsAhead, [&](const VisitorMadeAhead& ready) { return ready.path == path && ready.visitor.Exists(); });
    if (ready == visitorsAhead.end()) {
        return {};
    }
    const ViewRef<VisitorView> visitor = ready->visitor;
    visitorsAhead.erase(ready);
    return visitor;
}

// After the last level the current id is empty, which still differs from a stored one, so the last
// winner's visitor is seen off too. An empty lastLevelId means that there is nobody to see off.
bool LobbyWorldPresenter::IsLevelChanged(const player::WorldProgression& progression) const {
    return !progression.lastLevelId.empty() && progression.lastLevelId != IdOf(worldModel.GetCurrentLevel());
}

int LobbyWorldPresenter::FirstVisitorLevel() const {
    const player::WorldProgression progression = userProfile.GetWorldProgression();
    // The visitor of the level that was just won is still at the counter.
    return progression.levelProgress.level - (IsLevelChanged(progression) ? 1 : 0);
}

Task<> LobbyWorldPresenter::MakeWorldAhead(const ViewRef<LobbyView>& lobbyView) {
    return loader.MakeAhead(worldModel.WorldConfig.Value()->worldPrefab, lobbyView->worldRoot);
}

std::vector<std::string> LobbyWorldPresenter::TemplatesToReadAhead() const {
    std::vector<std::string> paths{worldModel.WorldConfig.Value()->worldPrefab};
    // When the levels have run out there is no next visitor, and only the restaurant's path is
    // returned.
    if (const Level* level = worldModel.GetCurrentLevel()) {
        paths.push_back(visitorCollection.Require(level->visitorId).visitorView);
    }
    return paths;
}

// There are three outcomes. In a world that is not the last, missing hammers are granted. In the
// last one with upgrades left to buy, only the chef's cloud is shown and a line is logged. With
// those bought too, the construction prefab and the analytics event are added.
void LobbyWorldPresenter::ShowEndOfWorld(const ViewRef<LobbyView>& lobbyView) {
    const bool isLastWorld = worldModel.IsLastWorld(sequenceCollection);
    const bool isAllDone = worldModel.IsSequenceComplete(sequenceCollection, worldUpgradeModel);
    worldView->chefView->SetHintCloud(isAllDone);
    worldView->chefView->SetStateCloud(true);
    if (isAllDone) {
        loader.Create(gameSettings.worldUnderConstructionPrefab, lobbyView->worldRoot);
        lobbyView->MakeHammersNotInteractable();
        player::AnalyticsSender::SendNoMoreWorldsAnalyticsEvent(analytics);
    }
    if (isLastWorld) {
        Log::Warning("All worlds have been completed");
    } else {
        TaskHelpers::Run(CheckIfEnoughHammersForWorldsFinish());
        Log::Warning("All levels have been completed");
    }
}

Task<> LobbyWorldPresenter::CheckIfEnoughHammersForWorldsFinish() {
    using namespace player;
    constexpr auto hammer = catalogue::KnownItems::Hammer;

    const int hammers = co_await inventory.GetCount(hammer);
    const int need = worldUpgradeModel.GetRemainingCost();
    Log::Info("World end check: for finish world need {}, now {}.", need, hammers);
    // With a need of 12 and 9 in the inventory, 3 are reported and added. With 12 or more nothing
    // happens, so a later opening grants no more.
    if (hammers < need) {
        analytics.SendEvent(AnalyticEventNames::ErrorHappened,
                            {{AnalyticParametersNames::ErrorType,
                              static_cast<int>(services::ErrorTypes::notEnoughtHammersForWorldFinish)},
                             {AnalyticParametersNames::Currency, hammer},
                             {AnalyticParametersNames::Count, need - hammers}});
        co_await inventory.MakeInventoryTransaction(hammer, need - hammers);
    }
}

// SpawnVisitors must run before any branch, because placing or walking the visitors raises
// OnCameToPlace, which is heard only once SpawnVisitor has subscribed. The level change is worked
// out before lastLevelId is overwritten below.
void LobbyWorldPresenter::LaunchVisitors() {
    player::WorldProgression progression = userProfile.GetWorldProgression();
    const bool levelChanged = IsLevelChanged(progression);
    SpawnVisitors(FirstVisitorLevel());

    const ViewRef<VisitorView> first = VisitorAtCounter();
    // Tested first, so a queue that has not come in yet walks in whatever else has happened. The
    // flag is saved at once, and later openings find the visitors in place.
    if (first && !progression.levelProgress.isCameVisitors) {
        worldView->chefView->SetWavingAnimation();
        TaskHelpers::Run(worldView->MoveVisitorsToLobby(walkDuration));
        progression.levelProgress.isCameVisitors = true;
        userProfile.SetWorldProgression(progression);
    } else if (first && levelChanged) {
        worldView->PlaceVisitors();
        // Stores the current level's id and keeps the old one for the reward. Saving it before the
        // visitor leaves means that the next opening does not see the same win as a change again.
        const std::string leavingVisitorId = std::exchange(progression.lastLevelId, IdOf(worldModel.GetCurrentLevel()));
        userProfile.SetWorldProgression(progression);
        TaskHelpers::Run(UpdatedGameLevel(leavingVisitorId));
        // Skips the payment at the end, since UpdatedGameLevel arranges for it when the reward
        // lands.
        return;
    } else if (first) {
        worldView->PlaceVisitors();
        if (isLostRecently) {
            TaskHelpers::Run(missions->ReviseCurrentMission(first->hintTableView));
            // Must follow PlaceVisitors, which sets the idle state and would clear the sad clip.
            first->SetSadState();
        }
    }
    // Nobody is leaving, so there is no flying reward to wait for.
    missions->PayWonRewards();
}

// Fills the free places. `firstLevel` is the number of the level whose visitor has the first.
void LobbyWorldPresenter::SpawnVisitors(int firstLevel) {
    int number = firstLevel;
    for (WorldVisitorViewContainer& slot : worldView->visitorItems) {
        // The number goes up for taken places too, so each place keeps to its own level. After
        // level 4 has left, a call with 5 passes over the two places that hold 5 and 6 and fills
        // the third with 7.
        const Level* level = worldModel.WorldConfig.Value()->GetLevel(number++);
        if (level == nullptr) {
            return;
        }
        if (!slot.visitorView) {
            SpawnVisitor(*level, slot);
        }
    }
}

void LobbyWorldPresenter::SpawnVisitor(const Level& level, WorldVisitorViewContainer& slot) {
    const std::string& path = visitorCollection.Require(level.visitorId).visitorView;
    ViewRef<VisitorView> visitor = TakeVisitorMadeAhead(path);
    if (visitor) {
        // It may still be hidden if the lobby opened before MakeVisitorsAhead reached its last
        // step.
        visitor.SetActive(true);
        visitor->Restart();
    } else {
        visitor = loader.Create<VisitorView>(path, slot.container);
    }
    slot.Init(visitor);
    // Comes after Init, because the position is relative to the container that Init makes the
    // parent. The walk then leads to that container's origin.
    visitor.SetLocalPosition({slot.spawnPoint.LocalPosition().x, 0});
    Listen(visitor->OnCameToPlace, [this, &level, visitor] {
        // Whether it stands at the counter is asked on arrival, not on spawning. A visitor that
        // moves up raises the event again and is then treated as the first. The level is held by
        // reference and must outlive the listener.
        missions->SetHintMission(level, visitor->hintTableView, visitor == VisitorAtCounter());
    });
}

// Despite its name, leavingVisitorId holds the id of the won level, taken from lastLevelId.
Task<> LobbyWorldPresenter::UpdatedGameLevel(std::string leavingVisitorId) {
    // Has to come before LeaveLobby, which empties the place at the counter.
    missions->PayWhenRewardLands(leavingVisitorId, VisitorAtCounter()->hintTableView);
    if (!co_await worldView->LeaveLobby()) {
        co_return;
    }
    // The first place is free by now, though the leaving visitor is still walking out. The others
    // shift forward, the free place at the back is filled, and then all walk up together.
    ReassignVisitorCheckoutPlace();
    SpawnVisitors(worldModel.LevelProgress.Value().level);
    co_await worldView->MoveVisitorsToLobby(walkDuration);
}

// Needs the first place to be free, since Init overwrites what the place before holds. Going from
// front to back keeps this true: empty, B, C becomes B, C, empty. The exchange frees each old
// place, so that SpawnVisitors can fill it.
void LobbyWorldPresenter::ReassignVisitorCheckoutPlace() {
    auto& slots = worldView->visitorItems;
    for (std::size_t next = 1; next < slots.size(); ++next) {
        if (slots[next].visitorView) {
            slots[next - 1].Init(std::exchange(slots[next].visitorView, {}));
        }
    }
}

// Gives an empty reference both when the restaurant has no places and when the first is free.
ViewRef<VisitorView> LobbyWorldPresenter::VisitorAtCounter() const {
    return worldView->visitorItems.empty() ? ViewRef<VisitorView>() : worldView->visitorItems.front().visitorView;
}

} // namespace dishwave::lobby
