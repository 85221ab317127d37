// The row of hearts that shows how long a visitor will still wait. Those that are left when the dish is served fly
// to the hearts goal.
#pragma once

#include "gameplay/board/recipes/RecipeViewEntity.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class RecipeHeartsAnimationHandler final : public View {
public:
    void UpdateHeartsAnimation(const RecipeViewEntity& viewEntity);
    void KillHeartSequence() const { heartSequence.Kill(); }
    Task<> FlyHearts(int count, Transform goal);

    Event<> OnHeartsAnimationStarted;
    Event<> OnHeartsAnimationFinished;

private:
    Tween heartSequence;

    // The one that lasts longest comes first.
    std::vector<Image> heartsImages = Field("heartsImages");
    Template heartsFlight = Field("heartsFlight");
};

} // namespace dishwave::gameplay
