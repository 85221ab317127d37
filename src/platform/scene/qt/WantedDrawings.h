// The drawings that items will ask for, gathered to be started before they do: the largest first, since they end
// last.
#pragma once

#include "platform/scene/qt/RasterItem.h"

#include <chrono>
#include <vector>

namespace dishwave::inline platform::drawings {

class WantedDrawings {
public:
    using Clock = std::chrono::steady_clock;

    // Unless the cache keeps it, or has it on its way.
    void Add(const RasterItem& item, RasterItem::Look look);
    // Those still wanted, until then at most; the keys of those started. None are wanted afterwards.
    QList<QByteArray> Start(Clock::time_point until = Clock::time_point::max());

private:
    std::vector<std::pair<const RasterItem*, RasterItem::Look>> wanted;
};

} // namespace dishwave::inline platform::drawings
