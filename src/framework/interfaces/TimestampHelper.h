// Dates as numbers and texts, and durations as timers show them.
#pragma once

#include "platform/tasks/Clock.h"

#include <cstdint>
#include <string>

namespace dishwave::inline framework::TimestampHelper {

std::int64_t ToUnixTimestamp(UtcTime dateTime);
UtcTime FromUnixTimestamp(std::int64_t timeStamp);

// "2030-01-31T09:05:00"
std::string ToAmplitudeTimestamp(UtcTime dateTime);

// "05:07", without the hours.
std::string ToMinutesAndSeconds(Seconds duration);
// "01:05:07", without the days.
std::string ToClockString(Seconds duration);
// "05:07" under an hour, then "2h".
std::string ToUiString(Seconds duration);
// "30min" under an hour, then "1.5h".
std::string ToHoursOrMinutes(Seconds duration);
// "05:07" under an hour, then "01h:30m".
std::string ToHoursAndMinutes(Seconds duration);

} // namespace dishwave::inline framework::TimestampHelper
