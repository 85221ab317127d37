// Registers with the push service, tells it who is playing, and keeps it informed of when their lives will be full.
#pragma once

#include "catalogue/interfaces/GameSettings.h"
#include "platform/device/Settings.h"
#include "platform/di/Container.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUnbiasedTime.h"
#include "player/interfaces/IUserProfile.h"
#include "services/interfaces/INotificationManager.h"

namespace dishwave::services {

class InitPushNotifications final : public IInitializable, public FlowOwner {
public:
    InitPushNotifications(INotificationManager& notifications, const player::IUserProfile& userProfile,
                          player::IInventory& inventory, const player::IUnbiasedTime& unbiasedTime,
                          const catalogue::GameSettings& gameSettings, const Settings& settings, const Clock& clock);

    void Initialize() override;

private:
    Task<> Register();
    Task<> SendLifeRechargeTag();
    // In Unix time by the device's clock; 0 when no life is missing.
    [[nodiscard]] std::int64_t WhenLivesAreFull(const VirtualCurrencyRechargeTime& recharge, int lives) const;
    Task<std::optional<UtcTime>> GetUnlimitedLivesEnd();

    INotificationManager& notifications;
    const player::IUserProfile& userProfile;
    player::IInventory& inventory;
    const player::IUnbiasedTime& unbiasedTime;
    const catalogue::GameSettings& gameSettings;
    const Settings& settings;
    const Clock& clock;
};

} // namespace dishwave::services
