// `Picture` in templates: a piece of art by its path below assets/art. It has the art's own size, or keeps the
// art's proportions when only its width is given.
#pragma once

#include "platform/scene/Sprite.h"
#include "platform/scene/qt/RasterItem.h"

namespace dishwave::inline platform {

class PictureItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(Fit fit MEMBER fit NOTIFY fitChanged)
    Q_PROPERTY(bool mirrored MEMBER isMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(qreal greyness MEMBER greyness NOTIFY greynessChanged)
    // Laid over the art as strongly as its alpha says.
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY tintChanged)

public:
    enum class Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    PictureItem();

    void SetSprite(const Sprite& sprite);

    // The file of a piece of the game's art, as seen from an item on a stage.
    [[nodiscard]] static QString ArtFile(const QQuickItem& item, const QString& source);
    // Draws a piece of the game's art on any thread; labels use it for their sprites.
    static void PaintArt(const QString& file, QPainter& painter, const QRectF& place);
    // The narrowest line that a piece of art strokes, in the units of its width and height: infinite when it strokes
    // none, 0 when that cannot be told. A line that is defined to be used elsewhere counts at its smallest use.
    [[nodiscard]] static qreal ThinnestLineOf(const QString& file);

Q_SIGNALS:
    void fitChanged();
    void mirroredChanged();
    void greynessChanged();
    void tintChanged();
    void sourceChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    [[nodiscard]] QRectF PaintedArea() const override;
    void DescribeLook(QDataStream& key) const override;
    [[nodiscard]] Sketch Capture() const override;

    void Measure();
    void KeepProportions();
    [[nodiscard]] QRectF Place() const;
    [[nodiscard]] int GreyLevel() const;

    QString source;
    std::shared_ptr<const std::string> downloaded;
    QSizeF downloadedSize;
    QSizeF naturalSize;
    Fit fit = Fit::Contain;
    bool isMirrored = false;
    qreal greyness = 0;
    QColor tint = Qt::transparent;
};

} // namespace dishwave::inline platform
