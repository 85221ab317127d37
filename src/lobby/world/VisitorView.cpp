/*
 * Plays the clips of one visitor's figure on two tracks, the main one for its state and another
 * for an occasional habit. Each state clears both tracks before it starts its clips. Two events
 * tell others how far it is: WorldView waits for OnEndAnimation before a visitor walks out, and
 * LobbyWorldPresenter shows a mission on OnCameToPlace.
 */
#include "lobby/world/VisitorView.h"

#include <fmt/core.h>

namespace dishwave::lobby {

namespace {

constexpr int mainTrack = 0;
constexpr int habitTrack = 1;
constexpr int fewestSecondsToHabit = 15;
constexpr int mostSecondsToHabit = 34;

} // namespace

void VisitorView::OnCreated() {
    // The queue moves up only when the served visitor has finished cheering, so a figure whose cheer never ends would
    // hold it up for good.
    if (const auto cheer = skeletonGraphic.Length(happyAnim); !cheer || *cheer <= Seconds{}) {
        Field("happyAnim")
            .Refuse(fmt::format("names \"{}\", which is no clip of the figure that comes to an end", happyAnim));
    }
    Listen(skeletonGraphic.Completed(), [this](const std::string& clip) {
        if (clip == uniqueIdleAnim) {
            // Starts over with a new random delay, so the habit keeps returning for as long as the
            // visitor idles.
            skeletonGraphic.ClearTracks();
            StartIdleAnimation();
        } else if (clip == happyAnim) {
            OnEndAnimation();
        }
    });
}

void VisitorView::Restart() const {
    breathing.Play(breathing.State());
}

void VisitorView::SetIdleState() {
    // Raised on every call, also for a visitor that is put in its place without walking.
    OnCameToPlace();
    skeletonGraphic.ClearTracks();
    StartIdleAnimation();
}

void VisitorView::SetMoveState() const {
    Play(walkAnim, true);
}

void VisitorView::SetSadState() {
    Play(sadAnim, false);
    // The idle clip is added behind the sad one, which plays once, rather than replacing it.
    StartIdleAnimation();
}

void VisitorView::SetHappyState() const {
    Play(happyAnim, false);
}

void VisitorView::SetCompleteWorldState() const {
    Play(animCompleteWorld, true);
}

void VisitorView::Play(const std::string& clip, bool loop) const {
    // Clears the habit track as well, or a habit still waiting there could start during a walk or
    // a cheer.
    skeletonGraphic.ClearTracks();
    skeletonGraphic.SetAnimation(mainTrack, clip, loop);
}

void VisitorView::StartIdleAnimation() {
    skeletonGraphic.AddAnimation(mainTrack, idleAnim, true);
    skeletonGraphic.AddAnimation(habitTrack, uniqueIdleAnim, false,
                                 Seconds(random.Range(fewestSecondsToHabit, mostSecondsToHabit + 1)));
}

} // namespace dishwave::lobby
