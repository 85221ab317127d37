/*
 * Fills the lessons that point at parts of the board by borrowing those widgets for as long as the
 * lesson lasts. Three of them have a single step. The speed scale's has two, and its Continue
 * either moves on to the rewards or puts the board back and reports the end.
 */
#include "gameplay/flow/tutorials/FeatureTutorialViews.h"

#include "gameplay/board/scales/SpeedScaleView.h"

namespace dishwave::gameplay {

void LoyaltyTutorialView::SetViewEntity(const Transform& heartsOfRecipe, const Transform& heartsGoal) {
    chiefText.SetText("Get loyalty points \n by serving the dishes fast.");
    Borrow(heartsOfRecipe);
    Borrow(heartsGoal);
    PlaceOver(background, heartsOfRecipe);
    PlaceOver(goalBackground, heartsGoal);
}

void NoFailedRecipesTutorialView::SetViewEntity(const Transform& limitNoFailView) {
    chiefText.SetText("Don't fail a single dish \n to complete the level.");
    Borrow(limitNoFailView);
    PlaceOver(background, limitNoFailView);
    PlaceChefAboveRecipe();
}

void RecipeLimitTutorialView::SetViewEntity(const Transform& limitRecipesView) {
    chiefText.SetText("You have a limited amount \n of dishes to complete the level.");
    Borrow(limitRecipesView);
    PlaceOver(background, limitRecipesView);
}

void SpeedScaleTutorialView::SetViewEntity(const ViewRef<SpeedScaleView>& speedScale) {
    // Kept for the second phase, which asks the scale for its rewards and its fill bar.
    speedScaleView = speedScale;
    chiefText.SetText("Add ingredients fast \n to fill the Speed Scale.");
    Borrow(speedScale);
    PlaceChefAboveRecipe();
}

void SpeedScaleTutorialView::Continue() {
    // The shadow doubles as the marker of the phase: it is empty until MoveToNextPhase makes it,
    // so the first call moves on and the second ends the lesson.
    if (!shadowing) {
        MoveToNextPhase();
        return;
    }
    // Undoes the second phase before OnContinue is raised, as that event closes the popup: the bar
    // goes back, the shadow goes, and the general darkness returns.
    loans.GiveBackAll();
    shadowing.Destroy();
    overlayDarkness.SetAlpha(1);
    OnContinue();
}

void SpeedScaleTutorialView::MoveToNextPhase() {
    chiefText.SetText("Reach milestones and get rewards!");
    const Transform rewards = speedScaleView->RewardsContainer();
    shadowing = overlayDarknessPrefab.Instantiate(ViewObject());
    shadowing.SetParent(rewards);
    // As the first child, the shadow lies beneath the rewards, which therefore stay bright.
    shadowing.SetAsFirstSibling();
    // The new shadow takes over from the general one, and both at once would darken the board
    // twice.
    overlayDarkness.SetAlpha(0);

    // Above the shadow, but below the rewards that it has already reached.
    const Transform fillBar = speedScaleView->FillBar();
    loans.Borrow(fillBar, rewards);
    // With the shadow at index 0, the bar goes to 1 and the rewards follow it.
    fillBar.SetSiblingIndex(shadowing.SiblingIndex() + 1);
}

} // namespace dishwave::gameplay
