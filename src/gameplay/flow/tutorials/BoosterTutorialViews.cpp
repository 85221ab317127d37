/*
 * Fills the booster lessons, which differ in their text and share CopyButton. That method makes
 * the twin, points the hand and waits for the touch that continues the lesson.
 */
#include "gameplay/flow/tutorials/BoosterTutorialViews.h"

#include "gameplay/board/boosters/BoosterButtonView.h"
#include "platform/scene/Stage.h"

namespace dishwave::gameplay {

void BoosterTutorialView::CopyButton(const ViewRef<BoosterButtonView>& original) {
    const Transform targetBooster = original->CopyInto(container);
    hand.SetPosition(original.Position());
    // The press is heard from the whole stage, so the twin's area has to be tested for each one,
    // and presses elsewhere do nothing. The twin is captured by value because the listener
    // outlives this call.
    Listen(GetStage().PointerPressed, [this, targetBooster](Vec2 point) {
        if (targetBooster.Contains(point)) {
            // Not at once, or this very touch would fall through to the real button.
            Animate().Call([this] { Continue(); });
        }
    });
}

void WildTutorialView::SetViewEntity(const ViewRef<BoosterButtonView>& boosterButtonView) {
    chiefText.SetText("WILD Booster replaces any ingredient.");
    CopyButton(boosterButtonView);
}

void UndoTutorialView::SetViewEntity(const ViewRef<BoosterButtonView>& boosterButtonView) {
    chiefText.SetText("Try to use booster \n to Undo the last move.");
    CopyButton(boosterButtonView);
}

void LoyaltyBoosterTutorialView::SetViewEntity(const ViewRef<BoosterButtonView>& boosterButtonView,
                                               const Transform& recipeHearts) {
    chiefText.SetText("You can use booster to \n maximize loyalty points any time.");
    CopyButton(boosterButtonView);
    // This lesson also needs a widget besides the button, so that widget is borrowed and the
    // background is laid over it.
    Borrow(recipeHearts);
    PlaceOver(background, recipeHearts);
}

} // namespace dishwave::gameplay
