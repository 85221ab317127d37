// The drawings that items will ask for, gathered to be started before they do: the largest first, since they end
// last.
#pragma once

#include "platform/scene/qt/RasterItem.h"

#include <functional>
#include <vector>

namespace dishwave::inline platform::drawings {

class WantedDrawings {
public:
    // Unless the cache keeps it, or has it on its way.
    void Add(const RasterItem& item, RasterItem::Look look);
    // Those still wanted, for as long as there is time left, if that is asked; the keys of those started. None are
    // wanted afterwards.
    QList<QByteArray> Start(const std::function<bool()>& isTimeLeft = {});

private:
    std::vector<std::pair<const RasterItem*, RasterItem::Look>> wanted;
};

} // namespace dishwave::inline platform::drawings
