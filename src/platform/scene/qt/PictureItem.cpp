#include "platform/scene/qt/PictureItem.h"

#include "platform/log/Log.h"
#include "platform/scene/qt/QuickStage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <span>

namespace dishwave::inline platform {
namespace {

// A fade to grey is drawn in this many steps, not once for every frame.
constexpr int greyLevels = 8;
constexpr int longestDownloadedSide = 4096;

QString ArtFile(const QQuickItem& item, const QString& source) {
    return QuickStage::Of(item).AssetsFolder() + "/art/" + source + ".svg";
}

// Reads no further than the opening tag: most pictures are measured long before they are drawn, if ever.
QSizeF MeasureArt(const QString& path) {
    static QHash<QString, QSizeF> sizes;
    if (const auto known = sizes.constFind(path); known != sizes.cend()) {
        return *known;
    }
    QFile file(path);
    QXmlStreamReader reader(&file);
    if (!file.open(QIODevice::ReadOnly) || !reader.readNextStartElement()) {
        Log::Fault("There is no picture {}.", path.toStdString());
        return {};
    }
    const QXmlStreamAttributes svg = reader.attributes();
    return sizes[path] = QSizeF(svg.value("width").toDouble(), svg.value("height").toDouble());
}

class DownloadReader {
public:
    explicit DownloadReader(const std::string& bytes) {
        buffer.setData(QByteArray::fromStdString(bytes));
        reader.setDevice(&buffer);
    }

    QImageReader* operator->() { return &reader; }

private:
    QBuffer buffer;
    QImageReader reader;
};

} // namespace

std::optional<Sprite> Sprite::Decode(std::string bytes) {
    DownloadReader reader(bytes);
    const QSize size = reader->size();
    // Only to see that it decodes.
    reader->setScaledSize({1, 1});
    if (size.isEmpty() || std::max(size.width(), size.height()) > longestDownloadedSide || reader->read().isNull()) {
        return std::nullopt;
    }
    Sprite sprite;
    sprite.bytes = std::make_shared<const std::string>(std::move(bytes));
    return sprite;
}

PictureItem::PictureItem() {
    RedrawOn({&PictureItem::fitChanged, &PictureItem::mirroredChanged, &PictureItem::greynessChanged,
              &PictureItem::tintChanged});
    connect(this, &PictureItem::sourceChanged, this, &PictureItem::Measure);
}

void PictureItem::SetSprite(const Sprite& sprite) {
    if (const auto path = QString::fromStdString(sprite.path); path != source || sprite.bytes != downloaded) {
        source = path;
        downloaded = sprite.bytes;
        Q_EMIT sourceChanged();
    }
}

void PictureItem::PaintArt(const QQuickItem& item, const QString& source, QPainter& painter, const QRectF& place) {
    QSvgRenderer(ArtFile(item, source)).render(&painter, place);
}

void PictureItem::componentComplete() {
    RasterItem::componentComplete();
    Measure();
}

void PictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    RasterItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        KeepProportions();
    }
}

void PictureItem::Measure() {
    if (!isComponentComplete()) {
        return;
    }
    if (downloaded) {
        naturalSize = DownloadReader(*downloaded)->size();
    } else {
        naturalSize = source.isEmpty() ? QSizeF() : MeasureArt(ArtFile(*this, source));
    }
    setImplicitWidth(std::max(naturalSize.width(), 0.0));
    KeepProportions();
    update();
}

void PictureItem::KeepProportions() {
    setImplicitHeight(naturalSize.isEmpty() ? width() : width() * naturalSize.height() / naturalSize.width());
}

QRectF PictureItem::Place() const {
    constexpr std::array modes{Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};
    QRectF place({}, naturalSize.scaled(size(), modes.at(static_cast<std::size_t>(fit))));
    place.moveCenter(boundingRect().center());
    return place;
}

QRectF PictureItem::PaintedArea() const {
    return naturalSize.isEmpty() ? QRectF() : Place() & boundingRect();
}

int PictureItem::GreyLevel() const {
    return qRound(std::clamp(greyness, 0.0, 1.0) * greyLevels);
}

void PictureItem::DescribeLook(QDataStream& key) const {
    key << source << quint64{downloaded ? std::hash<std::string>()(*downloaded) : 0} << Place() << isMirrored
        << GreyLevel() << tint;
}

void PictureItem::Paint(QPainter& painter) const {
    if (isMirrored) {
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    if (downloaded) {
        DownloadReader reader(*downloaded);
        reader->setScaledSize(painter.transform().mapRect(Place()).size().toSize());
        painter.drawImage(Place(), reader->read());
    } else {
        PaintArt(*this, source, painter, Place());
    }
    if (tint.alpha() > 0) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(Place(), tint);
    }
}

void PictureItem::Finish(QImage& image) const {
    const int level = GreyLevel();
    if (level == 0) {
        return;
    }
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, image.sizeInBytes() / sizeof(QRgb))) {
        // Halfway to a middle grey, so that dark outlines pale as well.
        const int grey = (qGray(pixel) + qAlpha(pixel) * 2 / 3) / 2;
        const auto mix = [&](int channel) { return channel + (grey - channel) * level / greyLevels; };
        pixel = qRgba(mix(qRed(pixel)), mix(qGreen(pixel)), mix(qBlue(pixel)), qAlpha(pixel));
    }
}

} // namespace dishwave::inline platform
