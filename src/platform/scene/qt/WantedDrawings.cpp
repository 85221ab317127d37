/*
 * Gathers the drawings that the cache lacks and starts them by falling pixel count, so that 200 by
 * 100 goes before 50 by 50. Items are held by plain pointer and must live until Start has run.
 */
#include "platform/scene/qt/WantedDrawings.h"

#include "platform/scene/qt/DrawingCache.h"

namespace dishwave::inline platform::drawings {

void WantedDrawings::Add(const RasterItem& item, RasterItem::Look look) {
    if (Drawings().Wants(look.key)) {
        wanted.emplace_back(&item, std::move(look));
    }
}

QList<QByteArray> WantedDrawings::Start(const std::function<bool()>& isTimeLeft) {
    std::ranges::sort(wanted, std::greater{},
                      [](const auto& item) { return item.second.pixels.width() * item.second.pixels.height(); });
    QList<QByteArray> started;
    // The list is emptied up front: what the time does not suffice for is dropped, not kept for
    // the next call.
    for (const auto& [item, look] : std::exchange(wanted, {})) {
        if (isTimeLeft && !isTimeLeft()) {
            break;
        }
        // Items that look alike want one drawing.
        if (Drawings().Wants(look.key)) {
            item->StartDrawing(look);
            started.append(look.key);
        }
    }
    return started;
}

} // namespace dishwave::inline platform::drawings
