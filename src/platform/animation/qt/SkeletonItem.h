// `Skeleton` in templates: a cut-out figure of nested items, whose joints are bound to the progress of its Clips.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/qt/Clip.h"

#include <QQuickItem>

#include <array>
#include <deque>

namespace dishwave::inline platform {

class SkeletonItem : public QQuickItem {
    Q_OBJECT

public:
    struct Entry {
        Clip* clip = nullptr;
        bool loops = false;
        Seconds delay{};
    };

    SkeletonItem();

    [[nodiscard]] Clip* ClipNamed(const QString& name) const;
    void Queue(int track, const Entry& entry);
    void Clear(int track);
    [[nodiscard]] QString Current(int track) const;

    Event<const std::string&> Completed;

private:
    struct Track {
        Entry playing;
        Seconds time{};
        std::deque<Entry> queued;
    };

    void Advance(Track& track, Seconds elapsed);
    static void StartNextIfDue(Track& track);

    std::array<Track, Skeleton::trackCount> tracks;
    Subscription animating;
};

} // namespace dishwave::inline platform
