#include "lobby/showcase/DishesShowcasePanelView.h"

namespace dishwave::lobby {

namespace {

constexpr Seconds scrollDuration = 2s;
constexpr Seconds firstAdvance = 3s;
constexpr Seconds laterAdvance = 0.1s;
constexpr Seconds tooltipScrolledAway = 0.3s;
constexpr Seconds tooltipReplaced = 0.1s;

} // namespace

void DishesShowcasePanelView::OnCreated() {
    Listen(finalBlock->OnShowTooltip, [this](const std::string& text) { ShowTooltip(finalBlock, text); });
    Listen(scrollRect.Scrolled(), [this] {
        for (const auto& toolTip : toolTips) {
            toolTip->Hide(tooltipScrolledAway);
        }
    });
}

void DishesShowcasePanelView::SetUpWorldRecipesData(const DishesShowcase& showcase, bool isEndOfGame) {
    for (const ShowcaseDish& dish : showcase.dishes) {
        const auto recipe = recipes.emplace_back(recipePrefab.Instantiate<RecipeLobbyView>(contentHolder));
        recipe->SetUpRecipeData(dish, showcase.isRevealUnseen);
        Listen(recipe->OnShowTooltip, [this, recipe](const std::string& text) { ShowTooltip(recipe, text); });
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
    slider.SetNumber("width", slider.Size().x * static_cast<float>(recipes.size()));

    slider.SetValue(showcase.barFrom);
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
            toolTip.SetPosition({tapped.Position().x, toolTip.Position().y});
        }
        toolTip->Show(text);
    }
}

TooltipType DishesShowcasePanelView::TooltipTypeFor(const Transform& tapped) const {
    const Rect bounds = tapped.WorldBounds();
    const Rect visible = visibleArea.WorldBounds();
    if (bounds.min.x < visible.min.x) {
        return TooltipType::LeftSideToolTip;
    }
    return bounds.max.x > visible.max.x ? TooltipType::RightSideTooltip : TooltipType::MiddleTooltip;
}

} // namespace dishwave::lobby
