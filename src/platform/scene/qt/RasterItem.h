// The base of what is drawn once, at the very size at which it is shown, and then only copied to the screen.
// That looks the same on the GPU and on the software renderer, and is cheap on both. Equal drawings are shared.
//
// The drawings that a frame needs anew are painted side by side on worker threads, from copies of what they show,
// while the window synchronises; a large one is split into bands that are painted side by side too. An item takes
// its drawing when the scene graph asks for it, waiting for it a few milliseconds at most: what takes longer is shown
// in a later frame, and the game goes on meanwhile.
#pragma once

#include "platform/scene/qt/Sketch.h"

#include <QQuickItem>

#include <optional>

class QQuickWindow;

namespace dishwave::inline platform {

class RasterItem : public QQuickItem {
    Q_OBJECT
    // Above 1 for an item that is mostly shown enlarged.
    Q_PROPERTY(qreal sharpness MEMBER sharpness NOTIFY sharpnessChanged)
    // How much is shown, from 0 to 1, starting at the edge `fillFrom`. Changing it draws nothing anew.
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount NOTIFY fillAmountChanged)
    Q_PROPERTY(Qt::Edge fillFrom MEMBER fillFrom NOTIFY fillFromChanged)

public:
    // How its drawing is painted.
    using Sketch = drawings::Sketch;

    // What the item would show now: its place and scale, and the key of its drawing in the cache.
    struct Look {
        QRectF area;
        qreal scale = 1;
        QSize pixels;
        QByteArray key;
    };

    RasterItem();
    ~RasterItem() override;

    // Before the window synchronises, starts the drawings that its items will ask for; after, keeps those done.
    static void DrawFor(QQuickWindow& window, QObject& context);
    // The window's scale has changed: every item below is drawn anew, and those drawings start ahead of the frame.
    static void Rescaled(QQuickItem& root);
    // Forgets the drawings that no item shows, but for the smallest.
    static void TrimCache();
    // Whenever the window synchronises, starts the drawings that an object made out of sight under this hidden holder
    // will ask for once it shows, so that they are ready by then: what shows once the holder does, as it is now.
    static void DrawAhead(QQuickItem& holder);
    // Once the object has shown, or has been abandoned: then what was started ahead for it is stopped and dropped.
    static void StopDrawingAhead(const QQuickItem* holder, bool isShown);
    // Those started and not yet kept or let go.
    [[nodiscard]] static int DrawingsUnderWay();
    // Those kept, to be shown again without being painted.
    [[nodiscard]] static int DrawingsKept();
    // The worker threads that paint, which leave once they have had nothing to paint for a while.
    [[nodiscard]] static int Painters();

    // Paints a sketch as it is drawn for an item, the transform from the item's plane to the image's pixels
    // included, in that many bands of rows. The pixels do not depend on the bands.
    [[nodiscard]] static QImage Paint(const Sketch& sketch, QSize pixels, const QTransform& transform, int bands);

    // None while it shows nothing. Ahead, as it will look once shown, though it is hidden now.
    [[nodiscard]] std::optional<Look> LookNow(bool isAhead = false) const;
    // From a copy of what it shows now.
    void StartDrawing(const Look& look) const;

Q_SIGNALS:
    void sharpnessChanged();
    void fillAmountChanged();
    void fillFromChanged();

protected:
    // A hidden item asks for no frame; it is drawn anew when it is shown.
    void Redraw();
    // Whether shown or hidden: the drawing's size or layout has changed.
    void Refresh();

    template <class Item>
    void RedrawOn(std::initializer_list<void (Item::*)()> changes) {
        for (const auto change : changes) {
            connect(static_cast<Item*>(this), change, this, &RasterItem::Redraw);
        }
    }

    // The part of the item's plane that the sketch draws on.
    [[nodiscard]] virtual QRectF PaintedArea() const = 0;
    // Everything that the sketch depends on but the area; items that write the same get the same drawing.
    virtual void DescribeLook(QDataStream& key) const = 0;
    [[nodiscard]] virtual Sketch Capture() const = 0;

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // Starts the drawings that the items which have changed since the last frame will ask for, then behind them those
    // that objects made out of sight will show.
    static void StartDrawings();
    // Unless it is still being painted when the frame has waited long enough.
    [[nodiscard]] std::optional<QImage> Drawing(const Look& look) const;

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    // What the item's node shows now, or none.
    void Show(const QByteArray& key);
    [[nodiscard]] QRectF FilledPart(QRectF whole) const;

    qreal sharpness = 1;
    qreal fillAmount = 1;
    Qt::Edge fillFrom = Qt::LeftEdge;
    QByteArray shownKey;
};

} // namespace dishwave::inline platform
