/*
 * Plays a fixed script on copies of a recipe and a deck, so the real board's data is untouched.
 * One counter, step, picks both the line of the script and the top card. BeginStep shows the hint,
 * OnSwiped judges the swipe, and PlayTopCard updates the copies and redraws them. After the last
 * card, Complete swaps the hints for the result and starts the serving animation.
 */
#include "gameplay/flow/tutorials/SwipeCardTutorialView.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/scene/Stage.h"

namespace dishwave::gameplay {
namespace {

struct Step {
    const char* text;
    // The line of the recipe that the card fills; none for a card to discard.
    std::optional<std::size_t> line;
};

// Runs in parallel with the deck: entry 1 has no line, so card 1 must be the wrong ingredient.
constexpr std::array steps{
    Step{"Swipe up to add \n the ingredient.", 0},
    Step{"Swipe down to discard \n the wrong ingredient.", std::nullopt},
    Step{"Add one more \n ingredient to the dish!", 1},
};
constexpr auto finishLevelText = "Serve the dishes \n to complete the level.";

// As a share of the screen's height.
constexpr float hintAboveRecipe = 0.18F;
// The practice dish is the first of three.
constexpr float servedShare = 0.33F;
constexpr Seconds goalFilling = 2s;
constexpr Seconds plating = 0.5s;

} // namespace

void SwipeCardTutorialView::SetViewEntity(SwipeCardTutorialViewEntity entity) {
    viewEntity = std::move(entity);
    // Set before the deck is handed over, so that the first card is already face up when it is
    // drawn.
    viewEntity.ingredientDeckViewEntity.desk.front().isFaceSide = true;
    recipePanel->SetViewEntity(viewEntity.recipeViewEntity);
    ingredientsCard->SetViewEntity(viewEntity.ingredientDeckViewEntity);
    ingredientsCard->SetDragEnable(true);

    Listen(ingredientsCard->IngredientSelected, [this] { OnSwiped(true); });
    Listen(ingredientsCard->IngredientDeclined, [this] { OnSwiped(false); });
    Forward(continueBtn.Clicked(), OnClose);
    CoverBoard();
    BeginStep();
}

// The practice pieces lie just where the real ones will be. Those are the older views.
void SwipeCardTutorialView::CoverBoard() {
    Stage& stage = GetStage();
    ingredientsCard.SetPosition(stage.FindView<IngredientsDeckView>().Position());
    recipePanel.SetPosition(stage.FindView<RecipePanelView>().Position());
    // Only the height changes. On a stage 1000 units high, the hint sits 0.18 * 1000 = 180 units
    // above the recipe.
    hintObjectTop.SetPosition(
        {hintObjectTop.Position().x, recipePanel.Position().y + hintAboveRecipe * stage.Size().y});
}

// The lines of a panel spring in, so the highlight has to follow its own.
void SwipeCardTutorialView::OnUpdate() {
    // The shadowing is active only in steps that have a line, which is what allows the dereference
    // below. Complete hides it before step 3 could be looked up here.
    if (recipeShadowing.IsActive()) {
        highlightedIngredient.SetPosition(LinePlace(*steps.at(step).line).Position());
    }
}

void SwipeCardTutorialView::BeginStep() {
    const auto& [text, line] = steps.at(step);
    hintTextTop.SetText(text);
    animator.SetTrigger(line ? "SwipeTop" : "SwipeDown");
    recipeShadowing.SetActive(line.has_value());
    if (line) {
        highlightedIngredient.SetSprite(viewEntity.ingredientDeckViewEntity.desk.at(step).icon);
    }
}

void SwipeCardTutorialView::OnSwiped(bool isUp) {
    // An up swipe is right only where the step has a line. At step 1 it gives true against false,
    // so the card goes back and the step stays.
    if (isUp != steps.at(step).line.has_value()) {
        ingredientsCard->SetStartPosition();
        return;
    }
    // Must come before the increment, as it plays the card at the current step.
    PlayTopCard();
    if (++step < steps.size()) {
        BeginStep();
    } else {
        Complete();
    }
    // Sent after the increment, so the first card reports 1 and the last reports 3.
    OnTutorialStepCompleted(static_cast<int>(step));
}

void SwipeCardTutorialView::PlayTopCard() {
    audio.PlaySound(audio::AudioNames::Swipe);
    auto& cards = viewEntity.ingredientDeckViewEntity.desk;
    if (const auto line = steps.at(step).line) {
        cards.at(step).flyTarget = LinePlace(*line);
        // Lowers what the practice line still asks for, in the view's own copy; the panel shows it
        // after the update below.
        --viewEntity.recipeViewEntity.ingredients.at(*line).amount;
        recipePanel->UpdateViewEntity(viewEntity.recipeViewEntity);
    }
    cards.at(step).data->used = true;
    // Reaches index 3 after the last step, which is why the deck needs its spare fourth card.
    cards.at(step + 1).isFaceSide = true;
    ingredientsCard->SetViewEntity(viewEntity.ingredientDeckViewEntity);
}

void SwipeCardTutorialView::Complete() {
    // The spare card is still on top, and a swipe now would look up step 3, past the end of the
    // script.
    ingredientsCard->SetDragEnable(false);
    for (const Transform& guide : {hintObjectTop, Transform(animator), recipeShadowing}) {
        guide.SetActive(false);
    }
    for (const Transform& result : {hintObjectDown, collectRecipe, Transform(continueBtn)}) {
        result.SetActive(true);
    }
    hintTextDown.SetText(finishLevelText);
    // Not awaited: OnSwiped goes on to report the step while the dish is being served.
    TaskHelpers::Run(ServeDish());
}

// The slider fills for two seconds, then the panel's completion starts, and half a second later
// the sound and the completed panels follow.
Task<> SwipeCardTutorialView::ServeDish() {
    co_await Animate()
        .Value(0, servedShare, goalFilling, [this](float share) { recipeSlider.SetValue(share); })
        .Finished();
    TaskHelpers::Run(recipePanel->SetCompletedPanel());
    co_await Delay(plating);
    audio.PlaySound(audio::AudioNames::RecipeComplete);
    for (const Transform& panel : completedPanels) {
        panel.SetActive(true);
    }
}

// Looked up anew on each call, so the highlight gets the line's present place.
Transform SwipeCardTutorialView::LinePlace(std::size_t line) const {
    return recipePanel->InstantiatedIngredientsTransforms().at(line);
}

} // namespace dishwave::gameplay
