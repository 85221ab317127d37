// The base of what is drawn once, at the very size at which it is shown, and then only copied to the screen.
// That looks the same on the GPU and on the software renderer, and is cheap on both. Equal drawings are shared.
#pragma once

#include <QPainter>
#include <QQuickItem>

namespace dishwave::inline platform {

class RasterItem : public QQuickItem {
    Q_OBJECT
    // Above 1 for an item that is mostly shown enlarged.
    Q_PROPERTY(qreal sharpness MEMBER sharpness NOTIFY sharpnessChanged)
    // How much is shown, from 0 to 1, starting at the edge `fillFrom`. Changing it draws nothing anew.
    Q_PROPERTY(qreal fillAmount MEMBER fillAmount NOTIFY fillAmountChanged)
    Q_PROPERTY(Qt::Edge fillFrom MEMBER fillFrom NOTIFY fillFromChanged)

public:
    RasterItem();

    static void BeginFrame();
    // Forgets the drawings that no item holds, but for the smallest.
    static void TrimCache();

Q_SIGNALS:
    void sharpnessChanged();
    void fillAmountChanged();
    void fillFromChanged();

protected:
    // A hidden item asks for no frame; it is drawn anew when it is shown.
    void Redraw();

    template <class Item>
    void RedrawOn(std::initializer_list<void (Item::*)()> changes) {
        for (const auto change : changes) {
            connect(static_cast<Item*>(this), change, this, &RasterItem::Redraw);
        }
    }

    // The part of the item's plane that Paint draws on.
    [[nodiscard]] virtual QRectF PaintedArea() const = 0;
    // Everything that Paint depends on but the area; items that write the same get the same drawing.
    virtual void DescribeLook(QDataStream& key) const = 0;
    virtual void Paint(QPainter& painter) const = 0;
    virtual void Finish(QImage& /*image*/) const {}

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    [[nodiscard]] QImage Draw(const QByteArray& key, const QRectF& area, qreal scale) const;
    [[nodiscard]] QRectF FilledPart(QRectF whole) const;

    qreal sharpness = 1;
    qreal fillAmount = 1;
    Qt::Edge fillFrom = Qt::LeftEdge;
    QByteArray shownKey;
};

} // namespace dishwave::inline platform
