/*
 * Draws a booster's state onto its button and turns taps into clicks. The base listens to the
 * button and hands the entity to Show, which the derived views fill in; calling SetViewEntity
 * again with the same entity redraws it. The normal button may also run a countdown of free time,
 * while the locked one answers a tap with a hint and raises no click event.
 */
#include "gameplay/flow/boosters/BoosterButtonViews.h"

#include "framework/interfaces/Countdown.h"
#include "framework/interfaces/TaskHelpers.h"
#include "framework/interfaces/TimestampHelper.h"
#include "platform/scene/Stage.h"

namespace dishwave::gameplay {
namespace {

constexpr Seconds timeForCloseHintLabel = 4s;

} // namespace

void BoosterPreLevelButtonViewBase::OnCreated() {
    // Goes through the virtual ClickButton, so a derived view can replace what a tap does.
    Listen(selectButton.Clicked(), [this] { ClickButton(); });
}

void BoosterPreLevelButtonViewBase::SetViewEntity(PreLevelBoosterPtr entity) {
    viewEntity = std::move(entity);
    Show(*viewEntity);
}

void BoosterPreLevelButtonView::Show(const PreLevelBoosterConfigDataEntity& entity) {
    const bool isOpen = entity.isUnlocked;
    const bool isGift = entity.isTutorialUnlimited;
    selectButton.SetInteractable(isOpen);
    textOnIcon.SetText(isOpen ? "" : std::to_string(entity.booster->unlockLevel));
    activeBackground.SetActive(isOpen && (isGift || entity.isSelected));
    badgeNew.SetActive(isOpen && isGift);
    badgeRecommended.SetActive(isOpen && !isGift && entity.isRecommended);
    boosterAmountRoot.SetActive(isOpen);

    // A countdown from an earlier Show would otherwise go on writing to the label and in the end
    // hide the timer of the new one.
    countdown.Cancel();
    timerRoot.SetActive(false);
    ShowAmount(isGift);
    if (isOpen && !isGift && entity.destroyTime) {
        TaskHelpers::Run(ShowTimeUntil(*entity.destroyTime));
    }
}

void BoosterPreLevelButtonView::ShowAmount(bool isUnlimited) {
    const PreLevelBoosterConfigDataEntity& entity = *ViewEntity();
    boosterAmountInfinitiveIcon.SetActive(isUnlimited);
    boosterAmountLabel.SetActive(!isUnlimited);
    boosterAmountLabel.SetText(std::to_string(entity.count));
    boosterAmountPlusIcon.SetActive(!isUnlimited && entity.count == 0);
    boosterAmountSelected.SetActive(!isUnlimited && entity.isSelected);
}

Task<> BoosterPreLevelButtonView::ShowTimeUntil(UtcTime destroyTime) {
    timerRoot.SetActive(true);
    ShowAmount(true);
    // Worked out from the clock at each query, so the label keeps to the real end.
    const auto timeLeft = [this, destroyTime] { return Seconds(destroyTime - unbiasedTime.Now()); };
    co_await CountDown(timerLabel, timeLeft, TimestampHelper::ToUiString, countdown.Restart());
    timerRoot.SetActive(false);
    ShowAmount(false);
}

void BoosterPreLevelLockedButtonView::OnCreated() {
    BoosterPreLevelButtonViewBase::OnCreated();
    hintRoot.SetActive(false);
    Listen(GetStage().PointerPressed, [this](Vec2 point) {
        // A press on the button itself is left alone, since its click is about to show the hint.
        if (!selectButton.Contains(point)) {
            hintRoot.SetActive(false);
        }
    });
}

void BoosterPreLevelLockedButtonView::Show(const PreLevelBoosterConfigDataEntity& entity) {
    const std::string unlockLevel = std::to_string(entity.booster->unlockLevel);
    unlockLevelLabel.SetText(unlockLevel);
    hintLabel.SetText("Level " + unlockLevel);
}

void BoosterPreLevelLockedButtonView::ClickButton() {
    hintRoot.SetActive(true);
    // Without this, the timer of an earlier tap would hide the hint before its four seconds are
    // over.
    hintTimer.Kill();
    hintTimer = Animate().Wait(timeForCloseHintLabel).Call([this] { hintRoot.SetActive(false); });
}

void BoosterInventory::Show(const PreLevelBoosterConfigDataEntity& entity) {
    boosterAmountLabel.SetText(std::to_string(entity.count));
}

} // namespace dishwave::gameplay
