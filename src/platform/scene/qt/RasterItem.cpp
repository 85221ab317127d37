#include "platform/scene/qt/RasterItem.h"

#include "platform/scene/qt/QuickStage.h"

#include <QCache>
#include <QSGImageNode>

#include <span>

namespace dishwave::inline platform {
namespace {

constexpr qsizetype cacheBytes = qsizetype{12} << 20;
constexpr qsizetype keptDrawingBytes = qsizetype{8} << 10;

// Once a frame has spent this long on new drawings, the rest wait for the next, so that a popup which is still fading
// in does not stall the game.
constexpr Seconds drawingBudget = 10ms;
Seconds timeSpentDrawing{};

QCache<QByteArray, QImage>& Cache() {
    static QCache<QByteArray, QImage> cache(cacheBytes);
    return cache;
}

bool IsOpaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QSize PixelSize(const QRectF& area, qreal scale) {
    constexpr qreal rounding = 0.01;
    return {qCeil(area.width() * scale - rounding), qCeil(area.height() * scale - rounding)};
}

} // namespace

RasterItem::RasterItem() {
    setFlag(ItemHasContents);
    RedrawOn({&RasterItem::sharpnessChanged, &RasterItem::fillAmountChanged, &RasterItem::fillFromChanged});
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

void RasterItem::Redraw() {
    if (isVisible()) {
        update();
    }
}

void RasterItem::BeginFrame() {
    timeSpentDrawing = {};
}

void RasterItem::TrimCache() {
    for (const QByteArray& key : Cache().keys()) {
        if (const QImage& image = *Cache().object(key); image.isDetached() && image.sizeInBytes() > keptDrawingBytes) {
            Cache().remove(key);
        }
    }
}

void RasterItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    const qreal scale = QuickStage::Of(*this).PixelsPerUnit() * sharpness;
    const QRectF area = PaintedArea();
    const QSize pixels = PixelSize(area, scale);
    // What is hidden is not drawn until it is shown, which spreads the cost of a template over its life.
    if (pixels.isEmpty() || fillAmount <= 0 || !isVisible()) {
        shownKey.clear();
        delete oldNode;
        return nullptr;
    }

    QByteArray key(metaObject()->className());
    QDataStream stream(&key, QIODevice::Append);
    stream << area << scale;
    DescribeLook(stream);

    if (key != shownKey && timeSpentDrawing > drawingBudget && !Cache().contains(key)) {
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        return oldNode;
    }

    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (node == nullptr) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        shownKey.clear();
    }
    if (std::exchange(shownKey, key) != key) {
        const QImage image = Draw(key, area, scale);
        const auto options =
            image.hasAlphaChannel() ? QQuickWindow::TextureHasAlphaChannel : QQuickWindow::TextureIsOpaque;
        node->setTexture(window()->createTextureFromImage(image, options));
    }
    node->setRect(FilledPart({area.topLeft(), QSizeF(pixels) / scale}));
    node->setSourceRect(FilledPart({{}, QSizeF(pixels)}));
    return node;
}

QImage RasterItem::Draw(const QByteArray& key, const QRectF& area, qreal scale) const {
    if (const QImage* known = Cache().object(key)) {
        return *known;
    }
    const Finally count(
        [begin = std::chrono::steady_clock::now()] { timeSpentDrawing += std::chrono::steady_clock::now() - begin; });
    QImage image(PixelSize(area, scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(image.width() / area.width(), image.height() / area.height());
        painter.translate(-area.topLeft());
        Paint(painter);
    }
    // An image keeps the engine that painted it, whose buffers outweigh a small drawing; a copy does not.
    image = image.copy();
    Finish(image);
    if (IsOpaque(image)) {
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    Cache().insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QRectF RasterItem::FilledPart(QRectF whole) const {
    const QSizeF hidden = whole.size() * (1 - std::min(fillAmount, 1.0));
    switch (fillFrom) {
    case Qt::LeftEdge:
        return whole.adjusted(0, 0, -hidden.width(), 0);
    case Qt::RightEdge:
        return whole.adjusted(hidden.width(), 0, 0, 0);
    case Qt::TopEdge:
        return whole.adjusted(0, 0, 0, -hidden.height());
    case Qt::BottomEdge:
        return whole.adjusted(0, hidden.height(), 0, 0);
    }
    return whole;
}

} // namespace dishwave::inline platform
