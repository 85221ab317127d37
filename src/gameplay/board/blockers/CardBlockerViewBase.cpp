/*
 * Runs the life of a cover: SetViewEntity resets it for a card, Show may let the booster open it,
 * and Hide reports the outcome.
 */
#include "gameplay/board/blockers/CardBlockerViewBase.h"

namespace dishwave::gameplay {

void CardBlockerViewBase::SetViewEntity(const CardBlockerViewEntity& viewEntity) {
    entity = viewEntity;
    whileShown.Restart();
    ViewObject().SetInteractable(!entity.isAntiBlockerEnabled);
    // Comes before the flag is cleared, because resetting a control may itself raise a change that
    // counts as the player's.
    Restore();
    isCompletedByUser = false;
}

void CardBlockerViewBase::Show() {
    ViewObject().SetActive(true);
    if (entity.isAntiBlockerEnabled) {
        OpenByBooster();
    }
}

void CardBlockerViewBase::Hide() {
    whileShown.Cancel();
    // Raised while the object is still active; deactivated first, it would always report a cover
    // that was never shown.
    OnHidden(ViewObject().IsActive(), isCompletedByUser);
    ViewObject().SetActive(false);
}

void CardBlockerViewBase::WhenCleared(const Animator& animator, std::function<void()> callback) {
    Listen(animator.StateEntered(), [this, callback = std::move(callback)](const std::string& state) {
        if (state == "Cleared" && ViewObject().IsActive()) {
            callback();
        }
    });
}

} // namespace dishwave::gameplay
