// A short animation written as a chain of steps. It begins with the next frame's animations, runs on game time, and
// ends by itself with its owner or with any object that it moves, so nobody cleans up by hand:
//
//     Animate().Move(card, target, 0.2s).Join().Scale(card, 0, 0.2s).Call([card] { card.Destroy(); });
//
// A step follows all before it, unless Join or At says otherwise, and starts from whatever value it finds then.
// The Tween itself is a handle, to keep only if the animation is to be paused, killed or awaited.
#pragma once

#include "platform/scene/Transform.h"
#include "platform/tasks/Clock.h"
#include "platform/tasks/Task.h"

namespace dishwave::inline platform {

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    InCirc,
    InOutCirc,
    InBack,
    OutBack,
    OutBounce,
};

class Tween {
public:
    // A handle to nothing, which is safe to kill, pause and play.
    Tween() = default;
    explicit Tween(const CancellationToken& owner);

    // To a point of the world.
    Tween& Move(const Transform& object, Vec2 to, Seconds duration);
    Tween& MoveLocal(const Transform& object, Vec2 to, Seconds duration);
    Tween& Scale(const Transform& object, float to, Seconds duration);
    Tween& Rotate(const Transform& object, float toDegrees, Seconds duration);
    Tween& Fade(const Transform& object, float toAlpha, Seconds duration);
    Tween& Value(float from, float to, Seconds duration, std::function<void(float)> apply);
    Tween& Call(std::function<void()> callback);
    Tween& Wait(Seconds duration);

    // For the step before; the default is OutQuad.
    Tween& Ease(Easing easing);
    // The next step begins together with the one before.
    Tween& Join();
    // The next step begins this long after the tween did.
    Tween& At(Seconds time);
    // Starts over, from the same values, for ever.
    Tween& Loop();

    void Pause() const;
    void Play() const;
    // Stops where it is; later callbacks are not called.
    void Kill() const;
    // Neither finished nor killed.
    [[nodiscard]] bool IsActive() const;
    // Cancelled if the tween is killed.
    Task<> Finished() const;

private:
    class Player;
    // Takes the eased progress. It is made when its step begins, so that it knows where to start from.
    using Setter = std::function<void(float)>;

    Tween& Add(Seconds duration, std::function<Setter()> begin);
    template <class T>
    Tween& Change(const Transform& object, T (Transform::*get)() const, void (Transform::*set)(T) const, T to,
                  Seconds duration);

    std::shared_ptr<Player> player;
};

} // namespace dishwave::inline platform
