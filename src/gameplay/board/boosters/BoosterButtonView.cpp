/*
 * Draws a booster's state and guards it against a second use while the first is running.
 * SetViewEntity keeps a handle to the booster's data and picks the panels from it. A tap on an
 * unlocked button sets isUse and raises OnClick; the button rests until Release clears the flag
 * after the wild or rocket animation, or, for undo, until the next SetViewEntity.
 */
#include "gameplay/board/boosters/BoosterButtonView.h"

#include "catalogue/interfaces/KnownItems.h"
#include "framework/interfaces/Countdown.h"
#include "framework/interfaces/TaskHelpers.h"
#include "framework/interfaces/TimestampHelper.h"
#include "gameplay/board/Flight.h"

namespace dishwave::gameplay {
namespace {

constexpr auto ownTemplate = "Scenes/Parts/BoosterButton";
// The key of the icon pool. Adding, taking and returning must all use it, or the pool is not
// found.
constexpr auto iconGroup = "icon";
constexpr Seconds wildFlight = 500ms;
constexpr float rocketSpent = 0.9F;

} // namespace

void BoosterButtonView::OnCreated() {
    // Made when it first flies, since only the wild booster's ever does, and the board's first frame has enough to
    // make.
    pools.AddToPool(flyingIcon, ViewObject(), 0, iconGroup);
    Listen(button.Clicked(), [this] { OnClickButtonBooster(); });
}

void BoosterButtonView::SetViewEntity(const BoosterConfigViewEntity& entity) {
    viewEntity = entity;
    InLevelBoosterConfigDataEntity& data = *viewEntity.data;
    // Undo has no animation to end its use; the board is drawn again instead.
    if (data.booster->id == catalogue::KnownItems::BoosterUndo) {
        data.isUse = false;
        mainAnimator.SetBool("UndoActive", data.interactable);
    }
    RefreshButtonState();

    ViewObject().SetText("picture", data.booster->sprite);
    mainAnimator.SetBool("IsUnlock", data.isUnlocked);
    amountText.SetText(std::to_string(data.count));
    priceText.SetText(std::to_string(data.currentPrice));
    lockedByLevelText.SetText("Level " + std::to_string(data.booster->unlockLevel));

    // Restarted even when no period is active, so that a countdown for earlier data can't go on
    // writing the label or change the panels when it ends.
    const CancellationToken period = shownPeriod.Restart();
    const bool isPeriodActive = data.IsUnlimitedPeriodActive() && !data.isTutorialUnlimited;
    ShowPanels(isPeriodActive);
    if (isPeriodActive) {
        TaskHelpers::Run(CountPeriodDown(*data.unlimUsageTimer, period));
    }
}

// Shows just one of the four main panels. A locked booster shows its lock whatever else holds; an
// unlocked one shows the unlimited panel if it is free, otherwise the amount for a count of 3 and
// the price for a count of 0.
void BoosterButtonView::ShowPanels(bool isPeriodActive) const {
    const InLevelBoosterConfigDataEntity& data = *viewEntity.data;
    const bool isFree = isPeriodActive || data.isTutorialUnlimited;
    lockedByLevelPanel.SetActive(!data.isUnlocked);
    amountPanel.SetActive(data.isUnlocked && !isFree && data.count > 0);
    pricePanel.SetActive(data.isUnlocked && !isFree && data.count <= 0);
    unlimitedTimePanel.SetActive(data.isUnlocked && isFree);
    unlimitedTimeTextBg.SetActive(isPeriodActive);
}

Task<> BoosterButtonView::CountPeriodDown(Seconds length, CancellationToken period) {
    // The end is fixed once and the rest is measured against the clock, so slow frames add no
    // drift. Rounding up shows 0.2 seconds as 1, and zero only when the time is over.
    const auto timeLeft = [this, endTime = clock.UtcNow() + length] {
        return std::chrono::ceil<std::chrono::seconds>(endTime - clock.UtcNow());
    };
    co_await CountDown(unlimitedTimeText, timeLeft, TimestampHelper::ToHoursAndMinutes, period);
    ShowPanels(false);
}

// A locked button takes taps, so that it can shake its lock.
void BoosterButtonView::RefreshButtonState() const {
    const InLevelBoosterConfigDataEntity& data = *viewEntity.data;
    ViewObject().SetInteractable(!data.isUse && (!data.isUnlocked || data.interactable));
}

void BoosterButtonView::OnClickButtonBooster() {
    // A tap may come before the first SetViewEntity, when there is no data yet.
    if (!viewEntity.data) {
        return;
    }
    if (!viewEntity.data->isUnlocked) {
        tapLockAnimator.SetTrigger("TapLock");
        return;
    }
    // Set before OnClick is raised: a listener may redraw or release the button at once, and
    // setting the flag afterwards would undo that and leave the button resting.
    viewEntity.data->isUse = true;
    RefreshButtonState();
    OnClick();
}

void BoosterButtonView::Release() const {
    if (viewEntity.data) {
        viewEntity.data->isUse = false;
        RefreshButtonState();
    }
}

void BoosterButtonView::AnimateWildBooster(const Transform& ingredientTransform) {
    // Without a target there is no flight whose end could release the button, so it is released
    // here.
    if (!ingredientTransform) {
        Release();
        return;
    }
    const Transform icon = pools.TryGetFromPool(iconGroup, iconAnimator.Position());
    Animate().Move(icon, ingredientTransform.Position(), wildFlight).Ease(Easing::OutCubic).Call([this, icon] {
        pools.BackToPool(icon, iconGroup);
        Release();
    });
}

void BoosterButtonView::AnimateMaxLoyaltyBooster(const Transform& target) {
    Flight::Launch(GetStage(), rocket, iconAnimator, target);
    iconAnimator.SetTrigger("flyrocket");
    // The release follows the icon's own animation, not the rocket's arrival at the target.
    TaskHelpers::Run(ReleaseAfterRocket());
}

Task<> BoosterButtonView::ReleaseAfterRocket() {
    co_await iconAnimator.WaitFor(rocketSpent);
    Release();
}

ViewRef<BoosterButtonView> BoosterButtonView::CopyInto(const Transform& container) const {
    // The twin gets its own data, so the flags set here, and isUse after a tap on it, leave this
    // button's data as it was. Needs a SetViewEntity call on this button beforehand, as the data
    // is read without a test.
    const auto data = std::make_shared<InLevelBoosterConfigDataEntity>(*viewEntity.data);
    data->isUnlocked = true;
    data->interactable = true;
    data->isUse = false;

    const auto copy = GetStage().LoadTemplate(ownTemplate).Instantiate<BoosterButtonView>(container);
    // Comes after the flags are set, since the panels and the button state are drawn from them.
    copy->SetViewEntity({data});
    copy.SetName("boosterCopy");
    copy.SetFlag("invitesTap", true);
    copy.SetPosition(ViewObject().Position());
    return copy;
}

} // namespace dishwave::gameplay
