// Dates as the outside services write them: "2030-01-31T12:00:00.250000Z".
#pragma once

#include "platform/tasks/Clock.h"

#include <optional>
#include <string>

namespace dishwave::inline platform {

std::string ToIsoTime(UtcTime time);

// The fraction and the zone may be left out; without a zone it is UTC. Nothing for any other text.
std::optional<UtcTime> ParseIsoTime(const std::string& text);

} // namespace dishwave::inline platform
