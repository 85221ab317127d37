// So many of one item: a reward, a price or a change to the inventory, where a negative amount is spent.
#pragma once

#include <chrono>
#include <string>

namespace dishwave::catalogue {

struct SeveralItem {
    std::string itemId;
    int amount = 0;

    bool operator==(const SeveralItem&) const = default;
};

// How long this amount of a timed item lasts.
std::chrono::minutes DurationOf(const SeveralItem& timedItem);

// The amount as a reward shows it: "500" for a counted item, "30min" or whole hours, "2h", for a timed one.
std::string AmountText(const SeveralItem& item);

} // namespace dishwave::catalogue
