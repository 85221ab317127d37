/*
 * Converts both ways between UTC time and the stored ticks, measuring from one shared epoch; ten
 * million ticks, a value of 10000000, are one second after it.
 */
#include "player/interfaces/ProfileRecords.h"

namespace dishwave::player {

namespace {

using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr UtcTime fileTimeEpoch = std::chrono::sys_days(std::chrono::year(1601) / 1 / 1);

} // namespace

JsonDateTime JsonDateTime::From(UtcTime time) {
    return {FileTicks(time - fileTimeEpoch).count()};
}

UtcTime JsonDateTime::ToUtcTime() const {
    return fileTimeEpoch + std::chrono::floor<UtcTime::duration>(FileTicks(value));
}

} // namespace dishwave::player
