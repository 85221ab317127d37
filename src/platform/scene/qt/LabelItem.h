// `LabelItem` in templates, better known through the kit's Label and InkLabel: rich text with a thick outline.
// It is as large as its text unless it is given a size, and shrinks the text rather than overflow one.
#pragma once

#include "platform/scene/qt/RasterItem.h"
#include "platform/tasks/Event.h"

#include <QTextLayout>

namespace dishwave::inline platform {

class LabelItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(QFont font MEMBER font NOTIFY fontChanged)
    Q_PROPERTY(qreal size MEMBER fontSize NOTIFY sizeChanged)
    Q_PROPERTY(bool wrap MEMBER wraps NOTIFY wrapChanged)
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight. Text is always centred from top to bottom.
    Q_PROPERTY(int align MEMBER alignment NOTIFY alignChanged)
    // Style name to {color, size}, where size is a factor. The style "link" is that of links.
    Q_PROPERTY(QVariantMap styles MEMBER styles NOTIFY stylesChanged)
    // Sprite name or number to a path below assets/art.
    Q_PROPERTY(QVariantMap sprites MEMBER sprites NOTIFY spritesChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY outlineColorChanged)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY outlineChanged)

public:
    LabelItem();

    Event<int, const std::string&> LinkClicked;

Q_SIGNALS:
    void fontChanged();
    void sizeChanged();
    void wrapChanged();
    void alignChanged();
    void stylesChanged();
    void spritesChanged();
    void colorChanged();
    void outlineColorChanged();
    void outlineChanged();
    void textChanged();

private:
    // A stretch of the laid-out text.
    struct Run {
        int start = 0;
        int length = 0;
        QColor color;
        QString sprite;
        std::string link;
    };

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* /*event*/) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    [[nodiscard]] QRectF PaintedArea() const override;
    void DescribeLook(QDataStream& key) const override;
    [[nodiscard]] Sketch Capture() const override;

    void Typeset();
    void ReadMarkup();
    void BreakLines(qreal lineWidth);
    // From the laid-out text to the item: shrunk to fit, and aligned.
    [[nodiscard]] QTransform Placement() const;
    [[nodiscard]] QList<QRectF> BoxesOf(const Run& run) const;
    [[nodiscard]] QPainterPath ShapeOf(const Run& run) const;

    QString text;
    QFont font;
    qreal fontSize = 48;
    bool wraps = false;
    int alignment = Qt::AlignHCenter;
    QVariantMap styles;
    QVariantMap sprites;
    QColor color = Qt::white;
    QColor outlineColor = Qt::black;
    qreal outline = 0;

    QTextLayout layout;
    std::vector<Run> runs;
    QSizeF textSize;
};

} // namespace dishwave::inline platform
