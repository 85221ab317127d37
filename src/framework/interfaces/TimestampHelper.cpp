/*
 * Turns points in time into numbers and texts, and durations into the short texts of timers. The
 * timer texts get their hours, minutes and seconds from one split, which cuts off fractions of a
 * second and lifts negative durations to zero.
 */
#include "framework/interfaces/TimestampHelper.h"

#include <fmt/core.h>

namespace dishwave::inline framework::TimestampHelper {
namespace {

using std::chrono::duration_cast;

// A timer that has run out reads zero.
std::chrono::hh_mm_ss<std::chrono::seconds> Split(Seconds duration) {
    // The cast cuts rather than rounds, so 59.9 s still reads 59.
    return std::chrono::hh_mm_ss(duration_cast<std::chrono::seconds>(std::max(duration, Seconds::zero())));
}

} // namespace

std::int64_t ToUnixTimestamp(UtcTime dateTime) {
    return duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

UtcTime FromUnixTimestamp(std::int64_t timeStamp) {
    return UtcTime(std::chrono::seconds(timeStamp));
}

std::string ToAmplitudeTimestamp(UtcTime dateTime) {
    // Floor goes to the earlier midnight even before 1970, so the rest of the day stays between 0
    // and 24 hours.
    const auto midnight = std::chrono::floor<std::chrono::days>(dateTime);
    const std::chrono::year_month_day date(midnight);
    const auto time = Split(dateTime - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

std::string ToMinutesAndSeconds(Seconds duration) {
    const auto time = Split(duration);
    return fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
}

std::string ToClockString(Seconds duration) {
    // The remainder drops whole days: 25 h is shown as "01:00:00".
    return fmt::format("{:02}:{}", (Split(duration).hours() % 24h).count(), ToMinutesAndSeconds(duration));
}

std::string ToUiString(Seconds duration) {
    // Whole hours only: 2 h 59 min gives "2h".
    return duration < 1h ? ToMinutesAndSeconds(duration) : fmt::format("{}h", Split(duration).hours().count());
}

std::string ToHoursOrMinutes(Seconds duration) {
    // Goes round Split, so fractions stay: 5400 s gives "1.5h".
    return duration < 1h ? fmt::format("{}min", duration / 1min) : fmt::format("{}h", duration / 1h);
}

std::string ToHoursAndMinutes(Seconds duration) {
    const auto time = Split(duration);
    return duration < 1h ? ToMinutesAndSeconds(duration)
                         : fmt::format("{:02}h:{:02}m", time.hours().count(), time.minutes().count());
}

} // namespace dishwave::inline framework::TimestampHelper
