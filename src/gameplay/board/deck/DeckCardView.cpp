/*
 * Turns each card entity into what the card shows: a used card flies off and is destroyed, a
 * face-down one shows its back, and a face-up one flips the first time and simply shows its front
 * after that. Subclasses supply the two sides. The snap tween is shared by the drag methods and
 * LeaveStack, which kill it before they move the card.
 */
#include "gameplay/board/deck/DeckCardView.h"

#include <fmt/core.h>

namespace dishwave::gameplay {
namespace {

constexpr Seconds snapTime = 50ms;
constexpr Seconds halfFlipTime = 70ms;
constexpr Seconds flightTime = 200ms;
constexpr Seconds fadeTime = 100ms;

} // namespace

void DeckCardView::SetViewEntity(const IngredientCardViewEntity& viewEntity) {
    Store(viewEntity);
    if (entity.data->used) {
        FlyAway();
    } else if (!entity.isFaceSide) {
        // The flag stays as it was, so a card that an undo covers and a later entity uncovers
        // shows its front without a second flip.
        ShowBackSide();
    } else if (std::exchange(wasFrontSideShown, true)) {
        ShowFrontSide();
    } else {
        Flip();
    }
}

void DeckCardView::Store(const IngredientCardViewEntity& viewEntity) {
    entity = viewEntity;
    const IngredientCardDataEntity& card = *entity.data;
    ViewObject().SetName(fmt::format("Ingredient [{}] {}, order {}", card.cardType, card.IngredientId(), card.order));
}

void DeckCardView::LeaveStack() {
    snap.Kill();
    HideFingerHint();
    ViewObject().SetParent(ViewObject().Parent().Parent());
}

void DeckCardView::FlyAway() {
    const Transform& unclaimed = entity.data->usingResult ? recipesIngredientFlyTarget : bottomIngredientFlyTarget;
    // The entity's own target comes first; without one, usingResult chooses between the recipes
    // and the bottom.
    const Vec2 target = (entity.flyTarget ? entity.flyTarget : unclaimed).Position();
    const Transform card = ViewObject();
    LeaveStack();
    Tween flight = Animate();
    flight.Move(card, target, flightTime).Join().Scale(card, 0, flightTime);
    // The fade fills the end of the flight: it starts at 200 - 100 = 100 ms, and the card is
    // destroyed after it.
    flight.At(flightTime - fadeTime).Fade(card, 0, fadeTime).Call([card] { card.Destroy(); });
}

void DeckCardView::Flip() {
    const auto setWidth = [card = ViewObject()](float width) { card.SetStretch({width, 1}); };
    // The back narrows to nothing in 70 ms, the side changes while the width is 0, and the new
    // side widens in another 70 ms.
    ShowBackSide();
    Tween flip = Animate();
    flip.Value(1, 0, halfFlipTime, setWidth).Ease(Easing::InCirc);
    // An undo may have covered the card meanwhile.
    flip.Call([this] { entity.isFaceSide ? ShowFrontSide() : ShowBackSide(); });
    flip.Value(0, 1, halfFlipTime, setWidth).Ease(Easing::OutCubic);
}

void DeckCardView::ShowFingerHint(bool canBeUsedForRecipe) {
    fingerHintAnimator.SetActive(true);
    fingerHintAnimator.SetTrigger(canBeUsedForRecipe ? "SwipeTop" : "SwipeDown");
}

void DeckCardView::HideFingerHint() {
    fingerHintAnimator.SetActive(false);
}

void DeckCardView::Place(Vec2 offset, float degrees) {
    // A snap still running would pull the card back to the middle against the finger.
    snap.Kill();
    ViewObject().SetLocalPosition(offset);
    ViewObject().SetRotation(degrees);
}

void DeckCardView::SnapBack() {
    snap.Kill();
    snap = Animate();
    snap.MoveLocal(ViewObject(), {}, snapTime).Ease(Easing::InCirc);
    snap.Join().Rotate(ViewObject(), 0, snapTime).Ease(Easing::InCirc);
}

} // namespace dishwave::gameplay
