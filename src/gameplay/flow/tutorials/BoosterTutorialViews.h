// The lessons that hand the player a new booster. A twin of its button lies over the real one, under a pointing
// hand, and only a touch on that twin ends the lesson.
#pragma once

#include "gameplay/flow/tutorials/TutorialView.h"

namespace dishwave::gameplay {

class BoosterButtonView;

class BoosterTutorialView : public TutorialView {
protected:
    void CopyButton(const ViewRef<BoosterButtonView>& original);

private:
    Transform hand = Field("hand");
};

class WildTutorialView final : public BoosterTutorialView {
public:
    void SetViewEntity(const ViewRef<BoosterButtonView>& boosterButtonView);
};

class UndoTutorialView final : public BoosterTutorialView {
public:
    void SetViewEntity(const ViewRef<BoosterButtonView>& boosterButtonView);
};

class LoyaltyBoosterTutorialView final : public BoosterTutorialView {
public:
    void SetViewEntity(const ViewRef<BoosterButtonView>& boosterButtonView, const Transform& recipeHearts);

private:
    Transform background = Field("background");
};

} // namespace dishwave::gameplay
