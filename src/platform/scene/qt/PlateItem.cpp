/*
 * Paints a plate from back to front: shadow, rim, face, gloss. Capture hands out a closure with
 * copies of the bounds and the look and no pointer to the item, so a worker can paint while the
 * item changes. A property that alters the painting must stand in the constructor's signals, in
 * DescribeLook's key and in Capture's Style.
 */
#include "platform/scene/qt/PlateItem.h"

#include <QPainterPath>

namespace dishwave::inline platform {
namespace {

constexpr float shadowOpacity = 0.25F;
constexpr qreal glossShare = 0.36;
constexpr qreal tallestGloss = 64;
constexpr qreal glossInset = 5;

QPainterPath Rounded(const QRectF& rect, qreal radius) {
    // Half the shorter side is the limit: a radius of 30 on 100 by 40 becomes 20. The 0 catches a
    // radius smaller than the outline.
    const qreal fitting = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    QPainterPath path;
    path.addRoundedRect(rect, fitting, fitting);
    return path;
}

QColor WithAlpha(QColor color, qreal alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

PlateItem::PlateItem() {
    RedrawOn({&PlateItem::radiusChanged, &PlateItem::topColorChanged, &PlateItem::bottomColorChanged,
              &PlateItem::outlineColorChanged, &PlateItem::outlineChanged, &PlateItem::edgeChanged,
              &PlateItem::glossChanged, &PlateItem::shadowChanged});
}

void PlateItem::DescribeLook(QDataStream& key) const {
    key << radius << topColor << bottomColor << outlineColor << outline << edge << gloss << shadow;
}

RasterItem::Sketch PlateItem::Capture() const {
    return {.paint = [body = boundingRect(),
                      style = Style{radius, topColor, bottomColor, outlineColor, outline, edge, gloss, shadow}](
                         QPainter& painter) { PaintPlate(painter, body, style); }};
}

void PlateItem::PaintPlate(QPainter& painter, const QRectF& body, const Style& style) {
    const auto& [radius, topColor, bottomColor, outlineColor, outline, edge, gloss, shadow] = style;
    // A body of 100 by 60 with an outline of 4 and an edge of 8 leaves a face of 92 by 44.
    const QRectF face = body.adjusted(outline, outline, -outline, -outline - edge);
    const QPainterPath facePath = Rounded(face, radius - outline);

    if (shadow > 0) {
        painter.fillPath(Rounded(body.translated(0, shadow), radius), WithAlpha(outlineColor, shadowOpacity));
    }
    if (outline > 0 || edge > 0) {
        QPainterPath rim = Rounded(body, radius);
        // A path fills by the odd-even rule, so adding the face cuts it out of the rim; otherwise
        // the outline's colour would show through a translucent top.
        if (topColor.alpha() < 255) {
            rim.addPath(facePath);
        }
        painter.fillPath(rim, outlineColor);
    }

    QLinearGradient light(face.topLeft(), face.bottomLeft());
    light.setColorAt(0, topColor);
    light.setColorAt(1, bottomColor);
    painter.fillPath(facePath, light);

    if (gloss > 0) {
        // A face 100 high gets a gloss of 36; from about 178 up it stays at 64.
        const qreal height = std::min(face.height() * glossShare, tallestGloss);
        const qreal side = glossInset + std::min(radius, face.height() / 2) / 4;
        const QRectF shine(face.left() + side, face.top() + glossInset, face.width() - 2 * side, height);
        painter.setClipPath(facePath);
        painter.fillPath(Rounded(shine, radius), WithAlpha(Qt::white, gloss));
    }
}

} // namespace dishwave::inline platform
