// The seven lessons that each introduce one feature, on the level where it first matters. Their route parameters are
// the board's own widgets, each as a Transform; whatever follows a lesson is the business of TutorialTriggers.
#pragma once

#include "gameplay/flow/tutorials/BoosterTutorialViews.h"
#include "gameplay/flow/tutorials/FeatureTutorialViews.h"
#include "gameplay/flow/tutorials/TutorialPresenter.h"

namespace dishwave::gameplay {

namespace NavigationParams = navigation::NavigationParams;

// Holds what the lessons have in common, so that a concrete one names just its view and its
// widgets. They do their work in AfterSpawn, because Show needs the popup's view to exist.
template <class TView>
class FeatureTutorialPresenter : public TutorialPresenter<TView> {
protected:
    // The plain View will do when a lesson needs no more than the widget's place. A lesson whose
    // view calls the widget's own methods has to name the type, as with a booster's button that is
    // to be copied.
    template <class TWidget = View>
    [[nodiscard]] ViewRef<TWidget> Widget(const char* parameterId) const {
        // The word template is required here, since the base class depends on TView and the
        // compiler could not otherwise tell that a template argument list follows.
        return ViewRef<TWidget>(this->template GetRouteParameter<Transform>(parameterId));
    }

    // The widgets go on to the view's SetViewEntity in the order given, so their number, order and
    // types have to suit that method.
    template <class... Widgets>
    void Show(const Widgets&... widgets) {
        // Closing hangs on the view's OnContinue, so a view decides for itself when its lesson is
        // over.
        this->CloseOn(this->popupView->OnContinue);
        this->popupView->SetViewEntity(widgets...);
    }
};

class LoyaltyTutorialPresenter final : public FeatureTutorialPresenter<LoyaltyTutorialView> {
    void AfterSpawn() override {
        Show(Widget(NavigationParams::GoalCollectHeartsPanel), Widget(NavigationParams::RecipeHearts));
    }
};

class LoyaltyBoosterTutorialPresenter final : public FeatureTutorialPresenter<LoyaltyBoosterTutorialView> {
    void AfterSpawn() override {
        // The type is named because CopyButton calls CopyInto on the button.
        Show(Widget<BoosterButtonView>(NavigationParams::LoyaltyBooster),
             Widget(NavigationParams::GoalCollectHeartsPanel));
    }
};

class WildTutorialPresenter final : public FeatureTutorialPresenter<WildTutorialView> {
    void AfterSpawn() override { Show(Widget<BoosterButtonView>(NavigationParams::WildBooster)); }
};

class UndoTutorialPresenter final : public FeatureTutorialPresenter<UndoTutorialView> {
    void AfterSpawn() override { Show(Widget<BoosterButtonView>(NavigationParams::UndoBooster)); }
};

// One call to Show covers both phases of this lesson: the view holds back OnContinue on the first
// Continue, which keeps the popup open for the second.
class SpeedScaleTutorialPresenter final : public FeatureTutorialPresenter<SpeedScaleTutorialView> {
    void AfterSpawn() override { Show(Widget<SpeedScaleView>(NavigationParams::SpeedScalePanel)); }
};

class NoFailedRecipesTutorialPresenter final : public FeatureTutorialPresenter<NoFailedRecipesTutorialView> {
    void AfterSpawn() override { Show(Widget(NavigationParams::LimitNoFailPanel)); }
};

class RecipeLimitTutorialPresenter final : public FeatureTutorialPresenter<RecipeLimitTutorialView> {
    void AfterSpawn() override { Show(Widget(NavigationParams::LimitRecipe)); }
};

} // namespace dishwave::gameplay
