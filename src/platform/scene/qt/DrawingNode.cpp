// How a drawn item stands in the scene graph: a node that shows its drawing as a texture, of which only the filled
// part shows.
#include "platform/scene/qt/RasterItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace dishwave::inline platform {

QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    const std::optional<Look> look = LookNow();
    if (!look) {
        Show({});
        delete oldNode;
        return nullptr;
    }

    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (node == nullptr) {
        Show({});
    }
    if (look->key != shownKey) {
        const std::optional<QImage> image = Drawing(*look);
        if (!image) {
            // Asks again in the next frame; the screenshot, too, waits for that.
            QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
            return oldNode;
        }
        if (node == nullptr) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
        }
        // Small drawings share a texture on the GPU, so that a frame uploads them together and draws them in a few
        // batches rather than one each.
        QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureCanUseAtlas;
        options |= image->hasAlphaChannel() ? QQuickWindow::TextureHasAlphaChannel : QQuickWindow::TextureIsOpaque;
        node->setTexture(window()->createTextureFromImage(*image, options));
        Show(look->key);
    }
    node->setRect(FilledPart({look->area.topLeft(), QSizeF(look->pixels) / look->scale}));
    node->setSourceRect(FilledPart({{}, QSizeF(look->pixels)}));
    return node;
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
