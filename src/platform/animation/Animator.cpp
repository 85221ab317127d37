/*
 * Turns calls by name on a handle into work on the AnimatorItem or SkeletonItem behind the
 * object's node. The constructors check that the node is of the right kind, and later calls look
 * the item up again, so a handle keeps no state of its own. Names of states, triggers and clips go
 * through Found, which refuses unknown ones, while parameters become properties of the node.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/qt/AnimatorItem.h"
#include "platform/animation/qt/SkeletonItem.h"
#include "platform/scene/qt/Node.h"
#include "platform/tasks/Waits.h"

namespace dishwave::inline platform {
namespace {

AnimatorItem& ItemOf(const Animator& animator) {
    return animator.GetNode().As<AnimatorItem>("an Animator");
}

SkeletonItem& ItemOf(const Skeleton& skeleton) {
    return skeleton.GetNode().As<SkeletonItem>("a Skeleton");
}

template <class Kind>
Kind& Found(Kind* clip, const Transform& object, const char* what, const std::string& name) {
    // Refuse has to leave by an exception, since the pointer is dereferenced right after.
    if (clip == nullptr) {
        object.GetNode().Refuse(std::string("has no ") + what + " \"" + name + '"');
    }
    return *clip;
}

// Only the first letter changes: "IsActive" gives "isActive". An empty name throws
// std::out_of_range from at().
std::string PropertyOf(std::string parameter) {
    parameter.at(0) = static_cast<char>(std::tolower(parameter.at(0)));
    return parameter;
}

// Compares entry counts and not states, so entering the same state anew also ends the wait. With
// no current state the time reads as 1, and a wait for 1 or less is over at once.
Task<> WaitInState(Animator animator, float normalizedTime, EndsWith /*lifetime*/) {
    const AnimatorItem& item = ItemOf(animator);
    const int entry = item.EntryCount();
    co_await WaitUntil([&] { return item.EntryCount() != entry || item.NormalizedTime() >= normalizedTime; });
}

} // namespace

Animator::Animator(Transform object) : Transform(std::move(object)) {
    // Called for its check alone: a node of another kind is turned down here and not at first use.
    ItemOf(*this);
}

void Animator::SetTrigger(const std::string& name) const {
    AnimatorItem& item = ItemOf(*this);
    item.Enter(&Found(item.StateWithTrigger(QString::fromStdString(name)), *this, "trigger", name));
}

void Animator::Play(const std::string& state) const {
    AnimatorItem& item = ItemOf(*this);
    item.Enter(&Found(item.StateNamed(QString::fromStdString(state)), *this, "state", state));
}

void Animator::SetBool(const std::string& name, bool value) const {
    SetFlag(PropertyOf(name).c_str(), value);
}

bool Animator::GetBool(const std::string& name) const {
    return GetFlag(PropertyOf(name).c_str());
}

void Animator::SetFloat(const std::string& name, float value) const {
    SetNumber(PropertyOf(name).c_str(), value);
}

void Animator::SetInteger(const std::string& name, int value) const {
    SetNumber(PropertyOf(name).c_str(), value);
}

std::string Animator::State() const {
    return ItemOf(*this).Current().toStdString();
}

// Not capped at 1: a looping state of 2 seconds reads about 2.5 after 5 seconds.
float Animator::NormalizedTime() const {
    return static_cast<float>(ItemOf(*this).NormalizedTime());
}

Task<> Animator::WaitFor(float normalizedTime) const {
    return WaitInState(*this, normalizedTime, Lifetime());
}

Event<const std::string&>& Animator::StateEntered() const {
    return ItemOf(*this).StateEntered;
}

Event<const std::string&>& Animator::StateExited() const {
    return ItemOf(*this).StateExited;
}

Skeleton::Skeleton(Transform object) : Transform(std::move(object)) {
    ItemOf(*this);
}

void Skeleton::SetAnimation(int track, const std::string& clip, bool loop) const {
    // Leaves the track at rest, so that the clip queued next starts within this call instead of
    // waiting for the one before.
    ItemOf(*this).Clear(track);
    AddAnimation(track, clip, loop);
}

void Skeleton::AddAnimation(int track, const std::string& clip, bool loop, Seconds delay) const {
    SkeletonItem& item = ItemOf(*this);
    item.Queue(track, {&Found(item.ClipNamed(QString::fromStdString(clip)), *this, "clip", clip), loop, delay});
}

void Skeleton::ClearTracks() const {
    for (int track = 0; track < trackCount; ++track) {
        ItemOf(*this).Clear(track);
    }
}

std::string Skeleton::Current(int track) const {
    return ItemOf(*this).Current(track).toStdString();
}

// An unknown name is an ordinary answer here, not refused as in AddAnimation.
std::optional<Seconds> Skeleton::Length(const std::string& clip) const {
    const Clip* found = ItemOf(*this).ClipNamed(QString::fromStdString(clip));
    return found != nullptr ? std::optional(Seconds(found->duration)) : std::nullopt;
}

Event<const std::string&>& Skeleton::Completed() const {
    return ItemOf(*this).Completed;
}

} // namespace dishwave::inline platform
