/*
 * Turns elapsed time into a clip's active flag and progress, and signals only real changes.
 */
#include "platform/animation/qt/Clip.h"

#include <cmath>
#include <utility>

namespace dishwave::inline platform {

qreal Clip::Played(Seconds time) const {
    constexpr Seconds rounding = 1us;
    // A clip of no length counts as played once from the start.
    return duration > 0 ? (time + rounding).count() / duration : 1;
}

void Clip::Show(Seconds time, bool loops) {
    // After 5 s a clip of 2 s shows about 0.5 if it loops, else 1.
    Set(true, loops ? std::fmod(Played(time), 1) : std::min(Played(time), 1.0));
}

void Clip::Hide() {
    Set(false, 0);
}

void Clip::Set(bool newIsActive, qreal newProgress) {
    // Both values change before either signal, so a binding never sees a mixed pair.
    const bool isSwitched = std::exchange(isActive, newIsActive) != newIsActive;
    const bool hasMoved = std::exchange(progress, newProgress) != newProgress;
    if (isSwitched) {
        Q_EMIT activeChanged();
    }
    if (hasMoved) {
        Q_EMIT progressChanged();
    }
}

} // namespace dishwave::inline platform
