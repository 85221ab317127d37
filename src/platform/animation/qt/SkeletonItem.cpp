/*
 * Plays clips on independent tracks, each with one playing entry, a queue and the time since that
 * entry began. Queue and the per-frame Advance both end in StartNextIfDue, the one place where a
 * queued clip takes over. Clear empties a track at once without reporting completion.
 */
#include "platform/animation/qt/SkeletonItem.h"

#include "platform/tasks/FrameLoop.h"

namespace dishwave::inline platform {

SkeletonItem::SkeletonItem()
    : animating(FrameLoop::Current().Animating.Subscribe([this](Seconds elapsed) {
          for (Track& track : tracks) {
              Advance(track, elapsed);
          }
      })) {}

Clip* SkeletonItem::ClipNamed(const QString& name) const {
    const auto clips = findChildren<Clip*>(Qt::FindDirectChildrenOnly);
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found != clips.end() ? *found : nullptr;
}

void SkeletonItem::Queue(int trackIndex, const Entry& entry) {
    Track& track = tracks.at(trackIndex);
    if (track.playing.clip == nullptr && track.queued.empty()) {
        // The time of a resting track runs on, so it restarts here for a delay to count from now.
        track.time = {};
    }
    track.queued.push_back(entry);
    StartNextIfDue(track);
}

void SkeletonItem::Clear(int trackIndex) {
    if (Clip* clip = std::exchange(tracks.at(trackIndex), {}).playing.clip) {
        clip->Hide();
    }
}

QString SkeletonItem::Current(int track) const {
    const Clip* clip = tracks.at(track).playing.clip;
    return clip != nullptr ? clip->name : QString();
}

void SkeletonItem::Advance(Track& track, Seconds elapsed) {
    const Seconds before = std::exchange(track.time, track.time + elapsed);
    if (Clip* clip = track.playing.clip) {
        const bool loops = track.playing.loops;
        const auto timesPlayed = [&](Seconds time) { return static_cast<int>(clip->Played(time)); };
        clip->Show(track.time, loops);
        // Reports when a whole play is crossed: a looping 1 s clip going from 0.9 s to 1.1 s does
        // so. Without looping only the first crossing counts, though the time runs on.
        if (timesPlayed(track.time) > timesPlayed(before) && (loops || timesPlayed(before) == 0)) {
            RunGuarded([&] { Completed(clip->name.toStdString()); });
        }
    }
    StartNextIfDue(track);
}

void SkeletonItem::StartNextIfDue(Track& track) {
    if (track.queued.empty()) {
        return;
    }
    Clip* previous = track.playing.clip;
    const Seconds delay = track.queued.front().delay;
    // A delay counts from the start of the playing clip and may cut it short. Without one, even a
    // looping clip gives way once it has played through.
    if (delay > 0s ? track.time < delay : previous != nullptr && previous->Played(track.time) < 1) {
        return;
    }
    track.playing = track.queued.front();
    track.queued.pop_front();
    track.time = {};
    if (previous != nullptr) {
        // Hidden before the next is shown, because both may be the same clip, which would
        // otherwise end up inactive.
        previous->Hide();
    }
    track.playing.clip->Show(track.time, track.playing.loops);
}

} // namespace dishwave::inline platform
