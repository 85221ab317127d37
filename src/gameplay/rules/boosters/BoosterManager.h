// Sells and spends the boosters of the bottom panel, and remembers those that were chosen before the level.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "catalogue/interfaces/Worlds.h"
#include "gameplay/rules/boosters/IBoosterManager.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "navigation/interfaces/INavigation.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUnbiasedTime.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::gameplay {

// Entries are shared between this manager and its callers, so a refresh or a price rise shows in
// lists handed out earlier. A tap goes from BoosterClick to TryUseWithoutPaying, and on to
// BuyAndUse only if that returns false.
class BoosterManager final : public IBoosterManager, public FlowOwner {
public:
    BoosterManager(player::IInventory& inventory, const player::IUserProfile& userProfile,
                   navigation::INavigation& navigation, const player::IUnbiasedTime& time, audio::IAudioManager& audio,
                   player::IAnalytics& analytics, const catalogue::BoostersCollection& boosters,
                   const catalogue::WorldCollection& worlds, GameStateModel& gameState)
        : inventory(inventory), userProfile(userProfile), navigation(navigation), time(time), audio(audio),
          analytics(analytics), boosters(boosters), worlds(worlds), gameState(gameState) {}

    // Fills a list on the side and puts it in place after the last wait, so a half-built one is
    // never seen.
    Task<> InitFromConfig(PreLevelBoosters activePreLevelBoosters) override;
    // Walks a copy of the list, because the member may be cleared or replaced during a wait.
    Task<InLevelBoosters> GetCurrentBoosters(int historyCount, Recipes recipes,
                                             std::shared_ptr<LimitFailScaleDataEntity> limitFailScale) override;
    Task<> BoosterClick(InLevelBoosterPtr clickedInLevelBooster) override;
    [[nodiscard]] PreLevelBoosters GetCurrentPreLevelBoosters() const override { return currentPreLevelBoosters; }
    [[nodiscard]] PreLevelBoosters GetCardAntiBlockers() const override;
    void ActivateBooster(const std::string& boosterId) override;
    void Dispose() override;

private:
    // The timer is the time left, negative once the period has ended. A running period restarts
    // the booster's countdown.
    Task<> Refresh(InLevelBoosterPtr entry);
    Task<> AnnounceExpiry(Seconds timeLeft, EndsWith timer);
    // Tries wild, then loyalty, then undo, moving on when one is locked or not interactable. With
    // a limit of 5 mistakes, undo is considered at 1 and at 4.
    void UpdateHints(const Recipes& recipes, const LimitFailScaleDataEntity* failScale);
    bool TryHint(std::string_view boosterId);

    // True means that the tap is settled, even if nothing was used.
    bool TryUseWithoutPaying(InLevelBoosterConfigDataEntity& entry);
    void UseOwned(InLevelBoosterConfigDataEntity& entry);
    // The price is read before the first wait, so the player pays what it was at the tap.
    Task<> BuyAndUse(InLevelBoosterPtr entry);
    bool TryBuyAndUse(InLevelBoosterConfigDataEntity& entry, int price);
    // Prices of 10, 20 and 30 are charged as 10, 20, 30, 30.
    void UseUnowned(InLevelBoosterConfigDataEntity& entry);
    void Release(InLevelBoosterConfigDataEntity& entry);
    void ReportPurchase(const std::string& boosterId, int coinsPaid);

    player::IInventory& inventory;
    const player::IUserProfile& userProfile;
    navigation::INavigation& navigation;
    const player::IUnbiasedTime& time;
    audio::IAudioManager& audio;
    player::IAnalytics& analytics;
    const catalogue::BoostersCollection& boosters;
    const catalogue::WorldCollection& worlds;
    GameStateModel& gameState;

    InLevelBoosters currentInLevelBoosters;
    PreLevelBoosters currentPreLevelBoosters;
    // By booster id.
    std::map<std::string, CancellationSource> expiryTimers;
};

} // namespace dishwave::gameplay
