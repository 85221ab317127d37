/*
 * Turns the inventory's counts and moments into what a lives display needs, and runs its label.
 * Both readers pass their moment through UnlessDue, so one that is past or about to come turns
 * into an empty value, and LivesTimer::Show writes "Full" for an empty value.
 */
#include "lobby/lives/Lives.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::lobby {

namespace {

// A moment any nearer counts as come: the inventory is about to reload for it.
constexpr Seconds shortestCountdown = 1s;

// At 12:00:00 a moment of 12:00:30 is returned, while 12:00:01 or a past one gives an empty value,
// since the gap must exceed one second.
std::optional<UtcTime> UnlessDue(UtcTime moment, const player::IUnbiasedTime& unbiasedTime) {
    return moment - unbiasedTime.Now() > shortestCountdown ? std::optional(moment) : std::nullopt;
}

} // namespace

// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): services outlive every flow.
Task<LivesState> ReadLives(player::IInventory& inventory, const player::IUnbiasedTime& unbiasedTime) {
    const int lives = co_await inventory.GetCount(catalogue::KnownItems::Life);
    const VirtualCurrencyRechargeTime recharge = co_await inventory.GetLifeRechargeTime();
    // Lives may exceed the maximum: 7 of 5 would otherwise give -2 missing lives.
    if (lives >= recharge.rechargeMax) {
        co_return LivesState{.lives = lives};
    }
    co_return LivesState{.lives = lives,
                         .missingLives = recharge.rechargeMax - lives,
                         .nextLifeRechargeTime = UnlessDue(recharge.rechargeTime, unbiasedTime)};
}

Task<std::optional<UtcTime>> ReadUnlimitedLivesEnd(player::IInventory& inventory,
                                                   const player::IUnbiasedTime& unbiasedTime) {
    for (const std::string_view itemId : catalogue::KnownItemsCollections::LifeUnlimited) {
        const ItemInstance item = co_await inventory.GetItemById(std::string(itemId));
        // The first item with an expiration decides, even if it is already due; later ones are not
        // looked at.
        if (item.expiration) {
            co_return UnlessDue(*item.expiration, unbiasedTime);
        }
    }
    co_return std::nullopt;
}

void LivesTimer::Show(std::optional<UtcTime> timerEnd) {
    // Restarted before the branch, so that an earlier countdown cannot write over "Full" either.
    const CancellationToken token = countdown.Restart();
    if (timerEnd) {
        TaskHelpers::Run(CountDown(label, [this, end = *timerEnd] { return end - unbiasedTime.Now(); }, format, token));
    } else {
        label.SetText("Full");
    }
}
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

} // namespace dishwave::lobby
