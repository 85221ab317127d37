/*
 * Moves the visitors between the places of the queue and fades the upgrade controls in and out. A
 * visitor's place is the origin of its slot's container, so every walk up the queue ends at a
 * local position of zero. The presenter decides who holds which slot, except that LeaveLobby
 * empties the first.
 */
#include "lobby/world/WorldView.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::lobby {

namespace {

constexpr Seconds transitDuration = 0.5s;
constexpr Seconds pauseBetweenWalkers = 200ms;
constexpr Seconds pauseBeforeCheer = 350ms;
constexpr Seconds walkOutDuration = 4s;

} // namespace

void WorldView::OnCreated() {
    upgradeUIRoot.SetAlpha(0);
    upgradeUIRoot.SetInteractable(false);
}

void WorldView::TransitToUpgradingState(bool isUpgradingStateActive) {
    // Stops a transition that is still running, so that the old tweens and the new ones do not
    // pull at the same views.
    movementSequence.Kill();
    upgradeUIRoot.SetInteractable(isUpgradingStateActive);

    // The fade is apart, because a furnishing that is replaced on its way takes its tween with it.
    fade.Kill();
    fade = Animate().Fade(upgradeUIRoot, isUpgradingStateActive ? 1 : 0, transitDuration).Ease(Easing::InOutCirc);
    movementSequence = Animate();
    for (const auto& item : worldItems) {
        item->Transit(movementSequence, isUpgradingStateActive, transitDuration);
    }
}

ViewRef<WorldItemViewContainer> WorldView::FindWorldItem(const std::string& id) const {
    for (const auto& item : worldItems) {
        if (item->itemId == id) {
            return item;
        }
    }
    return {};
}

// Puts the visitors in place with no walk. SetIdleState raises OnCameToPlace for each.
void WorldView::PlaceVisitors() {
    for (const WorldVisitorViewContainer& slot : visitorItems) {
        if (slot.visitorView) {
            slot.visitorView.SetLocalPosition({});
            slot.visitorView->SetIdleState();
        }
    }
}

// Ends before the visitors arrive. With three of them and a walk of 2 s, they start at 0, 200 and
// 400 ms, the task ends at 600 ms and the last arrives at 2400 ms. Free places add no pause.
Task<> WorldView::MoveVisitorsToLobby(Seconds walkDuration) {
    for (const WorldVisitorViewContainer& slot : visitorItems) {
        if (const ViewRef<VisitorView> visitor = slot.visitorView) {
            visitor->SetMoveState();
            Animate().MoveLocal(visitor, {}, walkDuration).Ease(Easing::Linear).Call([visitor] {
                visitor->SetIdleState();
            });
            co_await Delay(pauseBetweenWalkers);
        }
    }
}

Task<bool> WorldView::LeaveLobby() {
    if (visitorItems.empty() || !visitorItems.front().visitorView) {
        co_return false;
    }
    WorldVisitorViewContainer& slot = visitorItems.front();
    const ViewRef<VisitorView> visitor = slot.visitorView;
    TaskHelpers::Run(visitor->hintTableView->WinAnimation());
    chefView->SetLevelWinAnimation();
    co_await Delay(pauseBeforeCheer);

    const CompletionSource<> cheered;
    // Subscribes before the cheer starts, so its end cannot be missed. The subscription is a
    // local, kept until the coroutine ends.
    const Subscription cheering = visitor->OnEndAnimation.Subscribe([cheered] { cheered.SetResult(); });
    visitor->SetHappyState();
    co_await cheered.GetTask();

    visitor->SetMoveState();
    // The tween is tied to the visitor's own lifetime, as nobody else keeps track of it once its
    // slot is emptied.
    Tween(visitor.Lifetime())
        .MoveLocal(visitor, slot.destroyPoint.LocalPosition(), walkOutDuration)
        .Ease(Easing::Linear)
        .Call([visitor] { visitor.Destroy(); });
    // Freed when the walk out begins, not 4 s later, so the queue can move up meanwhile.
    slot.visitorView = {};
    co_return true;
}

void WorldView::CelebrateCompleteWorld() {
    // Whoever is in the queue stays.
    EndFlows();
    for (const WorldVisitorViewContainer& slot : visitorItems) {
        if (slot.visitorView) {
            slot.visitorView->SetCompleteWorldState();
        }
    }
    chefView->SetStateCloud(false);
    chefView->SetCompleteWorldAnimation();
    TransitToUpgradingState(false);
}

} // namespace dishwave::lobby
