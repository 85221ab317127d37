/*
 * Shows how many orders are left, never less than zero, and colours the figure by the offer's
 * entry.
 */
#include "gameplay/board/goals/LimitViews.h"

namespace dishwave::gameplay {

void LimitRecipesView::SetViewEntity(const LimitRecipesDataEntity* limit, const ProlongationLimits& limitsDto) const {
    ViewObject().SetActive(limit != nullptr);
    if (limit == nullptr) {
        return;
    }
    const int recipesLeft = std::max(0, limit->limitAmount - limit->currentAmount);
    const auto* entry = FindEntry(limitsDto, catalogue::LimitType::RecipesLimit);
    amountLabel.SetText(std::to_string(recipesLeft));
    // The entry's own value already counts as short: with a kapa of 3, 4 left is normal and 3 is
    // red.
    amountLabel.SetColor(entry != nullptr && recipesLeft > entry->kapa ? colorNormalZone : colorRedZone);
}

} // namespace dishwave::gameplay
