// The places that a template has laid out for so many rewards.
#pragma once

#include "platform/scene/FieldValue.h"

#include <algorithm>

namespace dishwave::inline framework {

struct RewardPosition {
    explicit RewardPosition(const FieldValue& layout)
        : amount(layout["amount"]), points(layout["points"].As<std::vector<Transform>>()) {}

    int amount;
    std::vector<Transform> points;
};

// Of the first layout that has room for that many rewards, or else of the last.
inline const std::vector<Transform>& PointsFor(const std::vector<RewardPosition>& layouts, std::ptrdiff_t count) {
    const auto fitting = std::ranges::find_if(layouts, [count](const auto& layout) { return layout.amount >= count; });
    return (fitting != layouts.end() ? *fitting : layouts.back()).points;
}

} // namespace dishwave::inline framework
