/*
 * Stages the practice lesson with real catalogue data. AfterSpawn builds a recipe panel and a deck
 * of four cards and hands both to the view, which then runs the lesson alone and reports each
 * finished step. OnClose credits the dish to the level's goal and sends the last step.
 */
#include "gameplay/flow/tutorials/SwipeCardTutorialPresenter.h"

#include "player/interfaces/IAnalytics.h"

namespace dishwave::gameplay {
namespace {
// This recipe and the next need at least two ingredients each, since AfterSpawn takes the first
// two of both.
constexpr auto practiceRecipeId = "recipe/steak-house/steak-vegetables-01";
// Lends the cards that do not belong in the practice dish.
constexpr auto otherRecipeId = "recipe/american/burger-1";
// Follows the steps 1 to 3 that the view reports, one for each card played.
constexpr int closingStep = 4;
} // namespace

using namespace catalogue;

void SwipeCardTutorialPresenter::AfterSpawn() {
    CloseOn(popupView->OnClose);
    Listen(popupView->OnTutorialStepCompleted, [this](int step) { TutorialStepCompletedHandler(step); });

    const Recipe& practice = recipes.Require(practiceRecipeId);
    const Recipe& other = recipes.Require(otherRecipeId);
    IngredientDeckViewEntity deck;
    // The order must match the view's script: add, discard, add. The fourth card is never played,
    // but the view turns it face up after the third.
    for (const RecipeIngredient& ingredient :
         {practice.ingredients.at(0), other.ingredients.at(0), practice.ingredients.at(1), other.ingredients.at(1)}) {
        // The deck's size before the push serves as the order, so the ids run from practice-0 to
        // practice-3.
        deck.desk.push_back(CreateIngredientData(ingredient, static_cast<int>(deck.desk.size())));
    }
    popupView->SetViewEntity({GetRecipeViewEntity(practice), std::move(deck)});
}

Task<> SwipeCardTutorialPresenter::OnClose() {
    // A level without this goal has nothing to credit. The amount changes behind the pointer, so
    // the update has to be announced by hand.
    if (const auto& goal = goalsAndLimits.goalCollectRecipes.Value()) {
        ++goal->currentAmount;
        goalsAndLimits.goalCollectRecipes.OnValueUpdated();
    }
    TutorialStepCompletedHandler(closingStep);
    co_await TutorialPresenter::OnClose();
}

IngredientCardViewEntity SwipeCardTutorialPresenter::CreateIngredientData(const RecipeIngredient& ingredient,
                                                                          int order) const {
    // Shared, because the view marks the card as used through this pointer. The card also points
    // at the catalogue's ingredient, so the collection must outlive it.
    const auto card = std::make_shared<IngredientCardDataEntity>(IngredientCardDataEntity{
        .instanceId = "practice-" + std::to_string(order),
        .cardType = KnownItems::IngredientCard,
        .dto = ingredient,
        .ingredientDto = &ingredients.Require(ingredient.ingredientId),
        .order = order,
    });
    return {.data = card, .icon = card->ingredientDto->icon};
}

RecipeViewEntity SwipeCardTutorialPresenter::GetRecipeViewEntity(const Recipe& recipe) const {
    return RecipeViewEntity::CreateFrom(RecipeConfigDataEntity::CreateFrom(recipe, recipe.id, 1), ingredients);
}

void SwipeCardTutorialPresenter::TutorialStepCompletedHandler(int step) const {
    analytics->SendEvent(player::AnalyticEventNames::TutorialCompleted, player::AnalyticParametersNames::Step,
                         "Step" + std::to_string(step));
}

} // namespace dishwave::gameplay
