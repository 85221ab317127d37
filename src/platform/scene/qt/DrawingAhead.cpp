// Drawing what an object made out of sight will show, while it is made, so that it is ready by the time that the
// object shows; and dropping it if the object is abandoned instead.
#include "platform/scene/qt/BandedPainting.h"
#include "platform/scene/qt/DrawingCache.h"
#include "platform/scene/qt/RasterItem.h"

#include <QPointer>
#include <private/qquickitem_p.h>

namespace dishwave::inline platform {
namespace {

using namespace drawings;

// A frame spends this long at most on capturing what is drawn ahead, which is mostly turning glyphs into paths.
constexpr auto longestAheadCapture = std::chrono::milliseconds(3);

// Objects made out of sight, by their holders, and the drawings started ahead for each.
struct Ahead {
    QPointer<QQuickItem> holder;
    QList<QByteArray> keys;
};

QHash<const QQuickItem*, Ahead>& DrawnAhead() {
    static auto* ahead = new QHash<const QQuickItem*, Ahead>();
    return *ahead;
}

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

void RasterItem::DrawAhead(QQuickItem& holder) {
    DrawnAhead()[&holder].holder = &holder;
}

void RasterItem::StopDrawingAhead(const QQuickItem* holder, bool isShown) {
    const Ahead ahead = DrawnAhead().take(holder);
    if (isShown) {
        return;
    }
    for (const QByteArray& key : ahead.keys) {
        if (const std::shared_ptr<Painting> painting = Started().take(key)) {
            painting->Cancel();
            Dropped().push_back(painting);
        } else if (const QImage* image = Cache().Peek(key); image != nullptr && IsUnused(key, *image)) {
            Cache().Remove(key);
        }
    }
}

void RasterItem::StartDrawingsAhead() {
    // For a while: what is left starts in later frames.
    const auto aheadUntil = std::chrono::steady_clock::now() + longestAheadCapture;
    std::vector<std::pair<const RasterItem*, Look>> wanted;
    for (Ahead& ahead : DrawnAhead()) {
        if (ahead.holder == nullptr) {
            continue;
        }
        wanted.clear();
        VisitDrawn(*ahead.holder, [&](const RasterItem& item) {
            if (std::optional<Look> look = item.LookNow(true);
                look && !Cache().Contains(look->key) && !Started().contains(look->key)) {
                wanted.emplace_back(&item, std::move(*look));
            }
        });
        SortLargestFirst(wanted);
        for (const auto& [item, look] : wanted) {
            if (std::chrono::steady_clock::now() > aheadUntil) {
                return;
            }
            if (!Started().contains(look.key)) {
                item->StartDrawing(look);
                ahead.keys.append(look.key);
            }
        }
    }
}

} // namespace dishwave::inline platform
