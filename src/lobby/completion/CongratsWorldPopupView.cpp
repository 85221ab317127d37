/*
 * Runs the reward popup as a chain of animator states and tweens. InstantiateRewards makes the
 * hidden items and triggers the opening; entering the fly-in state sends them to their places and
 * unlocks the button; a press closes the popup, fades the items and raises OnContinue. The items
 * are shared through cashedItems, so they must exist before the fly-in state is entered.
 */
#include "lobby/completion/CongratsWorldPopupView.h"

#include "catalogue/interfaces/KnownItems.h"

#include <algorithm>

namespace dishwave::lobby {

namespace {

// Must match the state's name in the animator, or FlyRewards never runs and the button stays
// locked.
constexpr auto flyInState = "RewardsFly";
constexpr Seconds rewardFlight = 0.4s;
constexpr Seconds pauseBeforeFading = 200ms;
constexpr Seconds rewardFade = 0.2s;

} // namespace

void WorldRewardItem::SetViewEntity(const WorldReward& reward) const {
    rewardImage.SetSprite(reward.icon);
    rewardAmount.SetText(catalogue::AmountText(reward.item));
    infinitySymbol.SetActive(catalogue::IsTimedItem(reward.item.itemId));
}

void CongratsWorldPopupView::OnCreated() {
    continueButton.SetInteractable(false);
    Listen(continueButton.Clicked(), [this] { OnPressContinue(); });
    Listen(animator.StateEntered(), [this](const std::string& state) {
        if (state == flyInState) {
            FlyRewards();
        }
    });
}

void CongratsWorldPopupView::InstantiateRewards(const std::vector<WorldReward>& rewards) {
    for (const WorldReward& reward : rewards) {
        const auto item = cashedItems.emplace_back(rewardPrefab.Instantiate<WorldRewardItem>(containerRewards));
        item->SetViewEntity(reward);
        item.SetActive(false);
    }
    animator.SetTrigger("Open");
    OpeningStart();
}

void CongratsWorldPopupView::FlyRewards() {
    continueButton.SetInteractable(true);
    const std::vector<Transform>& points = PointsFor(rewardPositions, std::ssize(cashedItems));

    for (std::size_t index = 0; index < cashedItems.size(); ++index) {
        const Transform& item = cashedItems[index];
        // Items beyond the last point share it: five items on three points take places 0, 1, 2, 2
        // and 2.
        const Vec2 place = points[std::min(index, points.size() - 1)].Position();
        item.SetActive(true);
        item.SetScale(0);
        Animate().Move(item, place, rewardFlight).Ease(Easing::OutBack).Join().Scale(item, 1, rewardFlight);
    }
}

void CongratsWorldPopupView::OnPressContinue() {
    // Locked at once, so that a second press cannot start another fade and raise OnContinue twice.
    continueButton.SetInteractable(false);
    animator.SetTrigger("Close");
    Tween leaving = Animate().Wait(pauseBeforeFading);
    for (const Transform& item : cashedItems) {
        leaving.Fade(item, 0, rewardFade);
    }
    leaving.Call([this] { OnContinue(); });
}

} // namespace dishwave::lobby
