/*
 * Shows a showcase as a row of dishes with a scroll, a progress bar and tooltips. MakeRecipesAhead
 * may have made some dishes, hidden, in earlier frames; SetUpWorldRecipesData ends that work,
 * keeps or replaces what was made, makes the rest and starts the animations. In both, the size of
 * recipes is the index of the next dish to make, so recipes must keep the order of the dishes.
 */
#include "lobby/showcase/DishesShowcasePanelView.h"

#include <algorithm>
#include <ranges>

namespace dishwave::lobby {

namespace {

constexpr Seconds scrollDuration = 2s;
constexpr Seconds firstAdvance = 3s;
constexpr Seconds laterAdvance = 0.1s;
constexpr Seconds tooltipScrolledAway = 0.3s;
constexpr Seconds tooltipReplaced = 0.1s;
// Each costs 0.5 to 3.5 ms to make.
constexpr std::size_t recipesAheadPerFrame = 2;

} // namespace

void DishesShowcasePanelView::OnCreated() {
    Listen(finalBlock->OnShowTooltip, [this](const std::string& text) { ShowTooltip(finalBlock, text); });
    Listen(scrollRect.Scrolled(), [this] {
        for (const auto& toolTip : toolTips) {
            toolTip->Hide(tooltipScrolledAway);
        }
    });
}

Task<> DishesShowcasePanelView::MakeRecipesAhead(std::vector<ShowcaseDish> dishes) {
    dishesAhead = std::move(dishes);
    // SetUpWorldRecipesData empties the list, or the view goes, which ends this.
    while (recipes.size() < dishesAhead.size()) {
        co_await NextFrame();
        // The size is checked again after the wait, since SetUpWorldRecipesData may have emptied
        // dishesAhead in the meantime.
        for (std::size_t made = 0; made < recipesAheadPerFrame && recipes.size() < dishesAhead.size(); ++made) {
            MakeRecipe(dishesAhead[recipes.size()]);
            recipes.back().SetActive(false);
        }
    }
}

void DishesShowcasePanelView::MakeRecipe(const ShowcaseDish& dish) {
    const auto recipe = recipes.emplace_back(recipePrefab.Instantiate<RecipeLobbyView>(contentHolder));
    recipe->SetUpRecipeData(dish);
    Listen(recipe->OnShowTooltip, [this, recipe](const std::string& text) { ShowTooltip(recipe, text); });
}

void DishesShowcasePanelView::SetUpWorldRecipesData(const DishesShowcase& showcase, bool isEndOfGame) {
    // Leaves a MakeRecipesAhead that is still waiting with nothing to make, so it can't add dishes
    // to a finished row.
    dishesAhead.clear();
    // Made ahead for other dishes, they give way, and all are made at once.
    const bool isAsMadeAhead = recipes.size() <= showcase.dishes.size() &&
                               std::ranges::equal(recipes, showcase.dishes | std::views::take(recipes.size()), {},
                                                  [](const auto& recipe) { return recipe->Dish(); });
    if (!isAsMadeAhead) {
        // Empties recipes before the loop below, which then counts from zero. Dishes are compared
        // with their state: if 3 of 8 were made ahead and one has since turned from locked to new,
        // all 3 go and 8 are made.
        for (const auto& recipe : std::exchange(recipes, {})) {
            recipe.Destroy();
        }
    }
    while (recipes.size() < showcase.dishes.size()) {
        MakeRecipe(showcase.dishes[recipes.size()]);
    }
    for (const auto& recipe : recipes) {
        recipe.SetActive(true);
        // Waits until the dish is active, so that a reveal isn't spent while the dish is still
        // hidden.
        recipe->Present(showcase.isRevealUnseen);
    }
    if (!showcase.isAllLevelsCompleted) {
        titleLabelText.SetText("Play to open new recipes:");
    } else if (isEndOfGame) {
        // No restaurant follows, and nothing is left to upgrade in this one.
        titleLabelText.SetText("Every recipe is open!");
        finalBlock->ShowComingSoon();
    } else {
        titleLabelText.SetText("Tap to upgrade Restaurant!");
        finalBlock->Open();
    }
    // Without dishes there is nothing to scroll to and no first recipe to hold the bar.
    if (!recipes.empty()) {
        ScrollBetween(recipes[showcase.scrollFrom], recipes[showcase.scrollTo]);
        SetUpProgressBar(showcase);
    }
}

void DishesShowcasePanelView::ScrollBetween(const Transform& from, const Transform& to) {
    const Vec2 start = scrollRect.OffsetThatCentres(from);
    const Vec2 end = scrollRect.OffsetThatCentres(to);
    scrollRect.SetOffset(start);
    if (start != end) {
        Animate().Value(start.x, end.x, scrollDuration, [this](float x) { scrollRect.SetOffset({x, 0}); });
    }
}

void DishesShowcasePanelView::SetUpProgressBar(const DishesShowcase& showcase) {
    // From the first joint, the bar passes behind all the others.
    progressBarHolder.SetParent(recipes.front()->greenCircleParent, Keeping::LocalPlacement);
    progressBarHolder.SetLocalPosition({});
    progressBarHolder.SetAsFirstSibling();
    // Gives the bar one slider width for each dish: 200 with 6 dishes makes 1200. Its values from
    // 0 to 1 then span the whole row.
    slider.SetNumber("width", slider.Size().x * static_cast<float>(recipes.size()));

    slider.SetValue(showcase.barFrom);
    // The sparks show only while the bar moves, and go out when the animation ends.
    sparks.SetActive(true);
    Animate()
        .Value(showcase.barFrom, showcase.barTo, showcase.isAdvanceUnseen ? firstAdvance : laterAdvance,
               [this](float value) { slider.SetValue(value); })
        .Call([this] { sparks.SetActive(false); });
}

void DishesShowcasePanelView::ShowTooltip(const Transform& tapped, const std::string& text) const {
    const TooltipType type = TooltipTypeFor(tapped);
    for (const auto& toolTip : toolTips) {
        if (toolTip->tooltipType != type) {
            toolTip->Hide(tooltipReplaced);
            continue;
        }
        if (type == TooltipType::MiddleTooltip) {
            // Only the middle tooltip follows the tapped item, and only sideways; the side ones
            // keep their places.
            toolTip.SetPosition({tapped.Position().x, toolTip.Position().y});
        }
        toolTip->Show(text);
    }
}

TooltipType DishesShowcasePanelView::TooltipTypeFor(const Transform& tapped) const {
    const Rect bounds = tapped.WorldBounds();
    const Rect visible = visibleArea.WorldBounds();
    // With a visible area from 0 to 100, an item from -5 to 15 gets the left tooltip, one from 90
    // to 110 the right and one from 40 to 60 the middle. An item cut off on both sides counts as
    // left.
    if (bounds.min.x < visible.min.x) {
        return TooltipType::LeftSideToolTip;
    }
    return bounds.max.x > visible.max.x ? TooltipType::RightSideTooltip : TooltipType::MiddleTooltip;
}

} // namespace dishwave::lobby
