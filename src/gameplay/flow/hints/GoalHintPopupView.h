// The row of hints over the board. When the level starts, each hint flies to the widget that will track it.
#pragma once

#include "gameplay/flow/hints/GoalHintView.h"
#include "navigation/interfaces/PopupView.h"

namespace dishwave::gameplay {

class FailScaleLimitView;
class TopPanelView;

class GoalHintPopupView final : public navigation::PopupView {
public:
    // Once for each hint, as it arrives.
    Event<HintType> OnFlyGoalAnimToDestination;

    // Tells the hints where to fly, and lays a card back over the top card, so that nobody gets a head start.
    void Inject(ViewRef<TopPanelView> topPanel, ViewRef<FailScaleLimitView> failScale, const Transform& topCard);

    ViewRef<GoalHintView> AddHint(const Template& hint);
    // Ends when the hints have arrived and the popup is out of sight.
    Task<> PlayCloseAnimation();

private:
    Tween FlyHints();
    [[nodiscard]] Transform DestinationOf(HintType type) const;

    Transform goalHints = Field("goalHints");
    Transform cardShirt = Field("cardShirt");
    Animator animator = Field("animator");

    std::vector<ViewRef<GoalHintView>> goalHintsViews;
    ViewRef<TopPanelView> topPanelView;
    ViewRef<FailScaleLimitView> failScaleLimitView;
};

} // namespace dishwave::gameplay
