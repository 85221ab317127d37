/*
 * Fills the popup with what was bought and times its opening and closing. OnCreated hides the
 * icons and brings them back after a delay, SetView spawns an icon for each entry that is not
 * coins and sends it to its point, and the presenter awaits PlayCloseAnimation before it closes
 * the popup.
 */
#include "store/success/PurchaseSuccessfulPopupView.h"

#include "catalogue/interfaces/KnownItems.h"
#include "framework/interfaces/MiscellaneousHelpers.h"
#include "framework/interfaces/TimestampHelper.h"

#include <algorithm>

namespace dishwave::store {
namespace {

constexpr Seconds openFlyRewardsTime = 750ms;
constexpr Seconds closeFlyRewardsTime = 333ms;
// The whole of the closing, with closeFlyRewardsTime as a part of it, so it must stay the longer
// of the two.
constexpr Seconds closeAnimationDuration = 585ms;
constexpr Seconds flightTime = 0.6s;
constexpr float onlyCoinsRewardPositionY = -575;

} // namespace

void PurchaseRewardItemView::SetUpView(const PicturedItem& reward) {
    // A timed item shows its duration and the infinity image in place of a count; the two labels
    // are never active together.
    const bool isUnlimited = catalogue::IsTimedItem(reward.item.itemId);
    itemImage.SetSprite(reward.sprite);
    infinityImage.SetActive(isUnlimited);
    timeText.SetActive(isUnlimited);
    amountText.SetActive(!isUnlimited);
    if (isUnlimited) {
        timeText.SetText(TimestampHelper::ToHoursOrMinutes(catalogue::DurationOf(reward.item)));
    } else {
        amountText.SetText(std::to_string(reward.item.amount));
    }
}

void PurchaseSuccessfulPopupView::OnCreated() {
    Forward(continueButton.Clicked(), OnOkButtonClicked);
    ShowIcons(false);
    Animate().Wait(openFlyRewardsTime).Call([this] { ShowIcons(true); });
}

void PurchaseSuccessfulPopupView::ShowIcons(bool areShown) const {
    for (const Transform& icon : icons) {
        icon.SetActive(areShown);
    }
}

void PurchaseSuccessfulPopupView::SetView(const std::vector<PicturedItem>& entries) {
    const auto isCoins = [](const PicturedItem& entry) { return entry.item.itemId == catalogue::KnownItems::Coin; };
    // Coins get no icon, so they must not influence the layout: three entries, one of them coins,
    // ask for the points of two.
    const auto iconCount = std::ssize(entries) - std::ranges::count_if(entries, isCoins);
    const std::vector<Transform>& points = PointsFor(rewardPositions, iconCount);

    // Counts icons, not entries, so coins leave no gap. Icons beyond the last point share it: with
    // four points, the fifth icon goes to index 3 as well. An icon with no points at all makes
    // at() throw.
    std::size_t placed = 0;
    for (const PicturedItem& entry : entries) {
        if (isCoins(entry)) {
            coinsText.SetText(MiscellaneousHelpers::FormatWholeNumber(entry.item.amount));
            continue;
        }
        const auto icon = itemPrefab.Instantiate<PurchaseRewardItemView>(rewardItemContainer);
        icon->SetUpView(entry);
        // Local, since the popup is still springing in; the points share the container's centre.
        Animate().MoveLocal(icon, points.at(std::min(placed++, points.size() - 1)).LocalPosition(), flightTime);
    }
    if (iconCount == 0) {
        // With coins alone the icons' place stays empty, so the elements change their height and
        // keep their x.
        rewardElements.SetLocalPosition({rewardElements.LocalPosition().x, onlyCoinsRewardPositionY});
    }
}

Task<> PurchaseSuccessfulPopupView::PlayCloseAnimation() {
    animator.SetTrigger("Close");
    // The icons vanish 333 ms into the animation, and the remaining 252 ms are waited out, so that
    // the caller does not close the popup halfway.
    co_await Delay(closeFlyRewardsTime);
    ShowIcons(false);
    co_await Delay(closeAnimationDuration - closeFlyRewardsTime);
}

} // namespace dishwave::store
