#include "platform/scene/qt/RasterItem.h"

#include "platform/scene/qt/BandedPainting.h"
#include "platform/scene/qt/DrawingAhead.h"
#include "platform/scene/qt/DrawingCache.h"
#include "platform/scene/qt/ItemTree.h"
#include "platform/scene/qt/PaintingWorkshop.h"
#include "platform/scene/qt/QuickStage.h"
#include "platform/scene/qt/WantedDrawings.h"

#include <QQuickWindow>

namespace dishwave::inline platform {
namespace {

using namespace drawings;

// A frame waits this long at most for its drawings, from the moment that it starts them. A drawing that takes longer
// is shown a frame or a few later, and meanwhile its item looks as it did: the game goes on while a worker paints it.
constexpr Seconds longestWait = 8ms;
std::chrono::steady_clock::time_point waitedUntil;

QSize PixelSize(const QRectF& area, qreal scale) {
    constexpr qreal rounding = 0.01;
    return {qCeil(area.width() * scale - rounding), qCeil(area.height() * scale - rounding)};
}

QTransform PlaneToPixels(const QRectF& area, QSize pixels) {
    return QTransform()
        .scale(pixels.width() / area.width(), pixels.height() / area.height())
        .translate(-area.left(), -area.top());
}

// Items that have changed since the window last synchronised.
QSet<const RasterItem*>& Changed() {
    // Never destroyed: an item may outlive the program's statics.
    static auto* items = new QSet<const RasterItem*>();
    return *items;
}

} // namespace

RasterItem::RasterItem() {
    setFlag(ItemHasContents);
    RedrawOn({&RasterItem::sharpnessChanged, &RasterItem::fillAmountChanged, &RasterItem::fillFromChanged});
}

RasterItem::~RasterItem() {
    // What is left of the item now leaves its parent. Under a hidden one it counts as shown again, and a binding may
    // answer that with a change of its own: nothing of that may reach the drawing part, which is gone, and ask for
    // it to be drawn in the next frame.
    disconnect(this, nullptr, this, nullptr);
    Changed().remove(this);
    Show({});
}

void RasterItem::Redraw() {
    if (isVisible()) {
        Refresh();
    }
}

void RasterItem::Refresh() {
    Changed().insert(this);
    update();
}

void RasterItem::DrawFor(QQuickWindow& window, QObject& context) {
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &context, &RasterItem::StartDrawings);
    QObject::connect(&window, &QQuickWindow::afterSynchronizing, &context, [] { Drawings().Settle(); });
}

void RasterItem::TrimCache() {
    Drawings().Trim();
}

void RasterItem::DrawAhead(QQuickItem& holder) {
    DrawnAhead().Watch(holder);
}

void RasterItem::StopDrawingAhead(const QQuickItem* holder, bool isShown) {
    DrawnAhead().Stop(holder, isShown);
}

void RasterItem::Rescaled(QQuickItem& root) {
    VisitTopDown(root, [](QQuickItem& item) {
        if (auto* drawn = qobject_cast<RasterItem*>(&item)) {
            drawn->Refresh();
        }
    });
}

int RasterItem::Painters() {
    return Workers().Staff();
}

int RasterItem::DrawingsUnderWay() {
    return Drawings().UnderWay();
}

int RasterItem::DrawingsKept() {
    return Drawings().KeptCount();
}

QImage RasterItem::Paint(const Sketch& sketch, QSize pixels, const QTransform& transform, int bands) {
    Painting painting(sketch, pixels, transform, std::clamp(bands, 1, pixels.height()));
    painting.Start();
    return painting.Take();
}

void RasterItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        Refresh();
    }
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // Out of the window its node goes, and what it showed with it.
        if (value.window == nullptr) {
            Show({});
        }
        Changed().insert(this);
    } else if (change == ItemVisibleHasChanged) {
        // Told here rather than by a signal, which would still reach the item while it is being destroyed.
        Refresh();
    }
}

std::optional<RasterItem::Look> RasterItem::LookNow(bool isAhead) const {
    // What is hidden is not drawn until it is shown, which spreads the cost of a template over its life.
    if (fillAmount <= 0 || !(isAhead || isVisible())) {
        return std::nullopt;
    }
    Look look{.area = PaintedArea(), .scale = QuickStage::Of(*this).PixelsPerUnit() * sharpness};
    look.pixels = PixelSize(look.area, look.scale);
    if (look.pixels.isEmpty()) {
        return std::nullopt;
    }
    look.key = metaObject()->className();
    QDataStream stream(&look.key, QIODevice::Append);
    stream << look.area << look.scale;
    DescribeLook(stream);
    return look;
}

void RasterItem::StartDrawings() {
    waitedUntil = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(longestWait);
    // Polished by now, so the sizes are final.
    WantedDrawings wanted;
    for (const RasterItem* item : std::exchange(Changed(), {})) {
        if (item->window() == nullptr) {
            continue;
        }
        if (std::optional<Look> look = item->LookNow(); look && look->key != item->shownKey) {
            wanted.Add(*item, std::move(*look));
        }
    }
    wanted.Start();
    DrawnAhead().StartSome();
}

void RasterItem::StartDrawing(const Look& look) const {
    Sketch sketch = Capture();
    const int bands = BandsFor(look.pixels, sketch, look.scale);
    Drawings().Start(look.key, std::make_shared<Painting>(std::move(sketch), look.pixels,
                                                          PlaneToPixels(look.area, look.pixels), bands));
}

std::optional<QImage> RasterItem::Drawing(const Look& look) const {
    if (Drawings().Wants(look.key)) {
        StartDrawing(look);
    }
    return Drawings().Take(look.key, waitedUntil);
}

void RasterItem::Show(const QByteArray& key) {
    if (key != shownKey) {
        Drawings().ShowInstead(std::exchange(shownKey, key), key);
    }
}

} // namespace dishwave::inline platform
