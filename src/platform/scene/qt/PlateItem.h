// `PlateItem` in templates, better known through the kit's Plate: the chunky rounded shape of panels, buttons and
// bars, with an outline, a top-lit face, a gloss, a thick lower edge to stand on and a shadow.
#pragma once

#include "platform/scene/qt/RasterItem.h"

namespace dishwave::inline platform {

class PlateItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY radiusChanged)
    Q_PROPERTY(QColor topColor MEMBER topColor NOTIFY topColorChanged)
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor NOTIFY bottomColorChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY outlineColorChanged)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY outlineChanged)
    // The thickness of the lower edge, which is part of the item's height.
    Q_PROPERTY(qreal edge MEMBER edge NOTIFY edgeChanged)
    // The strength of the highlight, from 0 to 1.
    Q_PROPERTY(qreal gloss MEMBER gloss NOTIFY glossChanged)
    // How far the shadow falls below the item.
    Q_PROPERTY(qreal shadow MEMBER shadow NOTIFY shadowChanged)

public:
    PlateItem();

Q_SIGNALS:
    void radiusChanged();
    void topColorChanged();
    void bottomColorChanged();
    void outlineColorChanged();
    void outlineChanged();
    void edgeChanged();
    void glossChanged();
    void shadowChanged();

private:
    [[nodiscard]] QRectF PaintedArea() const override { return boundingRect().adjusted(0, 0, 0, shadow); }
    void DescribeLook(QDataStream& key) const override;
    [[nodiscard]] Sketch Capture() const override;

    // What a plate looks like, apart from the item.
    struct Style {
        qreal radius = 0;
        QColor topColor = Qt::white;
        QColor bottomColor = Qt::white;
        QColor outlineColor = Qt::black;
        qreal outline = 0;
        qreal edge = 0;
        qreal gloss = 0;
        qreal shadow = 0;
    };
    static void PaintPlate(QPainter& painter, const QRectF& body, const Style& style);

    qreal radius = 0;
    QColor topColor = Qt::white;
    QColor bottomColor = Qt::white;
    QColor outlineColor = Qt::black;
    qreal outline = 0;
    qreal edge = 0;
    qreal gloss = 0;
    qreal shadow = 0;
};

} // namespace dishwave::inline platform
