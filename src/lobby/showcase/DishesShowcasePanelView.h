// The strip of the world's dishes, along a bar that leads to the next restaurant.
#pragma once

#include "lobby/showcase/ShowcaseItems.h"

namespace dishwave::lobby {

class DishesShowcasePanelView final : public View {
public:
    const ViewRef<DishesFinalBlock> finalBlock = Field("finalBlock");

    // Makes the dishes' places a few a frame, hidden, while the lobby is made out of sight: made at once, they took a
    // frame of their own. SetUpWorldRecipesData takes those that it wants, and makes the rest at once.
    Task<> MakeRecipesAhead(std::vector<ShowcaseDish> dishes);

    // Once for each visit to the lobby. At the end of the game, every level of every restaurant has been played and
    // every furnishing bought.
    void SetUpWorldRecipesData(const DishesShowcase& showcase, bool isEndOfGame);

private:
    void OnCreated() override;

    void MakeRecipe(const ShowcaseDish& dish);
    void ScrollBetween(const Transform& from, const Transform& to);
    void SetUpProgressBar(const DishesShowcase& showcase);
    void ShowTooltip(const Transform& tapped, const std::string& text) const;
    [[nodiscard]] TooltipType TooltipTypeFor(const Transform& tapped) const;

    Template recipePrefab = Field("recipePrefab");
    Transform contentHolder = Field("contentHolder");
    ScrollView scrollRect = Field("scrollRect");
    Transform visibleArea = Field("visibleArea");
    Label titleLabelText = Field("titleLabelText");
    std::vector<ViewRef<DishesToolTip>> toolTips = Field("toolTips");
    Transform progressBarHolder = Field("progressBarHolder");
    Slider slider = Field("slider");
    Transform sparks = Field("sparks");
    std::vector<ViewRef<RecipeLobbyView>> recipes;
    // What MakeRecipesAhead has still to make, until SetUpWorldRecipesData.
    std::vector<ShowcaseDish> dishesAhead;
};

} // namespace dishwave::lobby
