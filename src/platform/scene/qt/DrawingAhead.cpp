#include "platform/scene/qt/DrawingAhead.h"

#include "platform/scene/qt/DrawingCache.h"
#include "platform/scene/qt/WantedDrawings.h"

#include <private/qquickitem_p.h>

namespace dishwave::inline platform::drawings {
namespace {

// A frame spends this long at most on capturing what is drawn ahead, which is mostly turning glyphs into paths.
constexpr auto longestAheadCapture = std::chrono::milliseconds(3);

// Each item below that shows once the item does: the hidden ones are passed over with all that is under them.
template <class Visit>
void VisitDrawn(const QQuickItem& item, const Visit& visit) {
    for (const QQuickItem* child : item.childItems()) {
        if (QQuickItemPrivate::get(child)->explicitVisible) {
            if (const auto* drawn = qobject_cast<const RasterItem*>(child)) {
                visit(*drawn);
            }
            VisitDrawn(*child, visit);
        }
    }
}

} // namespace

void DrawingAhead::Watch(QQuickItem& holder) {
    holders[&holder].holder = &holder;
}

void DrawingAhead::Stop(const QQuickItem* holder, bool isShown) {
    const Ahead ahead = holders.take(holder);
    if (isShown) {
        return;
    }
    for (const QByteArray& key : ahead.keys) {
        Drawings().Drop(key);
    }
}

void DrawingAhead::StartSome() {
    const auto until = std::chrono::steady_clock::now() + longestAheadCapture;
    const auto isTimeLeft = [until] { return std::chrono::steady_clock::now() <= until; };
    WantedDrawings wanted;
    for (Ahead& ahead : holders) {
        if (ahead.holder == nullptr) {
            continue;
        }
        VisitDrawn(*ahead.holder, [&](const RasterItem& item) {
            if (std::optional<RasterItem::Look> look = item.LookNow(true)) {
                wanted.Add(item, std::move(*look));
            }
        });
        ahead.keys.append(wanted.Start(isTimeLeft));
        if (!isTimeLeft()) {
            return;
        }
    }
}

DrawingAhead& DrawnAhead() {
    static auto* ahead = new DrawingAhead();
    return *ahead;
}

} // namespace dishwave::inline platform::drawings
