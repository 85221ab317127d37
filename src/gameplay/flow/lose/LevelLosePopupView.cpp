/*
 * Shows the offer to play on and, on the first tap on close, turns the same popup into a warning
 * of what will be lost. The state in closing moves from Asks through IsAsking to Confirms and
 * never back, and only a tap in the last state raises OnClose. While the offer is shown after too
 * many mistakes, the fail scale is on loan from the stage; both paying and the warning give it
 * back.
 */
#include "gameplay/flow/lose/LevelLosePopupView.h"

#include "framework/interfaces/MiscellaneousHelpers.h"
#include "framework/interfaces/TaskHelpers.h"
#include "platform/scene/Stage.h"
#include "platform/tasks/Waits.h"

namespace dishwave::gameplay {

using MiscellaneousHelpers::FormatWholeNumber;

void LevelLosePopupView::OnCreated() {
    Listen(submitButton.Clicked(), [this] { SubmitPopup(); });
    Listen(closeButton.Clicked(), [this] { OnCloseClicked(); });
}

void LevelLosePopupView::OnCloseClicked() {
    switch (closing) {
    case Closing::Asks:
        AskConfirmation();
        break;
    case Closing::IsAsking:
        break;
    case Closing::Confirms:
        OnClose();
        break;
    }
}

void LevelLosePopupView::SetViewEntity(const LevelLoseViewEntity& entity) {
    textTitle.SetText("CONTINUE?");
    highlightImage.SetActive(false);
    titleResultDescription.SetText("Uncompleted level goals:");
    for (const auto& condition : conditions) {
        condition->InitFor(entity.goalProgress.at(condition->goalType),
                           FindGoal(entity.level->goals, condition->goalType));
    }
    SetHighlightedLimits(entity);
    SetRestrictionsLevel(entity.extras);
    submitButtonCoinsLabel.SetText(R"(Play on <sprite name="coin-green-stroke">  )" +
                                   FormatWholeNumber(entity.prolongCost));
    // Kept because the rewards are drawn only if the warning opens, when the entity is no longer
    // at hand.
    collectedRewards = entity.collectedRewards;
}

void LevelLosePopupView::SetCoinsCount(int coinsCount) {
    coinsLabel.SetText(FormatWholeNumber(coinsCount));
}

void LevelLosePopupView::SetHighlightedLimits(const LevelLoseViewEntity& entity) {
    for (const auto& limit : limits) {
        limit->InitFor(FindLimit(entity.level->limits, limit->limitType));
    }
    timer.SetActive(entity.isOutOfTime);
    if (entity.isOutOfMistakes) {
        BorrowFailScale();
    }
}

void LevelLosePopupView::SetRestrictionsLevel(const ContinueExtras& extras) {
    // The flag says whether the extra is offered and the 0 merely fills the gap: 30 seconds arrive
    // as true and 30, no value as false and 0.
    wildLimitFailure->InitFor(extras.wildCards.has_value(), extras.wildCards.value_or(0));
    timeLimitFailure->InitFor(extras.seconds.has_value(), extras.seconds.value_or(0));
    coverLimitFailure->InitFor(extras.recipes.has_value(), extras.recipes.value_or(0));
    undoLimitFailure->InitFor(extras.isUndo);
}

void LevelLosePopupView::SubmitPopup() {
    // The scale goes back before the request is raised, so it is in its place again when the level
    // continues.
    GiveBackFailScale();
    OnProlongRequest();
}

void LevelLosePopupView::AskConfirmation() {
    // Leaving Asks here means that this method runs once, so the rewards below are not added a
    // second time.
    closing = Closing::IsAsking;
    TaskHelpers::Run(AwaitAnswer());
    OnConfirmationOpened();
    GiveBackFailScale();
    textTitle.SetText("ARE YOU SURE?");
    highlightImage.SetActive(true);
    titleResultDescription.SetText("You will lose:");
    for (const auto& limit : limits) {
        limit->InitFor(false);
    }
    for (const auto& condition : conditions) {
        condition->InitFor(false);
    }
    timer.SetActive(false);

    rewardsAnimator.SetBool("change", true);
    for (const ShownReward& reward : collectedRewards) {
        rewardPrefab.Instantiate<RewardView>(rewardsTransform)->Init(reward, true);
    }
}

Task<> LevelLosePopupView::AwaitAnswer() {
    co_await NextFrame();
    closing = Closing::Confirms;
}

void LevelLosePopupView::BorrowFailScale() {
    // The stage may have no fail scale; the slot then stays as it was and there is nothing to give
    // back.
    failScaleLimitView = GetStage().FindView<FailScaleLimitView>();
    if (failScaleLimitView) {
        failScaleSlot.SetActive(true);
        loans.Borrow(failScaleLimitView, failScaleSlot);
        // The popup has only begun to spring in, and the scale is to grow with it.
        failScaleLimitView.SetScale(1);
        failScaleLimitView.SetLocalPosition({});
        failScaleLimitView->SetBackgroundImageState(false);
    }
}

void LevelLosePopupView::GiveBackFailScale() {
    // The exchange empties the member as it reads it, which makes a repeated call harmless: a
    // player who opens the warning and then pays comes here twice, and the second call does
    // nothing.
    if (const auto borrowed = std::exchange(failScaleLimitView, {})) {
        loans.GiveBack(borrowed);
        borrowed->SetBackgroundImageState(true);
        failScaleSlot.SetActive(false);
    }
}

} // namespace dishwave::gameplay
