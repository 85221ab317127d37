// What both hosts need of Qt: the application object, the types that templates use, and QML's own animations
// running on the game clock.
#pragma once

#include "platform/tasks/FrameLoop.h"

#include <QAbstractAnimation>
#include <QVariantAnimation>

namespace dishwave::inline platform {

// Starts Qt, once for the life of the process.
void StartQt();

class GameClockAnimations final : QAnimationDriver {
public:
    explicit GameClockAnimations(FrameLoop& loop);
    ~GameClockAnimations() override;

private:
    [[nodiscard]] qint64 elapsed() const override;

    Seconds time{};
    // With nothing but pauses running, Qt would go by the system's clock instead of asking the driver.
    QVariantAnimation endless;
    Subscription animating;
};

} // namespace dishwave::inline platform
