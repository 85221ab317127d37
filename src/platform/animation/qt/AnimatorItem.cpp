/*
 * Keeps one AnimatorState current and drives its progress from the frame loop. Changes of state
 * all go through Enter, whether they come from a name, a trigger, a condition, a `next` or the
 * item being shown again. Enter restarts the time, counts the entry, subscribes to frames if
 * needed and then tells listeners. Advance plays the state on and drops the subscription once
 * nothing is left to move.
 */
#include "platform/animation/qt/AnimatorItem.h"

#include "platform/tasks/FrameLoop.h"

namespace dishwave::inline platform {
namespace {

template <class Predicate>
AnimatorState* FindIn(const QList<AnimatorState*>& states, Predicate matches) {
    const auto found = std::ranges::find_if(states, matches);
    return found != states.end() ? *found : nullptr;
}

} // namespace

void AnimatorItem::componentComplete() {
    QQuickItem::componentComplete();
    // The children exist only by now. Deeper ones are left out, so a nested animator keeps its
    // states to itself.
    states = findChildren<AnimatorState*>(Qt::FindDirectChildrenOnly);
    for (AnimatorState* state : std::as_const(states)) {
        connect(state, &AnimatorState::whenChanged, this, [this, state] { FollowCondition(*state); });
    }
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (restartsOnShow && isVisible()) {
            Enter(StartingState());
        }
    });
    Enter(StartingState());
}

// An item that is drawn under another parent than its owner's, such as a widget lent to a popup, is still shown
// when its owner goes. It is hidden only in the base's destructor, when nothing of this class is left to restart.
AnimatorItem::~AnimatorItem() {
    disconnect(this, &QQuickItem::visibleChanged, this, nullptr);
}

AnimatorState* AnimatorItem::StateNamed(const QString& name) const {
    // Without this check, an unset `initial` or `next` would match a state that has no name.
    return name.isEmpty() ? nullptr : FindIn(states, [&](const AnimatorState* state) { return state->name == name; });
}

AnimatorState* AnimatorItem::StateWithTrigger(const QString& trigger) const {
    return FindIn(states, [&](const AnimatorState* state) { return state->trigger == trigger; });
}

AnimatorState* AnimatorItem::StartingState() const {
    AnimatorState* called = FindIn(states, &AnimatorState::when);
    return called != nullptr ? called : StateNamed(initial);
}

// A condition that turns true takes over even if another still holds. One that turns false matters
// only to the current state.
void AnimatorItem::FollowCondition(AnimatorState& state) {
    if (state.when && current != &state) {
        Enter(&state);
    } else if (!state.when && current == &state) {
        Enter(StartingState());
    }
}

void AnimatorItem::Enter(AnimatorState* state) {
    AnimatorState* previous = std::exchange(current, state);
    time = {};
    // Counts a repeated entry of the same state too, which is how a waiting task notices it.
    ++entryCount;
    if (previous != nullptr && previous != state) {
        previous->Hide();
    }
    if (state != nullptr) {
        state->Show(time, state->loops);
        if (!animating.IsActive()) {
            animating = FrameLoop::Current().Animating.Subscribe([this](Seconds elapsed) { Advance(elapsed); });
        }
    }
    Q_EMIT currentChanged();

    // Comes last, because a handler may itself call Enter and must find the new state in place.
    RunGuarded([&] {
        if (previous != nullptr) {
            Q_EMIT previous->exited();
            StateExited(previous->name.toStdString());
        }
        if (state != nullptr) {
            Q_EMIT state->entered();
            StateEntered(state->name.toStdString());
        }
    });
}

// Raises no events and leaves the entry count alone, so tasks waiting in this state go on waiting.
void AnimatorItem::Rewind() {
    if (current != nullptr) {
        time = {};
        current->Show(time, current->loops);
        if (!animating.IsActive()) {
            animating = FrameLoop::Current().Animating.Subscribe([this](Seconds elapsed) { Advance(elapsed); });
        }
    }
}

void AnimatorItem::Advance(Seconds elapsed) {
    if (current == nullptr) {
        animating.Reset();
        return;
    }
    time += elapsed;
    if (current->loops) {
        // Time runs on while hidden; only the progress stands still, and on showing it jumps to
        // where the loop would be.
        if (isVisible()) {
            current->Show(time, true);
        }
        return;
    }
    current->Show(time, false);
    // Looked at afresh, since bindings that follow the progress may have changed the state during
    // Show.
    if (current != nullptr && !current->loops && current->Played(time) >= 1) {
        // Without a `next` the state stays current, with its progress at 1.
        current->next.isEmpty() ? animating.Reset() : Enter(StateNamed(current->next));
    }
}

} // namespace dishwave::inline platform
