/*
 * Rewrites the label once a frame from a fresh reading of the time left, so skipped frames add no
 * drift.
 */
#include "framework/interfaces/Countdown.h"

#include "platform/tasks/Waits.h"

namespace dishwave::inline framework {
namespace {

Task<> Tick(Label label, std::function<Seconds()> timeLeft, TimeFormat format, EndsWith /*token*/,
            EndsWith /*labelLifetime*/) {
    for (Seconds left = timeLeft(); left > 0s; left = timeLeft()) {
        label.SetText(format(left));
        co_await NextFrame();
    }
    label.SetText(format(0s));
}

} // namespace

Task<> CountDown(Label label, std::function<Seconds()> timeLeft, TimeFormat format, CancellationToken token) {
    // Taken before the label is moved from, as arguments are evaluated in no fixed order.
    CancellationToken labelLifetime = label.Lifetime();
    return Tick(std::move(label), std::move(timeLeft), format, std::move(token), std::move(labelLifetime));
}

} // namespace dishwave::inline framework
