/*
 * Converts between UTC times and ISO 8601 text, one function for each direction.
 */
#include "platform/device/IsoTime.h"

#include <QRegularExpression>
#include <fmt/core.h>

namespace dishwave::inline platform {

using namespace std::chrono;

std::string ToIsoTime(UtcTime time) {
    // Rounds down also before 1970, so the time of day is never negative: one second before the
    // epoch is 23:59:59 on 1969-12-31.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss ofDay(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), ofDay.hours().count(),
                       ofDay.minutes().count(), ofDay.seconds().count(), ofDay.subseconds().count());
}

std::optional<UtcTime> ParseIsoTime(const std::string& text) {
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        R"((?<year>\d{4})-(?<month>\d\d)-(?<day>\d\d)T(?<hour>[01]\d|2[0-3]):(?<minute>[0-5]\d):(?<second>[0-5]\d))"
        R"((?<fraction>\.\d+)?(Z|(?<sign>[+-])(?<zoneHour>\d\d):(?<zoneMinute>\d\d))?)"));
    const QRegularExpressionMatch match = form.match(QString::fromStdString(text));
    const auto number = [&match](const char* part) { return match.captured(part).toInt(); };
    const year_month_day date = year(number("year")) / number("month") / number("day");
    // Without a match every number above is 0, which makes no valid date. The check of the date
    // itself is for texts that fit the pattern, such as 2030-02-30.
    if (!match.hasMatch() || !date.ok()) {
        return std::nullopt;
    }
    const auto fraction = round<UtcTime::duration>(Seconds(match.captured("fraction").toDouble()));
    const auto zone = hours(number("zoneHour")) + minutes(number("zoneMinute"));
    // With a plus sign local time is ahead of UTC, so the zone is subtracted: 12:00+02:00 is 10:00
    // UTC.
    return sys_days(date) + hours(number("hour")) + minutes(number("minute")) + seconds(number("second")) + fraction +
           (match.captured("sign") == "-" ? zone : -zone);
}

} // namespace dishwave::inline platform
