#include "gameplay/flow/tutorials/TutorialView.h"

#include "gameplay/board/recipes/RecipePanelView.h"
#include "platform/scene/Stage.h"

namespace dishwave::gameplay {
namespace {
// As a share of the screen's height.
constexpr float chefAboveRecipe = 0.17F;
} // namespace

void TutorialView::OnCreated() {
    Listen(continueBtn.Clicked(), [this] { Continue(); });
}

void TutorialView::Continue() {
    loans.GiveBackAll();
    OnContinue();
}

void TutorialView::PlaceOver(const Transform& frame, const Transform& target) {
    frame.SetSize(target.WorldBounds().Size());
    frame.SetPosition(target.Position());
}

ViewRef<RecipePanelView> TutorialView::FindRecipePanel() const {
    return GetStage().FindView<RecipePanelView>();
}

void TutorialView::PlaceChefAboveRecipe() {
    const auto place = [this] {
        if (const auto panel = FindRecipePanel()) {
            chef.SetPosition({chef.Position().x, panel.Position().y + chefAboveRecipe * GetStage().Size().y});
        }
    };
    place();
    // A new window size sends him back to where the template has him.
    Listen(GetStage().Resized, place);
}

} // namespace dishwave::gameplay
