// The places that a template has laid out for so many rewards. A popup that shows rewards needs at least one layout,
// and every layout a place at least, so a template without them is turned away when it is made.
#pragma once

#include "platform/scene/FieldValue.h"

#include <algorithm>

namespace dishwave::inline framework {

struct RewardPosition {
    explicit RewardPosition(const FieldValue& layout)
        : amount(layout["amount"]), points(layout["points"].As<std::vector<Transform>>()) {
        if (points.empty()) {
            layout.Refuse("has a layout without places");
        }
    }

    int amount;
    std::vector<Transform> points;
};

// From the fewest rewards to the most.
class RewardLayouts {
public:
    explicit RewardLayouts(const FieldValue& field) : layouts(field.As<std::vector<RewardPosition>>()) {
        if (layouts.empty()) {
            field.Refuse("lays out no places for rewards");
        }
    }

    [[nodiscard]] const std::vector<RewardPosition>& All() const { return layouts; }

private:
    std::vector<RewardPosition> layouts;
};

// Of the first layout that has room for that many rewards, or else of the last; never empty.
inline const std::vector<Transform>& PointsFor(const RewardLayouts& layouts, std::ptrdiff_t count) {
    const auto& all = layouts.All();
    const auto fitting = std::ranges::find_if(all, [count](const auto& layout) { return layout.amount >= count; });
    return (fitting != all.end() ? *fitting : all.back()).points;
}

} // namespace dishwave::inline framework
