/*
 * Keeps the hints as they are added and, on closing, flies them to the widgets of the top panel or
 * to the fail scale, shrinking them to half size on the way. Inject supplies those destinations,
 * so it has to come before PlayCloseAnimation; without a top panel the popup closes with its own
 * animation alone.
 */
#include "gameplay/flow/hints/GoalHintPopupView.h"

#include "gameplay/board/goals/FailScaleLimitView.h"
#include "gameplay/board/goals/TopPanelView.h"

namespace dishwave::gameplay {
namespace {

constexpr Seconds flightDuration = 0.5s;
constexpr float arrivalScale = 0.5F;

} // namespace

void GoalHintPopupView::Inject(ViewRef<TopPanelView> topPanel, ViewRef<FailScaleLimitView> failScale,
                               const Transform& topCard) {
    topPanelView = std::move(topPanel);
    failScaleLimitView = std::move(failScale);
    // With no top card to cover, the card shirt is left as it is.
    if (topCard) {
        cardShirt.SetPosition(topCard.Position());
        cardShirt.SetActive(true);
    }
}

ViewRef<GoalHintView> GoalHintPopupView::AddHint(const Template& hint) {
    return goalHintsViews.emplace_back(hint.Instantiate(goalHints));
}

Task<> GoalHintPopupView::PlayCloseAnimation() {
    // The level's clock is running, so the board gets every touch from now on.
    ViewObject().SetInteractable(false);
    animator.SetTrigger("close");
    // The trigger is set before the flight is awaited, so the animation and the flight overlap
    // instead of following one another.
    if (topPanelView) {
        co_await FlyHints().Finished();
    }
    co_await animator.WaitFor();
}

Tween GoalHintPopupView::FlyHints() {
    Tween flights = Animate();
    for (const ViewRef<GoalHintView>& hint : goalHintsViews) {
        hint->amount.SetActive(false);
        hint.SetParent(ViewObject());
        // Each flight is placed at the start of the sequence, so three hints take 0.5 s together
        // and not 1.5 s.
        flights.At(0s).Move(hint, DestinationOf(hint->goalType).Position(), flightDuration).Ease(Easing::InOutQuad);
        flights.Join().Scale(hint, arrivalScale, flightDuration);
    }
    // Runs after the flights, so listeners hear of an arrival when the hint is at its widget, just
    // before it disappears.
    return flights.Call([this] {
        for (const ViewRef<GoalHintView>& hint : goalHintsViews) {
            OnFlyGoalAnimToDestination(hint->goalType);
            hint.SetActive(false);
        }
    });
}

// Reads topPanelView unchecked, which holds because FlyHints is started only when there is one.
// TimeLimit has no case of its own and takes the default, as would a hint type added later.
Transform GoalHintPopupView::DestinationOf(HintType type) const {
    switch (type) {
    case HintType::MoneyGoal:
        return topPanelView->goalCollectMoneyView->Icon();
    case HintType::HeartsGoal:
        return topPanelView->goalCollectHeartsView->Icon();
    case HintType::RecipesGoal:
        return topPanelView->goalCollectRecipesView->Icon();
    case HintType::RecipesLimit:
        return topPanelView->limitRecipesView;
    case HintType::NoFailedChoosesLimit:
        return topPanelView->limitNoFailView;
    case HintType::FailsLimit:
        return failScaleLimitView;
    default:
        return topPanelView->limitTimeView;
    }
}

} // namespace dishwave::gameplay
