// What stands in the strip of dishes, and the bubbles that explain it.
#pragma once

#include "lobby/showcase/DishesShowcase.h"
#include "platform/scene/View.h"

namespace dishwave::lobby {

class RecipeLobbyView final : public View {
public:
    Event<const std::string&> OnShowTooltip;

    // The dish's joint on the progress bar.
    const Transform greenCircleParent = Field("greenCircleParent");

    // What it shows of the dish. Nothing of it moves, so it may be done ahead, out of sight.
    void SetUpRecipeData(const ShowcaseDish& dish);
    // A new dish is revealed, counting from now.
    void Present(bool isRevealUnseen);

    [[nodiscard]] const ShowcaseDish& Dish() const { return dish; }

private:
    Task<> Reveal(Seconds delay);

    Image recipeIcon = Field("recipeIcon");
    Label lvlText = Field("lvlText");
    Button clickButton = Field("clickButton");
    Animator animator = Field("animator");
    ShowcaseDish dish;
};

// The next restaurant, at the end of the strip. It opens the way to the upgrades once the levels have run out; after
// the last restaurant, it is one that is still to come.
class DishesFinalBlock final : public View {
public:
    Event<const std::string&> OnShowTooltip;
    Event<> OnOpenUpgradePanel;

    void Open();
    void ShowComingSoon();

private:
    enum class State { Locked, Opened, ComingSoon };

    void OnCreated() override;
    void OnTapped();

    Button clickButton = Field("clickButton");
    Animator animator = Field("animator");
    State state = State::Locked;
};

enum class TooltipType { LeftSideToolTip, MiddleTooltip, RightSideTooltip };

class DishesToolTip final : public View {
public:
    const TooltipType tooltipType = Field("tooltipType");

    void Show(const std::string& text);
    void Hide(Seconds duration);

private:
    Label tooltipText = Field("tooltipText");
    Tween scaling;
    bool isShown = false;
};

} // namespace dishwave::lobby
