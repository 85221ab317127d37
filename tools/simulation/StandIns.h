// The services that the rules of a level lean on, kept in memory, so that a game needs no disk, backend or screen.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "navigation/interfaces/INavigation.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUnbiasedTime.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::simulation {

// A profile made of plain records, ready from construction, so Initialize has nothing to do. Each
// setter replaces one whole record and each getter hands back a copy. A change therefore takes
// three steps: get, alter, set. Altering the copy alone leaves the profile as it was.
class MemoryProfile final : public player::IUserProfile {
public:
    // Nothing in this class raises the event; it stays quiet unless a holder of the reference
    // raises it.
    Event<BackendErrorCode>& OnAuthFailed() override { return authFailed; }
    Task<> Initialize() override { co_return; }
    [[nodiscard]] bool Inited() const override { return true; }
    [[nodiscard]] std::string UserId() const override { return "bot"; }
    [[nodiscard]] bool IsTestUser() const override { return true; }

    [[nodiscard]] player::GenericData GetGenericData() const override { return generic; }
    [[nodiscard]] player::CachedRewards GetCachedRewards() const override { return rewards; }
    [[nodiscard]] player::WorldProgression GetWorldProgression() const override { return progression; }
    [[nodiscard]] player::SettingsData GetSettingsData() const override { return settings; }
    [[nodiscard]] player::TutorialProgress GetTutorialProgress() const override { return tutorials; }
    [[nodiscard]] player::NotificationData GetNotificationData() const override { return notifications; }

    void SetGenericData(const player::GenericData& record) override { generic = record; }
    void SetCachedRewards(const player::CachedRewards& record) override { rewards = record; }
    void SetWorldProgression(const player::WorldProgression& record) override { progression = record; }
    void SetSettingsData(const player::SettingsData& record) override { settings = record; }
    void SetTutorialProgress(const player::TutorialProgress& record) override { tutorials = record; }
    void SetNotificationData(const player::NotificationData& record) override { notifications = record; }

    // Public, so a game can start from chosen records, and its results can be read, without going
    // through the interface.
    player::GenericData generic;
    player::CachedRewards rewards;
    player::WorldProgression progression;
    player::SettingsData settings;
    player::TutorialProgress tutorials;
    player::NotificationData notifications;

private:
    Event<BackendErrorCode> authFailed;
};

// Holds items as counts and expiry times by id. GetCount and the two expiry queries answer
// straight from the maps, even while load is under way.
class MemoryInventory final : public player::IInventory {
public:
    // Keeps references to both arguments, so the profile and the clock must outlive the inventory.
    MemoryInventory(player::IUserProfile& profile, const Clock& clock) : profile(profile), clock(clock) {}

    Task<> Init(bool /*isShowLoadingIndicator*/) override { co_return; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    Task<> SyncCachedInventory(std::string /*sourceWindow*/) override { co_return; }

    Task<ItemInstance> GetItemById(std::string itemId) override;
    // Looking up an unknown id adds it with a count of 0, so the answer is 0 rather than an error,
    // and counts gains an entry.
    Task<int> GetCount(std::string itemId) override { co_return counts[itemId]; }
    // An id without an expiry holds an empty optional, which compares as less than any time, so
    // the answer is false. The comparison is strict: an item that expires at 12:00:00 is active at
    // 11:59:59 but not at 12:00:00.
    Task<bool> IsUnlimitedItemActive(std::string itemId) override { co_return expiries[itemId] > clock.UtcNow(); }
    // Empty for an id that has no expiry. A time already past is still returned, so the caller has
    // to compare it with the clock.
    Task<std::optional<UtcTime>> GetUnlimitedItemExpirationDate(std::string id) override { co_return expiries[id]; }
    Task<VirtualCurrencyRechargeTime> GetLifeRechargeTime() override { co_return {}; }

    Task<bool> MakeInventoryTransaction(std::vector<catalogue::SeveralItem> items) override;
    Task<> WaitUntilIdle() override;
    bool MakeDeal(const player::Deal& deal) override;

    std::map<std::string, int> counts;
    // A key may be present with an empty value, since the queries above add one for each unknown
    // id. Test the optional, not the presence of the key.
    std::map<std::string, std::optional<UtcTime>> expiries;
    // A load from the backend, as a test may have one under way: transactions wait for its end.
    std::optional<Task<>> load;

private:
    player::IUserProfile& profile;
    const Clock& clock;
};

// Reads the clock anew at each call, so it agrees with MemoryInventory's expiry checks if both are
// given the same clock. That clock must outlive this object.
class HonestTime final : public player::IUnbiasedTime {
public:
    explicit HonestTime(const Clock& clock) : clock(clock) {}

    [[nodiscard]] UtcTime Now() const override { return clock.UtcNow(); }
    [[nodiscard]] bool Inited() const override { return true; }

private:
    const Clock& clock;
};

// Not final, unlike the other classes here, so a derived class can override just the calls it
// wants to watch.
class Silence : public audio::IAudioManager {
public:
    [[nodiscard]] float MinMusicVolumeLevel() const override { return 0; }
    void PlaySound(const std::string& /*clipName*/) override {}
    void PlayMusic(const std::string& /*clipName*/) override {}
    void SetMusicVolume(float /*volume*/) override {}
    void SetMusicPitch(float /*progress*/, bool /*isGameActive*/) override {}
    void ToggleMusicSettings(bool /*isMusicOn*/) override {}
    void ToggleSFXSettings(bool /*isOn*/) override {}
};

// Keeps the events, and drops the rest.
class MemoryAnalytics final : public player::IAnalytics {
public:
    void SetUserId(const std::string& /*userId*/) override {}
    void SetUserProperty(const std::string& /*name*/, const player::AnalyticValue& /*property*/) override {}
    void AddUserProperty(const std::string& /*name*/, const player::AnalyticValue& /*property*/) override {}
    void SetOnce(const std::string& /*name*/, const std::string& /*property*/) override {}
    void LogRevenue(const player::RevenueReport& /*revenue*/) override {}
    void SwitchToDevEnvironment() override {}

    // Goes through the other overload, so events without parameters land in the same list, in the
    // order sent, with an empty set of parameters.
    void SendEvent(const std::string& name) override { SendEvent(name, {}); }
    void SendEvent(const std::string& name, const player::AnalyticParams& params) override {
        events.emplace_back(name, params);
    }

    // Never emptied here: to reuse the object for a second game, clear this first or remember the
    // old size.
    std::vector<std::pair<std::string, player::AnalyticParams>> events;
};

// One popup at a time, with nothing in it. It stays open until it is closed from outside.
class BlankNavigation final : public navigation::INavigation {
public:
    Task<> Navigate(navigation::Route route, navigation::NavigateRequest request) override;
    [[nodiscard]] navigation::Route GetCurrentWindow() const override { return current; }
    // Only the scene can lie beneath the one popup, so the answer is the same whether or not a
    // popup is open.
    [[nodiscard]] std::string GetPreviousWindow() const override { return std::string(scene.path); }
    // With a single popup there is no doubt which one is meant, so the presenter is ignored. The
    // response is dropped as well.
    void Closed(const navigation::INavigationRoutePresenter& /*presenter*/, std::any /*response*/) override {
        ClosePopup();
    }

    void ClosePopup();

private:
    static constexpr navigation::Route scene = navigation::NavigationRoutes::GameplayScene;

    Task<std::any> NavigateForResponse(navigation::Route route, navigation::NavigateRequest request) override;

    // Starts as the scene, so GetCurrentWindow has an answer before the first Navigate.
    navigation::Route current = scene;
    CompletionSource<std::any> response;
};

} // namespace dishwave::simulation
