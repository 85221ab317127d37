/*
 * Lays out marked-up text with links and inline sprites, captures it as paths to paint, and finds
 * the link under a released touch. Typeset has ReadMarkup turn the text into runs and formats,
 * then BreakLines place the lines, before it sets the implicit size and asks for an update. The
 * runs, the layout and textSize are left by the last Typeset, and the const methods read them.
 * Boxes and glyph shapes are in the layout's own coordinates; Placement maps these into the item,
 * for painting and touches alike.
 */
#include "platform/scene/qt/LabelItem.h"

#include "platform/log/Log.h"
#include "platform/scene/RichText.h"
#include "platform/scene/qt/PictureItem.h"
#include "platform/tasks/FrameLoop.h"

#include <QGlyphRun>
#include <QPainterPath>

namespace dishwave::inline platform {
namespace {

// As shares of the font's size.
constexpr qreal lineHeight = 1.16;
constexpr qreal capitalHeight = 0.73;
constexpr qreal spriteSize = 1.1;
constexpr qreal overhang = 0.2;

constexpr qreal endlessLine = 100'000;

// Whatever is neither left nor right is centred: 40 to spare gives 0, 40 or 20.
qreal AlignedOffset(int alignment, qreal spare) {
    return alignment == Qt::AlignLeft ? 0 : alignment == Qt::AlignRight ? spare : spare / 2;
}

} // namespace

LabelItem::LabelItem() {
    layout.setCacheEnabled(true);
    // Colours and the outline do not move the lines, so they need no Typeset, unlike the changes
    // below.
    RedrawOn({&LabelItem::colorChanged, &LabelItem::outlineColorChanged, &LabelItem::outlineChanged});
    for (const auto change :
         {&LabelItem::textChanged, &LabelItem::fontChanged, &LabelItem::sizeChanged, &LabelItem::wrapChanged,
          &LabelItem::alignChanged, &LabelItem::stylesChanged, &LabelItem::spritesChanged}) {
        connect(this, change, this, &LabelItem::Typeset);
    }
}

void LabelItem::componentComplete() {
    RasterItem::componentComplete();
    Typeset();
}

void LabelItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    RasterItem::geometryChange(newGeometry, oldGeometry);
    // An unwrapped label does not break its lines by its width, so a new size matters only to
    // Placement.
    if (wraps && newGeometry.width() != oldGeometry.width()) {
        Typeset();
    }
}

void LabelItem::Typeset() {
    // Properties set while the item is being created would each typeset it anew; componentComplete
    // does it once for them.
    if (!isComponentComplete()) {
        return;
    }
    ReadMarkup();
    const bool isWrapping = wraps && widthValid();
    BreakLines(isWrapping ? width() : endlessLine);
    // When wrapping, the lines were broken to the width given, so the implicit width is left
    // alone.
    if (!isWrapping) {
        setImplicitWidth(textSize.width());
    }
    setImplicitHeight(textSize.height());
    update();
}

void LabelItem::ReadMarkup() {
    QFont base = font;
    base.setPixelSize(std::max(1, qRound(fontSize)));
    base.setHintingPreference(QFont::PreferNoHinting);

    QString plain;
    QList<QTextLayout::FormatRange> formats;
    runs.clear();
    for (const RichText::Span& span : RichText::Parse(text.toStdString())) {
        // Starts and lengths count characters of the plain text, not of the markup, so that they
        // can index the layout.
        Run run{.start = static_cast<int>(plain.size()), .link = span.link};
        QFont runFont = base;
        if (span.sprite.empty()) {
            // QTextLayout breaks a line at a line separator, not at a newline character.
            plain += QString::fromStdString(span.text).replace('\n', QChar::LineSeparator);
            // A link takes the style named "link", whatever its own. An unknown style gives an
            // empty map: the size factor is then 1, and the invalid colour makes Capture use the
            // label's.
            const QVariantMap style = styles.value(span.link.empty() ? span.style.c_str() : "link").toMap();
            run.color = style.value("color").value<QColor>();
            runFont.setPixelSize(std::max(1, qRound(fontSize * style.value("size", 1).toReal())));
        } else {
            // A letter that is never drawn, spaced out to keep the sprite's place.
            plain += '.';
            // The spacing makes up what the full stop lacks: at font size 20, with a stop 5 wide,
            // it is 22 - 5 = 17.
            runFont.setLetterSpacing(QFont::AbsoluteSpacing,
                                     fontSize * spriteSize - QFontMetricsF(base).horizontalAdvance('.'));
            run.sprite = sprites.value(span.sprite.c_str()).toString();
            if (run.sprite.isEmpty()) {
                Log::Fault("A label has no sprite \"{}\".", span.sprite);
            }
        }
        run.length = static_cast<int>(plain.size()) - run.start;
        if (runFont != base) {
            formats.append({run.start, run.length, {}});
            formats.last().format.setFont(runFont);
        }
        runs.push_back(std::move(run));
    }
    layout.setFont(base);
    layout.setText(plain);
    layout.setFormats(formats);
    const bool hasLinks = std::ranges::any_of(runs, [](const Run& run) { return !run.link.empty(); });
    // A label without links takes no button, so FindTouchTarget passes over it to what lies
    // beneath.
    setAcceptedMouseButtons(hasLinks ? Qt::LeftButton : Qt::NoButton);
}

void LabelItem::BreakLines(qreal lineWidth) {
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();

    // Capitals, not the font's whole box, sit in the middle of a line: that is what looks centred on a button.
    const qreal pitch = fontSize * lineHeight;
    // For font size 100 the pitch is 116 and capitals are 73 high, so the baseline is at 94.5,
    // with 21.5 left above the capitals and below them.
    const qreal baseline = (pitch + fontSize * capitalHeight) / 2;
    // A second pass, since the offsets need the widest line, known only once all are broken. A
    // line is positioned by its top, hence the ascent taken off.
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        line.setPosition(
            {AlignedOffset(alignment, widest - line.naturalTextWidth()), i * pitch + baseline - line.ascent()});
    }
    textSize = {widest, layout.lineCount() * pitch};
}

// Text shrinks to fit but never grows. Text of 200 by 20 in an item of 100 by 40 is halved to 100
// by 10 and moved down by 15.
QTransform LabelItem::Placement() const {
    const qreal shrink = std::min({1.0, width() / textSize.width(), height() / textSize.height()});
    const QSizeF spare = size() - textSize * shrink;
    return QTransform::fromTranslate(AlignedOffset(alignment, spare.width()), spare.height() / 2).scale(shrink, shrink);
}

QRectF LabelItem::PaintedArea() const {
    if (textSize.isEmpty() || size().isEmpty()) {
        return {};
    }
    // Room for the outline and for glyphs that reach out of their lines. It is added before the
    // mapping, so it shrinks with the text.
    const qreal margin = outline + fontSize * overhang;
    return Placement().mapRect(QRectF({}, textSize).adjusted(-margin, -margin, margin, margin));
}

// Labels with equal keys share a drawing, so anything new that Capture paints by needs adding
// here.
void LabelItem::DescribeLook(QDataStream& key) const {
    key << text << font.key() << fontSize << alignment << textSize << color << outlineColor << outline;
    for (const Run& run : runs) {
        key << run.color << run.sprite;
    }
}

// Gives one box for each line that the run touches. A run over characters 20 to 30, with a line
// break at 25, gives a box for 20 to 25 and another for 25 to 30.
QList<QRectF> LabelItem::BoxesOf(const Run& run) const {
    QList<QRectF> boxes;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int from = std::max(run.start, line.textStart());
        const int to = std::min(run.start + run.length, line.textStart() + line.textLength());
        if (from < to) {
            const qreal pitch = fontSize * lineHeight;
            boxes.append({line.cursorToX(from), i * pitch, line.cursorToX(to) - line.cursorToX(from), pitch});
        }
    }
    return boxes;
}

QPainterPath LabelItem::ShapeOf(const Run& run) const {
    QPainterPath shape;
    // With the default odd-even rule, places where glyphs or an underline overlap would be left as
    // holes.
    shape.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& glyphs : layout.glyphRuns(run.start, run.length)) {
        const QList<quint32> indexes = glyphs.glyphIndexes();
        const QList<QPointF> positions = glyphs.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            shape.addPath(glyphs.rawFont().pathForGlyph(indexes[i]).translated(positions[i]));
        }
    }
    if (!run.link.empty()) {
        const qreal underline = fontSize / 14;
        for (const QRectF& box : BoxesOf(run)) {
            shape.addRect(box.left(), box.bottom() - 2 * underline, box.width(), underline);
        }
    }
    return shape;
}

RasterItem::Sketch LabelItem::Capture() const {
    // The glyphs become paths here, on the item's thread: fonts are not safe to share between threads.
    struct Part {
        QPainterPath shape;
        QColor color;
        QString art;
        QRectF place;
    };
    std::vector<Part> parts;
    for (const Run& run : runs) {
        // A sprite's run gets an empty shape, so that stroking and filling it below draws nothing
        // of its full stop.
        Part& part = parts.emplace_back(run.sprite.isEmpty() ? ShapeOf(run) : QPainterPath(),
                                        run.color.isValid() ? run.color : color);
        if (!run.sprite.isEmpty()) {
            part.art = PictureItem::ArtFile(*this, run.sprite);
            part.place = QRectF(0, 0, fontSize * spriteSize, fontSize * spriteSize);
            part.place.moveCenter(BoxesOf(run).value(0).center());
        }
    }
    // Captured by value, so that painting does not read the item, which may change meanwhile.
    const auto paint = [placement = Placement(), parts = std::move(parts), outline = outline,
                        outlineColor = outlineColor](QPainter& painter) {
        painter.setTransform(placement, true);
        // Outlines come before any fill, so that none covers a neighbouring run's letters. The pen
        // is centred on the edge and the fill hides its inner half, hence twice the width.
        if (outline > 0) {
            for (const Part& part : parts) {
                painter.strokePath(part.shape, {outlineColor, 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
            }
        }
        for (const Part& part : parts) {
            painter.fillPath(part.shape, part.color);
            if (!part.art.isEmpty()) {
                PictureItem::PaintArt(part.art, painter, part.place);
            }
        }
    };
    return {.paint = paint};
}

void LabelItem::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF point = Placement().inverted().map(event->position());
    int index = 0;
    for (const Run& run : runs) {
        if (run.link.empty()) {
            continue;
        }
        if (std::ranges::any_of(BoxesOf(run), [point](const QRectF& box) { return box.contains(point); })) {
            // The link is copied, since a handler that changes the text makes ReadMarkup clear the
            // runs. The index counts the runs with links alone, from 0.
            RunGuarded([this, index, link = run.link] { LinkClicked(index, link); });
            return;
        }
        ++index;
    }
}

} // namespace dishwave::inline platform
