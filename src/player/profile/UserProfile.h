// Holds the profile records. They are read from the backend once; after that every write goes to the disk at once,
// and a loop uploads what has changed. Nothing is saved on quit, because nothing is left to save.
#pragma once

#include "catalogue/interfaces/Worlds.h"
#include "platform/backend/BackendClient.h"
#include "player/interfaces/IUserProfile.h"
#include "player/profile/PendingRecords.h"

namespace dishwave::player {

class DebugMode;
class IAnalytics;
class IAppsFlyerAnalytics;
class PlayFabAuthModule;

class UserProfile final : public IUserProfile, public FlowOwner {
public:
    UserProfile(PlayFabAuthModule& auth, DebugMode& debugMode, const catalogue::WorldCollection& worlds,
                IAnalytics& analytics, IAppsFlyerAnalytics& appsFlyerAnalytics, BackendClient& backend,
                PendingRecords& pending, const Folders& folders);

    [[nodiscard]] Event<BackendErrorCode>& OnAuthFailed() override;
    Task<> Initialize() override;
    [[nodiscard]] bool Inited() const override { return isInited; }
    [[nodiscard]] std::string UserId() const override;
    [[nodiscard]] bool IsTestUser() const override { return isTestUser; }

    [[nodiscard]] GenericData GetGenericData() const override { return Get<GenericData>(); }
    [[nodiscard]] CachedRewards GetCachedRewards() const override { return Get<CachedRewards>(); }
    [[nodiscard]] WorldProgression GetWorldProgression() const override { return Get<WorldProgression>(); }
    [[nodiscard]] SettingsData GetSettingsData() const override { return Get<SettingsData>(); }
    [[nodiscard]] TutorialProgress GetTutorialProgress() const override { return Get<TutorialProgress>(); }
    [[nodiscard]] NotificationData GetNotificationData() const override { return Get<NotificationData>(); }

    void SetGenericData(const GenericData& record) override { Set(record); }
    void SetCachedRewards(const CachedRewards& record) override { Set(record); }
    void SetWorldProgression(const WorldProgression& record) override { Set(record); }
    void SetSettingsData(const SettingsData& record) override { Set(record); }
    void SetTutorialProgress(const TutorialProgress& record) override { Set(record); }
    void SetNotificationData(const NotificationData& record) override { Set(record); }

    void RequireInited() const;
    // Writes several records, given as texts.
    void SetAll(const RecordTexts& texts);

private:
    template <class Record>
    [[nodiscard]] const Record& Get() const {
        RequireInited();
        return std::get<Record>(records);
    }

    template <class Record>
    void Set(const Record& record) {
        SetAll({{NameOf(record), ToText(record)}});
    }

    Task<> Load();
    Task<RecordTexts> Download();
    Task<> UploadCachedData();
    Task<> StartUpdatesLoop();
    void UpdateUserTesterState();

    PlayFabAuthModule& auth;
    DebugMode& debugMode;
    const catalogue::WorldCollection& worlds;
    IAnalytics& analytics;
    IAppsFlyerAnalytics& appsFlyerAnalytics;
    BackendClient& backend;
    PendingRecords& pending;
    const Folders& folders;
    AllRecords records;
    std::optional<Task<>> load;
    // What the backend asked the next upload to wait, after one that it turned away.
    Seconds askedPause{};
    bool isInited = false;
    bool isTestUser = false;
};

} // namespace dishwave::player
