#include "gameplay/rules/boosters/BoosterManager.h"

#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/rules/boosters/BoosterExpiry.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"
#include "player/interfaces/AnalyticsSender.h"

namespace dishwave::gameplay {
namespace {

using namespace audio;
using namespace catalogue;
using namespace navigation;
using namespace player;

// The step after the first one that has this price; the last step repeats.
int NextPrice(const Booster& booster, int price) {
    const auto step = std::ranges::find(booster.prices, price, &AmountForPrice::price);
    return booster.prices.end() - step > 1 ? std::next(step)->price : booster.prices.back().price;
}

} // namespace

Task<> BoosterManager::InitFromConfig(PreLevelBoosters activePreLevelBoosters) {
    const int userLevel = userProfile.GetGenericData().levelsCompleted;
    InLevelBoosters entries;
    for (const Booster* booster : boosters.GetAllBoosters(false)) {
        entries.push_back(InLevelBoosterConfigDataEntity::CreateFrom(*booster, userLevel));
        co_await Refresh(entries.back());
    }
    currentInLevelBoosters = std::move(entries);
    currentPreLevelBoosters = std::move(activePreLevelBoosters);
}

void BoosterManager::Dispose() {
    EndFlows();
    for (Event<>* event : {&OnWildUsed, &OnMaxLoyaltyUsed, &OnUndoUsed, &BoostersUpdated}) {
        event->Clear();
    }
    PauseRequired.Clear();
    currentInLevelBoosters.clear();
    currentPreLevelBoosters.clear();
}

PreLevelBoosters BoosterManager::GetCardAntiBlockers() const {
    PreLevelBoosters chosen = currentPreLevelBoosters;
    std::erase_if(chosen, [](const auto& entry) { return entry->booster->id != KnownItems::BoosterAntiGameCard; });
    return chosen;
}

Task<InLevelBoosters> BoosterManager::GetCurrentBoosters(int historyCount, Recipes recipes,
                                                         std::shared_ptr<LimitFailScaleDataEntity> limitFailScale) {
    UpdateHints(recipes, limitFailScale.get());
    if (const auto undo = FindBooster(currentInLevelBoosters, KnownItems::BoosterUndo)) {
        undo->interactable = historyCount > 0;
    }
    InLevelBoosters entries = currentInLevelBoosters;
    for (const InLevelBoosterPtr& entry : entries) {
        if (!entry->isTutorialUnlimited) {
            co_await Refresh(entry);
        }
    }
    co_return entries;
}

Task<> BoosterManager::Refresh(InLevelBoosterPtr entry) {
    const std::optional<UtcTime> expiry = co_await GetBoosterExpiry(inventory, *entry->booster);
    entry->count = co_await inventory.GetCount(entry->booster->id);
    entry->unlimUsageTimer = expiry ? std::optional<Seconds>(*expiry - time.Now()) : std::nullopt;
    if (entry->IsUnlimitedPeriodActive()) {
        TaskHelpers::Run(AnnounceExpiry(*entry->unlimUsageTimer, expiryTimers[entry->booster->id].Restart()));
    }
}

Task<> BoosterManager::AnnounceExpiry(Seconds timeLeft, EndsWith /*timer*/) {
    co_await DelayRealtime(timeLeft);
    BoostersUpdated();
}

void BoosterManager::UpdateHints(const Recipes& recipes, const LimitFailScaleDataEntity* failScale) {
    for (const InLevelBoosterPtr& entry : currentInLevelBoosters) {
        entry->isHint = false;
    }
    const auto isLeaving = [](const RecipePtr& recipe) { return recipe->GetHeartsActiveNow() == 1; };
    const auto isOneCardAway = [&](const RecipePtr& recipe) { return isLeaving(recipe) && recipe->CardsNeeded() == 1; };
    if (std::ranges::any_of(recipes, isOneCardAway) && TryHint(KnownItems::BoosterWild)) {
        return;
    }
    if (std::ranges::any_of(recipes, isLeaving) && TryHint(KnownItems::BoosterMaxLoyalty)) {
        return;
    }
    // The first mistake costs a star, and the one after the last but one costs the level.
    if (failScale != nullptr &&
        (failScale->currentAmount == 1 || failScale->currentAmount == failScale->limitAmount - 1)) {
        TryHint(KnownItems::BoosterUndo);
    }
}

bool BoosterManager::TryHint(std::string_view boosterId) {
    const auto entry = FindBooster(currentInLevelBoosters, boosterId);
    if (!entry || !entry->interactable || !entry->isUnlocked) {
        return false;
    }
    entry->isHint = true;
    return true;
}

Task<> BoosterManager::BoosterClick(InLevelBoosterPtr clickedInLevelBooster) {
    const auto entry = FindBooster(currentInLevelBoosters, clickedInLevelBooster->booster->id);
    if (!entry || !entry->interactable) {
        co_return;
    }
    if (!TryUseWithoutPaying(*entry)) {
        co_await BuyAndUse(entry);
    }
}

// False when the booster has to be bought. A level that is no longer in play takes nothing: the button is given back.
bool BoosterManager::TryUseWithoutPaying(InLevelBoosterConfigDataEntity& entry) {
    if (!gameState.IsInPlay()) {
        Release(entry);
    } else if (entry.IsFree()) {
        UseUnowned(entry);
    } else if (entry.count > 0) {
        UseOwned(entry);
    } else {
        return false;
    }
    return true;
}

void BoosterManager::UseOwned(InLevelBoosterConfigDataEntity& entry) {
    const std::string& id = entry.booster->id;
    if (!inventory.MakeDeal({.items = {{id, -1}}})) {
        Log::Error("User haven't booster in inventory ro use: {}. Usage skipped.", id);
        Release(entry);
        return;
    }
    // The count is shown until the board is drawn again, and a tap before then must find this one gone.
    --entry.count;
    gameState.AddGameItem(id, -1);
    ReportPurchase(id, 0);
    ActivateBooster(id);
}

// What a load under way brings counts, and may spare the player a purchase or the trip to the store: coins, this very
// booster, or a period of it, as a bundle from the store may hold. The level plays on meanwhile, and one that is
// decided by then sells nothing and opens no store.
Task<> BoosterManager::BuyAndUse(InLevelBoosterPtr entry) {
    const int price = entry->currentPrice;
    co_await inventory.WaitUntilIdle();
    co_await Refresh(entry);
    if (TryUseWithoutPaying(*entry) || TryBuyAndUse(*entry, price)) {
        co_return;
    }

    analytics.SendEvent(AnalyticEventNames::NoCoins, AnalyticParametersNames::Place,
                        std::string(NavigationRoutes::GameplayScene.path));
    PauseRequired(true);
    co_await navigation.NavigateAndWaitForClose(NavigationRoutes::StorePopup);
    // The level stays paused until what was bought is in.
    co_await inventory.WaitUntilIdle();
    co_await Refresh(entry);
    PauseRequired(false);

    if (!TryUseWithoutPaying(*entry) && !TryBuyAndUse(*entry, price)) {
        Release(*entry);
    }
}

// The level may have been lost behind the store, and a lost level sells nothing. A booster bought in a level is used
// at once, so only the coins change hands.
bool BoosterManager::TryBuyAndUse(InLevelBoosterConfigDataEntity& entry, int price) {
    if (!gameState.IsInPlay() || !inventory.MakeDeal({.items = {{KnownItems::Coin, -price}}})) {
        return false;
    }
    UseUnowned(entry);
    ReportPurchase(entry.booster->id, price);
    return true;
}

// Every booster used by a player who owned none moves the price on, a free one too.
void BoosterManager::UseUnowned(InLevelBoosterConfigDataEntity& entry) {
    if (entry.count <= 0) {
        entry.currentPrice = NextPrice(*entry.booster, entry.currentPrice);
    }
    ActivateBooster(entry.booster->id);
}

// Nothing came of the tap, so no animation will give the button back.
void BoosterManager::Release(InLevelBoosterConfigDataEntity& entry) {
    entry.isUse = false;
    BoostersUpdated();
}

void BoosterManager::ActivateBooster(const std::string& boosterId) {
    if (boosterId == KnownItems::BoosterUndo) {
        audio.PlaySound(AudioNames::ActivationBoosterUndo);
        OnUndoUsed();
    } else if (boosterId == KnownItems::BoosterMaxLoyalty) {
        audio.PlaySound(AudioNames::ActivationBoosterLoyalty);
        OnMaxLoyaltyUsed();
    } else if (boosterId == KnownItems::BoosterWild) {
        audio.PlaySound(AudioNames::ActivationBoosterWild);
        OnWildUsed();
    }
}

// The coins that were paid for it: none for a booster that the player owned.
void BoosterManager::ReportPurchase(const std::string& boosterId, int coinsPaid) {
    const WorldProgression progression = userProfile.GetWorldProgression();
    const World& world = worlds.Require(progression.currentWorld);
    const Level* level = world.GetLevel(progression.levelProgress.level);
    AnalyticsSender::SendBoosterBuyAnalyticsEvent(analytics, progression.levelProgress.attempt,
                                                  level != nullptr ? *level : world.levelConfigsDto.at(0), world,
                                                  boosterId, coinsPaid);
}

} // namespace dishwave::gameplay
