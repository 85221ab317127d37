// The player's progress and settings. A write holds for every later read, is on disk before it returns, and reaches
// the backend within seconds, or at the next start. Reading or writing a record before Inited throws.
//
// A change that belongs together with one to the inventory goes through IInventory::MakeDeal instead.
#pragma once

#include "platform/backend/BackendResult.h"
#include "platform/tasks/Task.h"
#include "player/interfaces/ProfileRecords.h"

namespace dishwave::player {

class IUserProfile {
public:
    virtual ~IUserProfile() = default;

    // Raised for every failed attempt to log in.
    [[nodiscard]] virtual Event<BackendErrorCode>& OnAuthFailed() = 0;

    // Waits for consent, logs in and loads the records, trying for as long as it takes.
    virtual Task<> Initialize() = 0;
    [[nodiscard]] virtual bool Inited() const = 0;

    // Empty before the login.
    [[nodiscard]] virtual std::string UserId() const = 0;
    [[nodiscard]] virtual bool IsTestUser() const = 0;

    [[nodiscard]] virtual GenericData GetGenericData() const = 0;
    [[nodiscard]] virtual CachedRewards GetCachedRewards() const = 0;
    [[nodiscard]] virtual WorldProgression GetWorldProgression() const = 0;
    [[nodiscard]] virtual SettingsData GetSettingsData() const = 0;
    [[nodiscard]] virtual TutorialProgress GetTutorialProgress() const = 0;
    [[nodiscard]] virtual NotificationData GetNotificationData() const = 0;

    virtual void SetGenericData(const GenericData& record) = 0;
    virtual void SetCachedRewards(const CachedRewards& record) = 0;
    virtual void SetWorldProgression(const WorldProgression& record) = 0;
    virtual void SetSettingsData(const SettingsData& record) = 0;
    virtual void SetTutorialProgress(const TutorialProgress& record) = 0;
    virtual void SetNotificationData(const NotificationData& record) = 0;
};

} // namespace dishwave::player
