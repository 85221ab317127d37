/*
 * Draws a picture, either SVG art named by its source or downloaded bytes, fitted into the item
 * and optionally mirrored, tinted and greyed. A change of source leads to Measure, which finds the
 * natural size; the implicit size and the place of the drawing follow from that. Capture then
 * packs the painting into functions, and DescribeLook writes the key of the look they give. Sizes
 * and line widths of art files are remembered by path for the life of the program, so a file that
 * changes meanwhile is not read again.
 */
#include "platform/scene/qt/PictureItem.h"

#include "platform/log/Log.h"
#include "platform/scene/qt/QuickStage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <span>

namespace dishwave::inline platform {
namespace {

// A fade to grey is drawn in this many steps, not once for every frame.
constexpr int greyLevels = 8;
constexpr int longestDownloadedSide = 4096;

// Reads no further than the opening tag: most pictures are measured long before they are drawn, if ever.
QSizeF MeasureArt(const QString& path) {
    static QHash<QString, QSizeF> sizes;
    if (const auto known = sizes.constFind(path); known != sizes.cend()) {
        return *known;
    }
    QFile file(path);
    QXmlStreamReader reader(&file);
    // A failure is not remembered, so the file is tried, and the fault logged, at each call.
    if (!file.open(QIODevice::ReadOnly) || !reader.readNextStartElement()) {
        Log::Fault("There is no picture {}.", path.toStdString());
        return {};
    }
    const QXmlStreamAttributes svg = reader.attributes();
    // Plain numbers only: a width that is missing, or has a unit as in "12px", reads as 0 and
    // makes the size empty.
    return sizes[path] = QSizeF(svg.value("width").toDouble(), svg.value("height").toDouble());
}

// Of a transform attribute: a lower bound of how much it shrinks a line, or 0 if that cannot be told.
qreal LeastScaleOf(QStringView transform) {
    static const QRegularExpression step(R"((\w+)\s*\(([^)]*)\))");
    static const QRegularExpression separators(R"([\s,]+)");
    // Steps multiply, since the least scale of a product is at least the product of the least
    // scales.
    qreal scale = 1;
    for (const QRegularExpressionMatch& match : step.globalMatch(transform)) {
        std::vector<qreal> numbers;
        for (const QString& number : match.captured(2).split(separators, Qt::SkipEmptyParts)) {
            numbers.push_back(number.toDouble());
        }
        const QString name = match.captured(1);
        if (name == "scale" && !numbers.empty()) {
            // With one number, front and back are the same. "scale(2, 0.5)" gives 0.5, whatever
            // the direction of the line.
            scale *= std::min(std::abs(numbers.front()), std::abs(numbers.back()));
        } else if (name == "matrix" && numbers.size() == 6) {
            // The smaller singular value of the linear part.
            const qreal a = numbers[0], b = numbers[1], c = numbers[2], d = numbers[3];
            // For "matrix(2 0 0 0.5 0 0)" the sum is 4.25 and the determinant 1, so the root is
            // 3.75 and the result sqrt((4.25 - 3.75) / 2) = 0.5. The inner maxima keep rounding
            // from putting a negative number under a root.
            const qreal sum = a * a + b * b + c * c + d * d;
            const qreal determinant = a * d - b * c;
            scale *= std::sqrt(
                std::max(0.0, (sum - std::sqrt(std::max(0.0, sum * sum - 4 * determinant * determinant))) / 2));
        } else if (name != "translate" && name != "rotate") {
            return 0;
        }
    }
    return scale;
}

} // namespace

// The width of the thinnest stroke at the art's own size, found by walking the elements without
// drawing them. It is 0 if the file cannot be read or uses something that this walk cannot judge,
// and infinity if nothing is stroked.
qreal PictureItem::ThinnestLineOf(const QString& path) {
    static QHash<QString, qreal> known;
    if (const auto found = known.constFind(path); found != known.cend()) {
        return *found;
    }
    struct Level {
        bool isStroked = false;
        qreal width = 1;
        qreal scale = 1;
        bool isDefinition = false;
    };
    constexpr qreal none = std::numeric_limits<qreal>::infinity();
    qreal thinnest = none;
    qreal thinnestDefined = none;
    qreal leastUse = none;
    // One level for each open element, above a bottom one with the defaults of SVG: no stroke, and
    // a width of 1. Each start tag pushes and each end tag pops, so there is always a last level
    // to copy.
    std::vector<Level> levels{{}};
    QFile file(path);
    QXmlStreamReader reader(&file);
    if (!file.open(QIODevice::ReadOnly)) {
        return known[path] = 0;
    }
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            levels.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringView name = reader.name();
        // Starts as a copy of the parent, so stroke, width, scale and being in a definition are
        // inherited until an attribute changes them.
        Level level = levels.back();
        if (name == u"svg" && levels.size() == 1) {
            // From the view box to the art's own size.
            const QStringList box = attributes.value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
            // A view box of "0 0 200 100" in art of 100 by 50 gives a scale of 0.5.
            if (box.size() == 4) {
                level.scale = std::min(attributes.value("width").toDouble() / box[2].toDouble(),
                                       attributes.value("height").toDouble() / box[3].toDouble());
            }
        }
        // Styles can set strokes and widths that the attributes read here do not show, and a
        // vector effect can exempt a stroke from scaling, so the answer is given up.
        if (name == u"style" || attributes.hasAttribute("style") || attributes.hasAttribute("class") ||
            attributes.hasAttribute("vector-effect")) {
            return known[path] = 0;
        }
        level.isDefinition |= name == u"defs" || name == u"symbol";
        if (attributes.hasAttribute("transform")) {
            level.scale *= LeastScaleOf(attributes.value("transform"));
        }
        if (attributes.hasAttribute("stroke")) {
            level.isStroked = attributes.value("stroke") != u"none";
        }
        if (attributes.hasAttribute("stroke-width")) {
            bool isNumber = false;
            level.width = attributes.value("stroke-width").toDouble(&isNumber);
            if (!isNumber) {
                return known[path] = 0;
            }
        }
        // What is defined is drawn at the scale of its use, which may come before or after it in
        // the file. So the two minima are kept apart and multiplied at the end.
        if (name == u"use") {
            leastUse = std::min(leastUse, level.scale);
        } else if (level.isStroked) {
            (level.isDefinition ? thinnestDefined : thinnest) =
                std::min(level.isDefinition ? thinnestDefined : thinnest, level.width * level.scale);
        }
        levels.push_back(level);
    }
    if (reader.hasError()) {
        return known[path] = 0;
    }
    // A defined line of 2 used at a scale of 0.5 counts as 1, and wins over a direct line of 3.
    // Without any use, definitions are not drawn and do not count.
    return known[path] = std::min(thinnest, leastUse == none ? none : thinnestDefined * leastUse);
}

namespace {

class DownloadReader {
public:
    explicit DownloadReader(const std::string& bytes) {
        buffer.setData(QByteArray::fromStdString(bytes));
        reader.setDevice(&buffer);
    }

    QImageReader* operator->() { return &reader; }

private:
    // Declared before the reader, which keeps a pointer to it and so must be destroyed first.
    QBuffer buffer;
    QImageReader reader;
};

} // namespace

std::optional<Sprite> Sprite::Decode(std::string bytes) {
    DownloadReader reader(bytes);
    // Asked for before the scaled size is set. It is invalid, and so empty, if the format is not
    // recognised.
    const QSize size = reader->size();
    // Only to see that it decodes.
    reader->setScaledSize({1, 1});
    // The order matters: a picture without a size, or with a side over the limit, is turned down
    // before any of it is decoded.
    if (size.isEmpty() || std::max(size.width(), size.height()) > longestDownloadedSide || reader->read().isNull()) {
        return std::nullopt;
    }
    Sprite sprite;
    // The reader works on its own copy, so the bytes can be moved out while it still exists.
    sprite.bytes = std::make_shared<const std::string>(std::move(bytes));
    sprite.width = size.width();
    sprite.height = size.height();
    return sprite;
}

PictureItem::PictureItem() {
    RedrawOn({&PictureItem::fitChanged, &PictureItem::mirroredChanged, &PictureItem::greynessChanged,
              &PictureItem::tintChanged});
    // A new source can change the natural size as well, so it goes through Measure, which itself
    // asks for the redraw.
    connect(this, &PictureItem::sourceChanged, this, &PictureItem::Measure);
}

void PictureItem::SetSprite(const Sprite& sprite) {
    // Downloads are compared by pointer, not by content: the same bytes decoded twice count as a
    // change.
    if (const auto path = QString::fromStdString(sprite.path); path != source || sprite.bytes != downloaded) {
        source = path;
        downloaded = sprite.bytes;
        downloadedSize = QSizeF(sprite.width, sprite.height);
        // Raised last, as Measure runs within it and reads the members set above.
        Q_EMIT sourceChanged();
    }
}

QString PictureItem::ArtFile(const QQuickItem& item, const QString& source) {
    return QuickStage::Of(item).AssetsFolder() + "/art/" + source + ".svg";
}

void PictureItem::PaintArt(const QString& file, QPainter& painter, const QRectF& place) {
    QSvgRenderer(file).render(&painter, place);
}

void PictureItem::componentComplete() {
    RasterItem::componentComplete();
    Measure();
}

void PictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    RasterItem::geometryChange(newGeometry, oldGeometry);
    // Only the width matters, since the implicit height is derived from it.
    if (newGeometry.width() != oldGeometry.width()) {
        KeepProportions();
    }
}

void PictureItem::Measure() {
    // Properties arrive one by one while the item is being created; componentComplete measures
    // once they are all there.
    if (!isComponentComplete()) {
        return;
    }
    if (downloaded) {
        naturalSize = downloadedSize;
    } else {
        naturalSize = source.isEmpty() ? QSizeF() : MeasureArt(ArtFile(*this, source));
    }
    // Without a source the size is -1 by -1, hence the lower limit of 0.
    setImplicitWidth(std::max(naturalSize.width(), 0.0));
    // Needed even if the width stays as it is, because the proportions may have changed.
    KeepProportions();
    update();
}

void PictureItem::KeepProportions() {
    // Art of 100 by 50 in an item 200 wide gives a height of 100. Without a natural size the item
    // is square.
    setImplicitHeight(naturalSize.isEmpty() ? width() : width() * naturalSize.height() / naturalSize.width());
}

QRectF PictureItem::Place() const {
    constexpr std::array modes{Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};
    // The value of fit is an index into the modes, and one outside them throws. Art of 100 by 50
    // in an item of 80 by 80 becomes 80 by 40, 160 by 80 or 80 by 80.
    QRectF place({}, naturalSize.scaled(size(), modes.at(static_cast<std::size_t>(fit))));
    place.moveCenter(boundingRect().center());
    return place;
}

QRectF PictureItem::PaintedArea() const {
    // Art that expands beyond the item counts only as far as the item reaches.
    return naturalSize.isEmpty() ? QRectF() : Place() & boundingRect();
}

int PictureItem::GreyLevel() const {
    // A greyness of 0.3 gives 2.4, so level 2; anything below 0.0625 gives level 0, which is no
    // grey at all.
    return qRound(std::clamp(greyness, 0.0, 1.0) * greyLevels);
}

void PictureItem::DescribeLook(QDataStream& key) const {
    // The level goes in rather than the greyness, so that 0.48 and 0.52, both level 4, share a
    // key. Downloads are told apart by a hash of their bytes, as their path need not differ.
    key << source << quint64{downloaded ? std::hash<std::string>()(*downloaded) : 0} << Place() << isMirrored
        << GreyLevel() << tint;
}

RasterItem::Sketch PictureItem::Capture() const {
    // Everything is captured by value, so painting reads nothing from the item itself.
    const auto paint = [file = downloaded ? QString() : ArtFile(*this, source), downloaded = downloaded,
                        place = Place(), isMirrored = isMirrored, width = width(), tint = tint](QPainter& painter) {
        if (isMirrored) {
            // The flip applies to a point first and the shift second: in a width of 100, x = 10
            // goes to -10 and then to 90. The other way round, the picture would land left of the
            // item.
            painter.translate(width, 0);
            painter.scale(-1, 1);
        }
        if (downloaded) {
            DownloadReader reader(*downloaded);
            // Decoded at the size it has on the target: a place of 50 by 50 under a scale of 2 is
            // read as 100 by 100.
            reader->setScaledSize(painter.transform().mapRect(place).size().toSize());
            painter.drawImage(place, reader->read());
        } else {
            PaintArt(file, painter, place);
        }
        if (tint.alpha() > 0) {
            // Tints only where the picture has already left paint, in proportion to its opacity,
            // so that the transparent parts stay clear.
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.fillRect(place, tint);
        }
    };
    // Downloaded pictures are small, and are left whole.
    const auto thinnestLine = [this] {
        // The smaller of the two scales counts, as art may be stretched: a line of 2 in art of 100
        // by 100 placed at 50 by 25 is at least 0.5 thick. This reads the item, so it may be
        // called only while that lives.
        return downloaded || naturalSize.isEmpty()
                   ? 0
                   : ThinnestLineOf(ArtFile(*this, source)) *
                         std::min(Place().width() / naturalSize.width(), Place().height() / naturalSize.height());
    };
    Sketch sketch{.paint = paint, .thinnestLine = thinnestLine};
    if (const int level = GreyLevel(); level > 0) {
        sketch.finish = [level](QImage& image) {
            // Takes the image as 32-bit pixels, so it must have such a format. Opaque black has a
            // target grey of (0 + 170) / 2 = 85, and at level 4 of 8 it becomes 42. The alpha is
            // left as it was.
            auto* pixels = reinterpret_cast<QRgb*>(image.bits());
            for (QRgb& pixel : std::span(pixels, image.sizeInBytes() / sizeof(QRgb))) {
                // Halfway to a middle grey, so that dark outlines pale as well.
                const int grey = (qGray(pixel) + qAlpha(pixel) * 2 / 3) / 2;
                const auto mix = [&](int channel) { return channel + (grey - channel) * level / greyLevels; };
                pixel = qRgba(mix(qRed(pixel)), mix(qGreen(pixel)), mix(qBlue(pixel)), qAlpha(pixel));
            }
        };
    }
    return sketch;
}

} // namespace dishwave::inline platform
