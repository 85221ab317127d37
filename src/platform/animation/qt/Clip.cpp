#include "platform/animation/qt/Clip.h"

#include <QVariant>

#include <cmath>

namespace dishwave::inline platform {

qreal Clip::Played(Seconds time) const {
    constexpr Seconds rounding = 1us;
    return duration > 0 ? (time + rounding).count() / duration : 1;
}

void Clip::Show(Seconds time, bool loops) {
    Set(true, loops ? std::fmod(Played(time), 1) : std::min(Played(time), 1.0));
}

void Clip::Hide() {
    Set(false, 0);
}

void Clip::Set(bool newIsActive, qreal newProgress) {
    const bool isSwitched = std::exchange(isActive, newIsActive) != newIsActive;
    const bool hasMoved = std::exchange(progress, newProgress) != newProgress;
    if (timeline != nullptr) {
        const qreal start = timeline->property("startFrame").toReal();
        timeline->setProperty("enabled", isActive);
        timeline->setProperty("currentFrame", std::lerp(start, timeline->property("endFrame").toReal(), progress));
    }
    if (isSwitched) {
        Q_EMIT activeChanged();
    }
    if (hasMoved) {
        Q_EMIT progressChanged();
    }
}

} // namespace dishwave::inline platform
