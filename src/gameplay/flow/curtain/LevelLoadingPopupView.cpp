/*
 * Follows the curtain through its animator: any state but "idle" counts as shut, and the "close"
 * trigger lifts it.
 */
#include "gameplay/flow/curtain/LevelLoadingPopupView.h"

namespace dishwave::gameplay {

Task<> LevelLoadingPopupView::WaitUntilShut() {
    co_await WaitUntil([this] { return animator.State() != "idle"; });
}

Task<> LevelLoadingPopupView::PlayCloseAnimation() {
    animator.SetTrigger("close");
    co_await animator.WaitFor();
}

} // namespace dishwave::gameplay
