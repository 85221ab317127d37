// The practice dish: add an ingredient, discard a wrong one, add the last. A swipe the other way only puts the card
// back, so nothing can go wrong.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "gameplay/board/deck/IngredientsDeckView.h"
#include "gameplay/board/recipes/RecipePanelView.h"
#include "navigation/interfaces/PopupView.h"

namespace dishwave::gameplay {

struct SwipeCardTutorialViewEntity {
    RecipeViewEntity recipeViewEntity;
    // Needed, wrong, needed, and one that is never played.
    IngredientDeckViewEntity ingredientDeckViewEntity;
};

class SwipeCardTutorialView final : public navigation::PopupView {
public:
    explicit SwipeCardTutorialView(audio::IAudioManager& audio) : audio(audio) {}

    void SetViewEntity(SwipeCardTutorialViewEntity entity);

    Event<> OnClose;
    // Counted from 1.
    Event<int> OnTutorialStepCompleted;

private:
    void OnUpdate() override;
    void CoverBoard();
    void BeginStep();
    void OnSwiped(bool isUp);
    void PlayTopCard();
    void Complete();
    Task<> ServeDish();
    [[nodiscard]] Transform LinePlace(std::size_t line) const;

    audio::IAudioManager& audio;

    ViewRef<IngredientsDeckView> ingredientsCard = Field("ingredientsCard");
    ViewRef<RecipePanelView> recipePanel = Field("recipePanel");
    Label hintTextTop = Field("hintTextTop");
    Label hintTextDown = Field("hintTextDown");
    Transform hintObjectTop = Field("hintObjectTop");
    Transform hintObjectDown = Field("hintObjectDown");
    Animator animator = Field("animator");
    Transform recipeShadowing = Field("recipeShadowing");
    Image highlightedIngredient = Field("highlightedIngredient");
    Transform collectRecipe = Field("collectRecipe");
    Slider recipeSlider = Field("recipeSlider");
    std::vector<Transform> completedPanels = Field("completedPanels");
    Button continueBtn = Field("continueBtn");

    SwipeCardTutorialViewEntity viewEntity;
    // Also the index of the top card.
    std::size_t step = 0;
};

} // namespace dishwave::gameplay
