// The awning over the board, which holds the level's goals and limits.
#pragma once

#include "gameplay/board/goals/GoalCollectView.h"
#include "gameplay/board/goals/LimitTimeView.h"
#include "gameplay/board/goals/LimitViews.h"

namespace dishwave::gameplay {

// Looks up the panel's widgets when it is built and hands them out as constant references, which
// can't be pointed at another view later. It has no logic of its own: GoalsAndLimitsPresenter
// binds each widget to its goal or limit.
class TopPanelView final : public View {
public:
    const ViewRef<GoalCollectView> goalCollectHeartsView = Field("goalCollectHeartsView");
    const ViewRef<GoalCollectView> goalCollectMoneyView = Field("goalCollectMoneyView");
    const ViewRef<GoalCollectView> goalCollectRecipesView = Field("goalCollectRecipesView");
    const ViewRef<LimitRecipesView> limitRecipesView = Field("limitRecipesView");
    const ViewRef<LimitTimeView> limitTimeView = Field("limitTimeView");
    const ViewRef<LimitNoFailView> limitNoFailView = Field("limitNoFailView");
};

} // namespace dishwave::gameplay
