#pragma once

#include "platform/scene/Widgets.h"
#include "platform/tasks/Clock.h"
#include "platform/tasks/Task.h"

namespace dishwave::inline framework {

// One of TimestampHelper's.
using TimeFormat = std::string (*)(Seconds);

// Keeps a label showing the time that is left, by whichever clock `timeLeft` reads, and ends on showing zero.
// It is cancelled with the label, or by the token.
Task<> CountDown(Label label, std::function<Seconds()> timeLeft, TimeFormat format, CancellationToken token = {});

} // namespace dishwave::inline framework
