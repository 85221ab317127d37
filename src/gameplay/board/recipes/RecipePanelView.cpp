/*
 * Shows one order at a time and plays its way in and out. `SetViewEntity` clears what the last
 * order left and then goes through `UpdateViewEntity`, which also serves later changes to the same
 * order. The stored entity is what the exits, `Shows` and `FindLine` read, so they answer for the
 * last update.
 */
#include "gameplay/board/recipes/RecipePanelView.h"

#include "framework/interfaces/TaskHelpers.h"
#include "framework/interfaces/TimestampHelper.h"

namespace dishwave::gameplay {
namespace {

// The player sees the last line ticked off before the panel leaves.
constexpr Seconds completionDelay = 200ms;
constexpr float completionShown = 0.8F;
constexpr float failureShown = 0.7F;

} // namespace

void RecipePanelView::SetViewEntity(const RecipeViewEntity& entity) {
    recipeIcon.SetSprite(entity.sprite);
    // Clearing resets the stored amounts, so a smaller amount in the new order is not taken for
    // progress on the old one.
    for (const auto& line : lines) {
        line->Clear();
    }
    UpdateViewEntity(entity);
    cloudAnimHandler->ActivateCloud(entity.data->cloudBlocker, flightTargets.failScale);
    mainAnimator.SetTrigger("SetIntro");
    OnNewRecipeSet(viewEntity);
}

void RecipePanelView::UpdateViewEntity(const RecipeViewEntity& entity) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool isUsed = i < entity.ingredients.size();
        if (isUsed) {
            lines[i]->SetViewEntity(entity.ingredients[i]);
        }
        // Spare lines are hidden, not removed, so that a longer order can use them later.
        lines[i].SetActive(isUsed);
    }
    heartsAnimHandler.SetActive(entity.isRecipeTimerBarActive);
    if (entity.isRecipeTimerBarActive) {
        heartsAnimHandler->UpdateHeartsAnimation(entity);
    }
    timerText.SetActive(entity.isTimerActive);
    if (entity.isTimerActive) {
        // An order past its time shows zero, not a negative time.
        timerText.SetText(TimestampHelper::ToUiString(Seconds(std::max(entity.data->currentLifeTime, 0.0F))));
    }
    viewEntity = entity;
}

Task<> RecipePanelView::SetCompletedPanel() {
    heartsAnimHandler->KillHeartSequence();
    if (viewEntity.hasHeartsGoal && !viewEntity.isCompletedHeartsGoals) {
        // Neither flight is awaited: both run on while the panel leaves. The heart count is read
        // here, before the first wait.
        TaskHelpers::Run(heartsAnimHandler->FlyHearts(viewEntity.data->GetHeartsActiveNow(), flightTargets.heartsGoal));
    }
    if (viewEntity.hasRecipesGoal && !viewEntity.isCompletedRecipesGoals) {
        TaskHelpers::Run(cookedAnimHandler->FlyDish(viewEntity.sprite, flightTargets.recipesGoal));
    }
    co_await Delay(completionDelay);
    mainAnimator.SetTrigger("SetComplete");
    co_await mainAnimator.WaitFor(completionShown);
}

Task<> RecipePanelView::SetFailedPanel() {
    mainAnimator.SetTrigger("SetFail");
    heartsAnimHandler->KillHeartSequence();
    co_await mainAnimator.WaitFor(failureShown);
}

void RecipePanelView::TakePlace(int row, FlightTargets targets) {
    // Of three orders the middle row is 1, so rows 0, 1 and 2 stand at +1, 0 and -1 times
    // `rowHeight`; of four it is 1.5, and they start at +1.5. The order must be set first, as the
    // count comes from its data.
    const float middleRow = static_cast<float>(viewEntity.data->totalRecipesCount - 1) / 2;
    ViewObject().SetLocalPosition({0, (middleRow - static_cast<float>(row)) * rowHeight});
    flightTargets = std::move(targets);
}

bool RecipePanelView::Shows(const std::string& instanceId) const {
    // A panel that has had no order yet has null data and matches nothing.
    return viewEntity.data && viewEntity.data->instanceId == instanceId;
}

ViewRef<RecipeIngredientPanelView> RecipePanelView::FindLine(const std::string& ingredientId) const {
    const auto line = std::ranges::find(lines, ingredientId, [](const auto& view) { return view->ViewEntity().id; });
    return line != lines.end() ? *line : ViewRef<RecipeIngredientPanelView>();
}

} // namespace dishwave::gameplay
