/*
 * Reads a timed item's amount as hours or minutes, depending on its id, and writes amounts out as
 * short text.
 */
#include "catalogue/interfaces/SeveralItem.h"

#include "catalogue/interfaces/KnownItems.h"

namespace dishwave::catalogue {

using std::chrono::hours;
using std::chrono::minutes;

minutes DurationOf(const SeveralItem& timedItem) {
    return IsOneHourItem(timedItem.itemId) ? hours(timedItem.amount) : minutes(timedItem.amount);
}

std::string AmountText(const SeveralItem& item) {
    if (!IsTimedItem(item.itemId)) {
        return std::to_string(item.amount);
    }
    const minutes duration = DurationOf(item);
    if (duration < hours(1)) {
        return std::to_string(duration.count()) + "min";
    }
    // Rounds down to whole hours, so 90 minutes read "1h".
    return std::to_string(std::chrono::floor<hours>(duration).count()) + "h";
}

} // namespace dishwave::catalogue
