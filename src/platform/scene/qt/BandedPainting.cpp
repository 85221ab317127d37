#include "platform/scene/qt/BandedPainting.h"

#include "platform/log/Log.h"
#include "platform/scene/qt/PaintingWorkshop.h"

#include <QPainter>

#include <cstring>
#include <span>

namespace dishwave::inline platform::drawings {
namespace {

// A drawing is split into bands of about this many pixels, since one large picture takes as long as many small ones.
// Each band reads its art anew, so a band much smaller costs more than it saves.
constexpr int bandPixels = 96 * 1024;
constexpr int mostBands = 8;
// Lines up to a pixel wide are drawn otherwise within a band; this leaves room for the rounding of transforms.
constexpr qreal widestThinLine = 1.25;

bool IsOpaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

} // namespace

class Painting::Band final : public QRunnable {
public:
    Band(Painting& painting, QRect rows) : painting(painting), rows(rows) { setAutoDelete(false); }

    void run() override {
        // The log is heard on the thread that writes it, and those who listen are on the owner's: they hear it
        // once the drawing is taken. A broken picture is a fault wherever it is drawn.
        std::optional<Subscription> hearing;
        if (std::this_thread::get_id() != painting.owner) {
            hearing = Log::Written().Subscribe(
                [this](Log::Level level, const std::string& line) { heard.emplace_back(level, line); });
        }
        painting.PaintBand(rows);
    }

    std::vector<std::pair<Log::Level, std::string>> heard;

private:
    Painting& painting;
    QRect rows;
};

Painting::Painting(Sketch sketch, QSize pixels, const QTransform& transform, int bandCount)
    : sketch(std::move(sketch)), transform(transform), image(pixels, QImage::Format_ARGB32_Premultiplied),
      unpainted(bandCount) {
    // Taken once, here: the bands clear and paint rows of their own through it, and nothing else touches the
    // image until it is taken.
    bits = image.bits();
    for (int band = 0; band < bandCount; ++band) {
        const int top = pixels.height() * band / bandCount;
        const int bottom = pixels.height() * (band + 1) / bandCount;
        bands.push_back(std::make_unique<Band>(*this, QRect(0, top, pixels.width(), bottom - top)));
    }
}

Painting::~Painting() {
    Take();
}

void Painting::Start() {
    isStarted = true;
    for (const auto& band : bands) {
        Workers().Start(*band);
    }
}

void Painting::Cancel() {
    isCancelled = true;
    for (const auto& band : bands) {
        if (isStarted && Workers().TryTake(*band)) {
            BandDone();
        }
    }
}

bool Painting::IsPaintedBy(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return finished.wait_until(lock, deadline, [this] { return isPainted; });
}

QImage Painting::Take() {
    if (!isTaken) {
        for (const auto& band : bands) {
            if (!isStarted || Workers().TryTake(*band)) {
                band->run();
            }
        }
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return isPainted; });
        isTaken = true;
        for (const auto& band : bands) {
            for (const auto& [level, line] : band->heard) {
                Log::Written()(level, line);
            }
        }
    }
    return image;
}

void Painting::PaintBand(QRect rows) {
    {
        // A canvas of its own on the shared pixels: one image takes one painter at a time.
        const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
        std::memset(bits + rows.top() * rowBytes, 0, rows.height() * rowBytes);
        QImage canvas(bits, image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&canvas);
        if (rows != image.rect()) {
            painter.setClipRect(rows);
        }
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(transform);
        sketch.paint(painter);
    }
    BandDone();
}

void Painting::BandDone() {
    if (unpainted.fetch_sub(1) == 1) {
        const bool isWhole = !isCancelled;
        if (isWhole && sketch.finish) {
            sketch.finish(image);
        }
        if (isWhole && IsOpaque(image)) {
            image.reinterpretAsFormat(QImage::Format_RGB32);
        }
        const std::scoped_lock lock(mutex);
        isPainted = true;
        finished.notify_all();
    }
}

int BandsFor(QSize pixels, const Sketch& sketch, qreal scale) {
    const int bands =
        std::clamp(pixels.width() * pixels.height() / bandPixels, 1, std::min(pixels.height(), mostBands));
    if (bands > 1 && !(sketch.thinnestLine && sketch.thinnestLine() * scale > widestThinLine)) {
        return 1;
    }
    return bands;
}

} // namespace dishwave::inline platform::drawings
