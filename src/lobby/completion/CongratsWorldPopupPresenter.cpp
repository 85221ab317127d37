/*
 * Fills the popup with the current world's rewards and, once the view asks to go on, settles that
 * world. TransitWorld drives the settling: it finds the next unfinished world, builds one deal
 * that carries the completion mark, the cached rewards and the new progression, and reports the
 * completion only if the inventory accepts that deal. The move to the lobby follows in either
 * case. The deal can change which world is current, so the finished one is looked up before it is
 * made.
 */
#include "lobby/completion/CongratsWorldPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "player/interfaces/AnalyticsSender.h"
#include "player/interfaces/GameTransition.h"
#include "services/interfaces/ICrashlyticsManager.h"

namespace dishwave::lobby {

using namespace navigation;
using namespace player;
using catalogue::SeveralItem;
using catalogue::World;

void CongratsWorldPopupPresenter::AfterSpawn() {
    // Must be attached before InstantiateRewards below, which raises OpeningStart before it
    // returns.
    Listen(popupView->OpeningStart, [this] { audioManager->PlaySound(audio::AudioNames::BonusGift); });
    Listen(popupView->OnContinue, [this] { TaskHelpers::Run(TransitWorld()); });

    std::vector<WorldReward> rewards;
    for (const SeveralItem& reward : CurrentWorld().rewards) {
        const catalogue::Item* item = itemsCollection.GetItemById(reward.itemId);
        // An item missing from the collection still gets its entry, with an empty sprite, so its
        // amount is shown.
        rewards.push_back({reward, item != nullptr ? item->sprite : Sprite()});
    }
    popupView->InstantiateRewards(rewards);
}

const World& CongratsWorldPopupPresenter::CurrentWorld() const {
    return worldCollection.Require(userProfile.GetWorldProgression().currentWorld);
}

Task<> CongratsWorldPopupPresenter::TransitWorld() {
    const World& completed = CurrentWorld();
    // Read before the deal, which adds one of this id; afterwards a first completion would look
    // like a repeated one.
    const bool wasCompletedBefore = co_await inventory.GetCount(completed.id) > 0;
    const std::string nextId = co_await GetUnfinishedWorld(completed.id);
    if (inventory.MakeDeal(CompletionDeal(completed, nextId, wasCompletedBefore))) {
        ReportCompletion(completed, nextId);
    } else {
        Log::Warning("The completion of {} could not be saved, and the lobby will offer it again.", completed.id);
    }

    co_await navigation->Navigate(NavigationRoutes::LevelLoadingPopup,
                                  {.parameters = {{NavigationParams::SwitchToCache, GameTransition::ToLobby}},
                                   .popupLayer = PopupLayer::Top,
                                   .dontDestroyOnSceneLoad = true});
}

// The id is taken by value, so the coroutine keeps its own copy while it is suspended.
Task<std::string> CongratsWorldPopupPresenter::GetUnfinishedWorld(std::string completedId) {
    for (const std::string& id : worldsSequenceCollection.Require(WorldProgression::currentWorldSequenceId).worldsId) {
        // The completed world is skipped by id because its mark is not in the inventory yet. The
        // search starts at the front of the sequence, so an unfinished world before the completed
        // one is chosen ahead of a later one.
        if (id != completedId && co_await inventory.GetCount(id) <= 0) {
            co_return id;
        }
    }
    co_return std::string();
}

Deal CongratsWorldPopupPresenter::CompletionDeal(const World& completed, const std::string& nextId,
                                                 bool wasCompletedBefore) const {
    GenericData genericData = userProfile.GetGenericData();
    CachedRewards cached = userProfile.GetCachedRewards();
    WorldProgression progression = userProfile.GetWorldProgression();

    // The last world is never left, so only its mark tells whether it has paid already.
    if (!nextId.empty() || !wasCompletedBefore) {
        // Appended, so that rewards already waiting there are kept.
        cached.cachedRewards.insert(cached.cachedRewards.end(), completed.rewards.begin(), completed.rewards.end());
    }
    if (!nextId.empty()) {
        // Levels from the current one to the last are credited as completed: with 10 levels and
        // level 8 it is 10 - 8 + 1 = 3. Level 12 would give -1, which the clamp below turns into
        // 0.
        const int unplayed = static_cast<int>(completed.levelConfigsDto.size()) - progression.levelProgress.level + 1;
        genericData.levelsCompleted += std::max(unplayed, 0);
        // Replaces the whole progression, so the old level must be used above, and the preview
        // flag set below, or it would be reset.
        progression = {.currentWorld = nextId};
    }
    progression.isShowPreviewWorld = true;
    return {.items = {{completed.id, 1}},
            .genericData = genericData,
            .cachedRewards = cached,
            .worldProgression = progression};
}

void CongratsWorldPopupPresenter::ReportCompletion(const World& completed, const std::string& nextId) const {
    if (!nextId.empty()) {
        AnalyticsSender::SetProgressUserProperties(*analytics, userProfile.GetWorldProgression(), worldCollection);
    }
    crashlyticsManager->SetCustomKey(services::CrashlyticsKey::TransitTo, {nextId});

    AnalyticParams params{{AnalyticParametersNames::WorldOrder, completed.order},
                          {AnalyticParametersNames::WorldId, completed.id}};
    for (const SeveralItem& reward : completed.rewards) {
        params.push_back(AnalyticsSender::CurrencyParam(reward.itemId, reward.amount));
    }
    analytics->SendEvent(AnalyticEventNames::WorldCompleted, params);
    appsFlyerAnalytics.SendEvent(AFCustomEventNames::WORLD_COMPLETED, AFCustomEventParameters::WORLD,
                                 std::to_string(completed.order));
}

} // namespace dishwave::lobby
