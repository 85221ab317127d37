// One line of an order: an ingredient, and how many cards of it are still needed.
#pragma once

#include "gameplay/board/recipes/RecipeViewEntity.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class RecipeIngredientPanelView final : public View {
public:
    void SetViewEntity(const RecipeIngredientViewEntity& entity);
    // Forgets the order before, so that nothing of it plays on over the next.
    void Clear();

    [[nodiscard]] const RecipeIngredientViewEntity& ViewEntity() const { return viewEntity; }

private:
    RecipeIngredientViewEntity viewEntity;

    Label amountText = Field("amountText");
    Image icon = Field("icon");
    Animator animator = Field("animator");
    Animator wildMark = Field("wildMark");
};

} // namespace dishwave::gameplay
