/*
 * Starts the push service at once, then waits in the background for the profile, since the user id
 * can be sent only when that is ready. From then on an inventory update makes it read the lives
 * again and send one number as a tag. That number joins the time at which the lives are full with
 * a mark for unlimited lives that end early.
 */
#include "services/push/InitPushNotifications.h"

#include "framework/interfaces/TaskHelpers.h"
#include "framework/interfaces/TimestampHelper.h"
#include "platform/tasks/Waits.h"

namespace dishwave::services {

namespace KnownItems = catalogue::KnownItems;

namespace {

constexpr auto lifeRechargeTag = "life_recharge_time";
// Some ten years, by which the service can tell a player whose unlimited lives end before the next life comes.
constexpr std::int64_t unlimitedLivesMark = 328'500'000;

} // namespace

InitPushNotifications::InitPushNotifications(INotificationManager& notifications,
                                             const player::IUserProfile& userProfile, player::IInventory& inventory,
                                             const player::IUnbiasedTime& unbiasedTime,
                                             const catalogue::GameSettings& gameSettings, const Settings& settings,
                                             const Clock& clock)
    : notifications(notifications), userProfile(userProfile), inventory(inventory), unbiasedTime(unbiasedTime),
      gameSettings(gameSettings), settings(settings), clock(clock) {}

void InitPushNotifications::Initialize() {
    notifications.InitializeNotifications(settings.pushAppId);
    TaskHelpers::Run(Register());
}

Task<> InitPushNotifications::Register() {
    co_await WaitUntil([this] { return userProfile.Inited(); });
    co_await notifications.SetUserId(userProfile.UserId());
    // Subscribed only after the id has been sent, so that the tags follow it.
    Listen(inventory.InventoryUpdated, [this] { TaskHelpers::Run(SendLifeRechargeTag()); });
}

Task<> InitPushNotifications::SendLifeRechargeTag() {
    const VirtualCurrencyRechargeTime recharge = co_await inventory.GetLifeRechargeTime();
    const int lives = co_await inventory.GetCount(KnownItems::Life);
    const std::optional<UtcTime> unlimitedEnd = co_await GetUnlimitedLivesEnd();

    // Without an end date there is no mark. With one, the mark is added only if the unlimited
    // lives end strictly before the next life arrives.
    const bool isMarked = unlimitedEnd && *unlimitedEnd < recharge.rechargeTime;
    co_await notifications.SendTag(lifeRechargeTag,
                                   WhenLivesAreFull(recharge, lives) + (isMarked ? unlimitedLivesMark : 0));
}

std::int64_t InitPushNotifications::WhenLivesAreFull(const VirtualCurrencyRechargeTime& recharge, int lives) const {
    // With a maximum of 5 and 3 lives, 2 are missing. If the next comes in 600 seconds and a life
    // takes 1800, the result is now + 600 + 1800, because the wait for the first missing life is
    // already partly over.
    const std::int64_t missing = std::int64_t{recharge.rechargeMax} - lives;
    if (missing < 1) {
        return 0;
    }
    // The wait is measured against the unbiased time and then added to the device's clock, so a
    // device clock that runs wrong shifts the result but does not change the length of the wait.
    const auto untilNext = std::chrono::duration_cast<std::chrono::seconds>(recharge.rechargeTime - unbiasedTime.Now());
    return TimestampHelper::ToUnixTimestamp(clock.UtcNow()) + untilNext.count() +
           gameSettings.oneLifeRechargeTime * (missing - 1);
}

Task<std::optional<UtcTime>> InitPushNotifications::GetUnlimitedLivesEnd() {
    const auto end = co_await inventory.GetUnlimitedItemExpirationDate(KnownItems::LifeUnlimited);
    // The second item is asked about only when the first has no date; the two dates are not
    // compared.
    co_return end ? end : co_await inventory.GetUnlimitedItemExpirationDate(KnownItems::LifeUnlimited1H);
}

} // namespace dishwave::services
