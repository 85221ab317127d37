/*
 * Plays a chain of timed steps on the frame loop's Animating event. Methods that make a step end
 * in Add, which gives it a start time and stretches the total length; Join and At only set the
 * start that the next Add uses up. On each frame Player::Advance moves the time on and applies the
 * steps that are due. The handle shares its Player with the subscription, so dropping the handle
 * does not stop the motion, while finishing, Kill or a cancelled token does.
 */
#include "platform/animation/Tween.h"

#include "platform/log/Log.h"
#include "platform/tasks/FrameLoop.h"

#include <QEasingCurve>

namespace dishwave::inline platform {
namespace {

// Summed frame times can fall a hair short of an exact end, which would cost one more frame.
// Comparisons with a start or an end allow for this much.
constexpr Seconds rounding = 1us;

float Eased(Easing easing, double progress) {
    using enum QEasingCurve::Type;
    // Indexed by the value of Easing, so both lists must keep the same order and length.
    static const std::array<QEasingCurve, 12> curves{Linear,    InQuad, OutQuad,   InOutQuad, InCubic, OutCubic,
                                                     InOutSine, InCirc, InOutCirc, InBack,    OutBack, OutBounce};
    return static_cast<float>(curves.at(static_cast<std::size_t>(easing)).valueForProgress(progress));
}

} // namespace

// Holds itself, through its subscription to the frame loop, for as long as it plays.
class Tween::Player : public Listener {
public:
    struct Step {
        Seconds start;
        Seconds duration;
        std::function<Setter()> begin;
        Easing easing = Easing::OutQuad;
        // Empty until the step first runs, then kept for later rounds of a loop.
        Setter setter;
        bool isDone = false;
    };

    void EndWith(const CancellationToken& token) {
        // A token that is already cancelled kills the tween at once, and a tween that is over
        // takes no new registration.
        if (token.IsCancelled()) {
            Kill();
        } else if (!finished.IsDone()) {
            Keep(token.OnCancel([this] { Kill(); }));
        }
    }

    void Advance(Seconds elapsed) {
        if (isPaused) {
            return;
        }
        time += elapsed;
        try {
            // A setter may kill the tween, and the steps after it must then not run.
            for (std::size_t i = 0; i < steps.size() && !finished.IsDone(); ++i) {
                Apply(steps[i]);
            }
        } catch (const std::exception& error) {
            Log::Fault("A tween failed: {}", error.what());
            Kill();
        }
        if (time + rounding >= length) {
            loops ? Rewind() : Finish();
        }
    }

    void Kill() {
        StopListening();
        finished.Cancel();
    }

    std::vector<Step> steps;
    Seconds length{};
    std::optional<Seconds> nextStart;
    bool loops = false;
    bool isPaused = false;
    CompletionSource<> finished;

private:
    void Apply(Step& step) const {
        // A finished step is skipped, so it no longer overwrites what a later step or other code
        // sets.
        if (step.isDone || time + rounding < step.start) {
            return;
        }
        if (!step.setter) {
            step.setter = step.begin();
        }
        // Marked done before the setter runs, which then gets exactly 1 whatever the easing. A
        // step of no length is done on its first run, so the division below never sees a zero
        // duration.
        step.isDone = time + rounding >= step.start + step.duration;
        step.setter(step.isDone ? 1 : Eased(step.easing, (time - step.start) / step.duration));
    }

    void Rewind() {
        // Carries the overshoot into the next round: with a length of 1 s, a time of 1.02 s
        // becomes 0.02 s. The rounding can let a round end slightly early, hence the floor at
        // zero.
        time = std::max(time - length, Seconds::zero());
        for (Step& step : steps) {
            step.isDone = false;
        }
    }

    void Finish() {
        StopListening();
        finished.SetResult();
    }

    Seconds time{};
};

Tween::Tween(const CancellationToken& owner) : player(std::make_shared<Player>()) {
    FrameLoop& loop = FrameLoop::Current();
    // Subscribed before the tokens are looked at, so that a cancelled owner also ends this
    // subscription.
    player->Listen(loop.Animating, [playing = player](Seconds elapsed) { playing->Advance(elapsed); });
    player->EndWith(owner);
    player->EndWith(loop.Lifetime());
}

// In the chain Move 0.2 s, Join, Scale 0.2 s, Call, both motions start at 0 and the length stays
// 0.2 s, which is where Call starts.
Tween& Tween::Add(Seconds duration, std::function<Setter()> begin) {
    const Seconds start = std::exchange(player->nextStart, std::nullopt).value_or(player->length);
    player->steps.push_back({start, duration, std::move(begin)});
    player->length = std::max(player->length, start + duration);
    return *this;
}

template <class T>
Tween& Tween::Change(const Transform& object, T (Transform::*get)() const, void (Transform::*set)(T) const, T to,
                     Seconds duration) {
    player->EndWith(object.Lifetime());
    return Add(duration, [=]() -> Setter {
        // Reads the starting value when the step begins, not when the chain is written. Fading
        // from 1 to 0, a progress of 0.25 sets 0.75.
        return [=, from = (object.*get)()](float progress) { (object.*set)(from * (1 - progress) + to * progress); };
    });
}

Tween& Tween::Move(const Transform& object, Vec2 to, Seconds duration) {
    return Change(object, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween& Tween::MoveLocal(const Transform& object, Vec2 to, Seconds duration) {
    return Change(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween& Tween::Scale(const Transform& object, float to, Seconds duration) {
    return Change(object, &Transform::Scale, &Transform::SetScale, to, duration);
}

Tween& Tween::Rotate(const Transform& object, float toDegrees, Seconds duration) {
    // Blends the plain numbers and does not seek the shorter way: from 350 to 10 it turns back
    // through 180.
    return Change(object, &Transform::Rotation, &Transform::SetRotation, toDegrees, duration);
}

Tween& Tween::Fade(const Transform& object, float toAlpha, Seconds duration) {
    return Change(object, &Transform::Alpha, &Transform::SetAlpha, toAlpha, duration);
}

Tween& Tween::Value(float from, float to, Seconds duration, std::function<void(float)> apply) {
    const Setter setter = [=](float progress) { apply(std::lerp(from, to, progress)); };
    return Add(duration, [setter] { return Setter(setter); });
}

Tween& Tween::Call(std::function<void()> callback) {
    // A step of no length runs its setter once per round, and so the callback too.
    return Value(0, 1, 0s, [callback = std::move(callback)](float) { callback(); });
}

Tween& Tween::Wait(Seconds duration) {
    // Does nothing but stretch the length, which pushes back the step added next.
    return Value(0, 1, duration, [](float) {});
}

Tween& Tween::Ease(Easing easing) {
    // Needs a step to have been added before.
    player->steps.back().easing = easing;
    return *this;
}

Tween& Tween::Join() {
    return At(player->steps.empty() ? 0s : player->steps.back().start);
}

Tween& Tween::At(Seconds time) {
    // Holds for one step; the one after it follows the whole length again.
    player->nextStart = time;
    return *this;
}

Tween& Tween::Loop() {
    player->loops = true;
    return *this;
}

void Tween::Pause() const {
    if (player) {
        player->isPaused = true;
    }
}

void Tween::Play() const {
    if (player) {
        player->isPaused = false;
    }
}

void Tween::Kill() const {
    if (player) {
        player->Kill();
    }
}

bool Tween::IsActive() const {
    return player && !player->finished.IsDone();
}

Task<> Tween::Finished() const {
    return (player ? player->finished : CompletionSource<>()).GetTask();
}

} // namespace dishwave::inline platform
