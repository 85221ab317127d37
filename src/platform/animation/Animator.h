// Handles to the two kinds of motion that a template declares: an Animator, which is in one state at a time,
// and a Skeleton, a cut-out figure that plays named clips on two tracks.
#pragma once

#include "platform/scene/Transform.h"
#include "platform/tasks/Clock.h"
#include "platform/tasks/Task.h"

#include <optional>

namespace dishwave::inline platform {

// A parameter "IsActive" is the animator's property `isActive`. Triggers and parameters take effect at once.
class Animator : public Transform {
public:
    Animator() = default;
    explicit Animator(Transform object);

    // Enters the state that has this trigger, from its start.
    void SetTrigger(const std::string& name) const;
    void Play(const std::string& state) const;
    void SetBool(const std::string& name, bool value) const;
    [[nodiscard]] bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) const;
    void SetInteger(const std::string& name, int value) const;

    // Empty while the animator rests in no state.
    [[nodiscard]] std::string State() const;
    // How far the current state has played: 1 is its end.
    [[nodiscard]] float NormalizedTime() const;

    // Ends when the current state has played this far or has been left. Cancelled with the object.
    Task<> WaitFor(float normalizedTime = 1) const;

    [[nodiscard]] Event<const std::string&>& StateEntered() const;
    [[nodiscard]] Event<const std::string&>& StateExited() const;
};

class Skeleton : public Transform {
public:
    static constexpr int trackCount = 2;

    Skeleton() = default;
    explicit Skeleton(Transform object);

    // Replaces what the track plays and has queued.
    void SetAnimation(int track, const std::string& clip, bool loop) const;
    // Queues a clip: for when the one before it has played once or, given a delay, that long after it began.
    void AddAnimation(int track, const std::string& clip, bool loop, Seconds delay = {}) const;
    void ClearTracks() const;

    // The clip that the track plays; empty when it rests.
    [[nodiscard]] std::string Current(int track) const;
    // How long the clip takes to play once; empty when the skeleton has no clip of that name. One of no length
    // never reports its end.
    [[nodiscard]] std::optional<Seconds> Length(const std::string& clip) const;
    // With the clip's name, each time that one has played to its end.
    [[nodiscard]] Event<const std::string&>& Completed() const;
};

} // namespace dishwave::inline platform
