// The lessons that show off a widget of the board: the hearts, the speed scale and two of the limits.
#pragma once

#include "gameplay/flow/tutorials/TutorialView.h"

namespace dishwave::gameplay {

class SpeedScaleView;

// Shows a visitor's hearts together with the goal that they count towards.
class LoyaltyTutorialView final : public TutorialView {
public:
    void SetViewEntity(const Transform& heartsOfRecipe, const Transform& heartsGoal);

private:
    Transform background = Field("background");
    Transform goalBackground = Field("goalBackground");
};

class NoFailedRecipesTutorialView final : public TutorialView {
public:
    void SetViewEntity(const Transform& limitNoFailView);

private:
    Transform background = Field("background");
};

class RecipeLimitTutorialView final : public TutorialView {
public:
    void SetViewEntity(const Transform& limitRecipesView);

private:
    Transform background = Field("background");
};

// First the whole scale is lit, then only its rewards and the bar that climbs towards them.
class SpeedScaleTutorialView final : public TutorialView {
public:
    void SetViewEntity(const ViewRef<SpeedScaleView>& speedScale);

private:
    void Continue() override;
    void MoveToNextPhase();

    Transform overlayDarkness = Field("overlayDarkness");
    Template overlayDarknessPrefab = Field("overlayDarknessPrefab");

    ViewRef<SpeedScaleView> speedScaleView;
    // Exists in the second phase.
    Transform shadowing;
};

} // namespace dishwave::gameplay
