// One goal or limit, as it is announced before a level. Its template says which.
#pragma once

#include "gameplay/board/goals/HintType.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class GoalHintView final : public View {
public:
    const Label amount = Field("amount");
    const HintType goalType = Field("goalType");
};

} // namespace dishwave::gameplay
