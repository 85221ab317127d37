/*
 * Turns changes in an order's line into text and animator triggers, by comparing each new entity
 * with the one it showed last.
 */
#include "gameplay/board/recipes/RecipeIngredientPanelView.h"

namespace dishwave::gameplay {

void RecipeIngredientPanelView::SetViewEntity(const RecipeIngredientViewEntity& entity) {
    if (entity == viewEntity) {
        return;
    }
    amountText.SetText(entity.amount > 1 ? std::to_string(entity.amount) : "");
    icon.SetSprite(entity.sprite);
    if (entity.isWildUsed) {
        wildMark.SetTrigger("Show");
    }
    animator.SetBool("Block", entity.blocked && !entity.isAntiBlockerEnabled);
    animator.SetBool("Complete", entity.amount == 0);
    // Going from 3 to 2 plays the fill. After `Clear` the old amount is 0, so a new order's 3 does
    // not.
    if (entity.amount < viewEntity.amount) {
        animator.SetTrigger("Fill");
    }
    viewEntity = entity;
}

void RecipeIngredientPanelView::Clear() {
    viewEntity = {};
    wildMark.SetTrigger("Hide");
}

} // namespace dishwave::gameplay
