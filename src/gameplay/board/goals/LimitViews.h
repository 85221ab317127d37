// The two small limits in the top panel. Each shows only in a level that has it, and gets its icon when the level's
// hint has landed.
#pragma once

#include "gameplay/rules/goals/LimitDataEntities.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class LimitViewBase : public View {
public:
    void CompleteFlyStartAnim() const { icon.SetActive(true); }

private:
    void OnCreated() override { icon.SetActive(false); }

    Transform icon = Field("icon");
};

// No order may run out of time.
class LimitNoFailView final : public LimitViewBase {
public:
    void SetViewEntity(const LimitNoFailDataEntity* limit) const { ViewObject().SetActive(limit != nullptr); }
};

// How many orders are left. The figure is red where the offer's entries would top the limit up.
class LimitRecipesView final : public LimitViewBase {
public:
    void SetViewEntity(const LimitRecipesDataEntity* limit, const ProlongationLimits& limitsDto) const;

private:
    Label amountLabel = Field("amountLabel");
    Color colorRedZone = Field("colorRedZone");
    Color colorNormalZone = Field("colorNormalZone");
};

} // namespace dishwave::gameplay
