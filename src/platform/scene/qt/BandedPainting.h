// A drawing on its way, painted in bands by the workshop's workers, or by the thread that needs it before a worker has
// begun. A large drawing is split into bands of rows that are painted side by side; the pixels do not depend on the
// bands.
#pragma once

#include "platform/scene/qt/Sketch.h"

#include <QImage>
#include <QTransform>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace dishwave::inline platform::drawings {

class Painting {
public:
    Painting(Sketch sketch, QSize pixels, const QTransform& transform, int bandCount);
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;
    ~Painting();

    void Start();
    // Takes back the bands that no worker has begun: the drawing is no longer wanted, and is done once the bands
    // begun are.
    void Cancel();
    // Whether it is painted by then: waits until then at most, and paints nothing itself.
    bool IsPaintedBy(std::chrono::steady_clock::time_point deadline);
    // Paints the bands that no worker has begun, and waits for the others.
    QImage Take();

private:
    class Band;

    void PaintBand(QRect rows);
    // The last band finishes the drawing, unless it is no longer wanted.
    void BandDone();

    Sketch sketch;
    QTransform transform;
    QImage image;
    uchar* bits = nullptr;
    std::vector<std::unique_ptr<Band>> bands;
    bool isStarted = false;
    std::thread::id owner = std::this_thread::get_id();
    std::atomic<int> unpainted;
    std::atomic<bool> isCancelled = false;
    std::mutex mutex;
    std::condition_variable finished;
    bool isPainted = false;
    bool isTaken = false;
};

// In how many bands a drawing of that sketch is painted at that size and scale.
[[nodiscard]] int BandsFor(QSize pixels, const Sketch& sketch, qreal scale);

} // namespace dishwave::inline platform::drawings
