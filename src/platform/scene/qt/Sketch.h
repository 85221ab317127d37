// How a drawing is painted, from copies of everything that it shows: it may run on another thread while its item
// changes or goes, and may paint several bands of one image at once, so it holds nothing that is not safe to share.
// Text is no exception: glyphs become paths on the item's own thread.
#pragma once

#include <QImage>
#include <QPainter>

#include <functional>

namespace dishwave::inline platform::drawings {

struct Sketch {
    std::function<void(QPainter&)> paint;
    // Once the whole image is painted.
    std::function<void(QImage&)> finish;
    // The narrowest line that it strokes, in the item's units, asked on the item's thread for a large drawing only. A
    // painter limited to a band of rows draws lines of a pixel or less otherwise than one that is not, so only a sketch
    // whose lines are all wider is drawn in bands. None, or zero, keeps the drawing whole, as it must for a sketch that
    // holds paths: they keep caches that are not safe to share between threads.
    std::function<qreal()> thinnestLine;
};

} // namespace dishwave::inline platform::drawings
