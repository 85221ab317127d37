/*
 * Gives a map card its starting state and answers its taps. The card's place against the open one
 * selects both the animation and the tap: the open card raises OnClick, a later one shows a hint,
 * and an earlier one gets no handler.
 */
#include "lobby/map/WorldPreviewItemView.h"

#include "platform/scene/Stage.h"

namespace dishwave::lobby {

namespace {

constexpr Seconds timeForCloseHintLabel = 4s;

} // namespace

void WorldPreviewItemView::OnCreated() {
    Listen(GetStage().PointerPressed, [this](Vec2 point) {
        // A press on the button itself is left out, so that tapping a locked card again does not
        // hide its hint.
        if (!pressButton.Contains(point)) {
            HideLockedHint();
        }
    });
}

void WorldPreviewItemView::SetViewEntity(int currentOrder, int worldOrder, const catalogue::World& worldData) {
    nameWorld.SetText(worldData.name);
    previewImage.SetSprite(worldData.previewIcon);
    if (worldOrder < currentOrder) {
        animator.SetTrigger("StartComplete");
    } else if (worldOrder == currentOrder) {
        animator.SetTrigger("StartUnlock");
        Forward(pressButton.Clicked(), OnClick);
    } else {
        Listen(pressButton.Clicked(), [this] { ShowLockedHint(); });
    }
}

void WorldPreviewItemView::SetComingSoonState() const {
    animator.SetBool("ComingSoon", true);
    comingSoonImage.SetActive(true);
}

void WorldPreviewItemView::ShowLockedHint() {
    animator.SetTrigger("TapLock");
    if (!hint.IsActive()) {
        hint.SetActive(true);
        hintTimer = Animate().Wait(timeForCloseHintLabel).Call([this] { hint.SetActive(false); });
    }
}

void WorldPreviewItemView::HideLockedHint() const {
    // Without this, a hint shown at 0 s, hidden at 3 s and shown again at 3.5 s would vanish at 4
    // s.
    hintTimer.Kill();
    hint.SetActive(false);
}

} // namespace dishwave::lobby
