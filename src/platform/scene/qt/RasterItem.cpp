#include "platform/scene/qt/RasterItem.h"

#include "platform/log/Log.h"
#include "platform/scene/qt/QuickStage.h"

#include <QCache>
#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGImageNode>
#include <malloc.h>
#include <private/qquickitem_p.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <span>
#include <thread>

namespace dishwave::inline platform {
namespace {

constexpr qsizetype cacheBytes = qsizetype{12} << 20;
constexpr qsizetype keptDrawingBytes = qsizetype{8} << 10;
// A drawing is split into bands of about this many pixels, since one large picture takes as long as many small ones.
// Each band reads its art anew, so a band much smaller costs more than it saves.
constexpr int bandPixels = 96 * 1024;
constexpr int mostBands = 8;
// A frame waits this long at most for its drawings, from the moment that it starts them. A drawing that takes longer
// is shown a frame or a few later, and meanwhile its item looks as it did: the game goes on while a worker paints it.
constexpr Seconds longestWait = 8ms;
// A frame spends this long at most on capturing what is drawn ahead, which is mostly turning glyphs into paths.
constexpr auto longestAheadCapture = std::chrono::milliseconds(3);
std::chrono::steady_clock::time_point waitedUntil;

// Lines up to a pixel wide are drawn otherwise within a band; this leaves room for the rounding of transforms.
constexpr qreal widestThinLine = 1.25;

QCache<QByteArray, QImage>& Cache() {
    static QCache<QByteArray, QImage> cache(cacheBytes);
    return cache;
}

// The bands waiting to be painted, and the few workers that paint them. Qt paints in place on any thread here, since
// the program answers for its pool. A worker that has had nothing to paint for a while leaves: the allocator keeps a
// little of what each thread lets go for that thread alone, most of a megabyte in all once four have painted a
// scene, and gives it back only when the thread ends. The frame thread then joins it and trims the allocator.
class Workshop {
public:
    void Start(QRunnable& band) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(&band);
        if (std::ssize(waiting) > staff - busy && staff < mostWorkers) {
            ++staff;
            workers.emplace_back([this] { Work(); });
        } else {
            wake.notify_one();
        }
    }

    // Whether the band was taken back before a worker began it.
    bool TryTake(QRunnable& band) {
        const std::scoped_lock lock(mutex);
        return std::erase(waiting, &band) > 0;
    }

    [[nodiscard]] int Staff() {
        const std::scoped_lock lock(mutex);
        return staff;
    }

private:
    static constexpr int mostWorkers = 4;
    static constexpr auto idleTime = std::chrono::seconds(1);

    void Work() {
        std::unique_lock lock(mutex);
        while (wake.wait_for(lock, idleTime, [this] { return !waiting.empty(); })) {
            QRunnable* band = waiting.front();
            waiting.pop_front();
            ++busy;
            lock.unlock();
            band->run();
            lock.lock();
            --busy;
        }
        --staff;
        left.push_back(std::this_thread::get_id());
        if (auto* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(application, [this] { SeeOff(); }, Qt::QueuedConnection);
        }
    }

    // On the frame thread, once a worker has left.
    void SeeOff() {
        std::vector<std::thread> gone;
        {
            const std::scoped_lock lock(mutex);
            for (const std::thread::id id : std::exchange(left, {})) {
                const auto worker = std::ranges::find(workers, id, &std::thread::get_id);
                gone.push_back(std::move(*worker));
                workers.erase(worker);
            }
        }
        for (std::thread& worker : gone) {
            worker.join();
        }
        if (!gone.empty()) {
            malloc_trim(0);
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<QRunnable*> waiting;
    std::vector<std::thread> workers;
    std::vector<std::thread::id> left;
    int staff = 0;
    int busy = 0;
};

Workshop& Workers() {
    // Never destroyed, as its workers may still be on their way out.
    static auto* workshop = new Workshop();
    return *workshop;
}

bool IsOpaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QSize PixelSize(const QRectF& area, qreal scale) {
    constexpr qreal rounding = 0.01;
    return {qCeil(area.width() * scale - rounding), qCeil(area.height() * scale - rounding)};
}

// A drawing on its way, painted in bands by workers, or by the thread that needs it before a worker has begun.
class Painting {
public:
    Painting(RasterItem::Sketch sketch, QSize pixels, const QTransform& transform, int bandCount)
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

    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    ~Painting() { Take(); }

    void Start() {
        isStarted = true;
        for (const auto& band : bands) {
            Workers().Start(*band);
        }
    }

    // Takes back the bands that no worker has begun: the drawing is no longer wanted, and is done once the bands
    // begun are.
    void Cancel() {
        isCancelled = true;
        for (const auto& band : bands) {
            if (isStarted && Workers().TryTake(*band)) {
                BandDone();
            }
        }
    }

    // Whether it is painted by then: waits until then at most, and paints nothing itself.
    bool IsPaintedBy(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex);
        return finished.wait_until(lock, deadline, [this] { return isPainted; });
    }

    // Paints the bands that no worker has begun, and waits for the others.
    QImage Take() {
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

private:
    class Band final : public QRunnable {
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

    void PaintBand(QRect rows) {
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

    // The last band finishes the drawing, unless it is no longer wanted.
    void BandDone() {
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

    RasterItem::Sketch sketch;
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

int BandsFor(QSize pixels) {
    return std::clamp(pixels.width() * pixels.height() / bandPixels, 1, std::min(pixels.height(), mostBands));
}

QTransform PlaneToPixels(const QRectF& area, QSize pixels) {
    return QTransform()
        .scale(pixels.width() / area.width(), pixels.height() / area.height())
        .translate(-area.left(), -area.top());
}

// Items that have changed since the window last synchronised.
QSet<const RasterItem*>& Changed() {
    // Never destroyed: an item may outlive the program's statics.
    static auto* items = new QSet<const RasterItem*>();
    return *items;
}

// The drawings on their way, by their keys in the cache.
QHash<QByteArray, std::shared_ptr<Painting>>& Started() {
    static auto* paintings = new QHash<QByteArray, std::shared_ptr<Painting>>();
    return *paintings;
}

// How many items show each drawing. A texture need not hold on to the image that it was made from, as OpenGL's lets
// go of it once uploaded: what shows is known only from here.
QHash<QByteArray, int>& Shown() {
    static auto* shown = new QHash<QByteArray, int>();
    return *shown;
}

// Unless it shows, or something else still holds it: then forgetting it would free nothing.
bool IsUnused(const QByteArray& key, const QImage& image) {
    return image.isDetached() && !Shown().contains(key);
}

void Keep(const QByteArray& key, const QImage& image) {
    Cache().insert(key, new QImage(image), image.sizeInBytes());
}

// Objects made out of sight, by their holders, and the drawings started ahead for each.
struct Ahead {
    QPointer<QQuickItem> holder;
    QList<QByteArray> keys;
};

QHash<const QQuickItem*, Ahead>& DrawnAhead() {
    static auto* ahead = new QHash<const QQuickItem*, Ahead>();
    return *ahead;
}

// Drawings no longer wanted, kept until the bands that workers have begun are done.
std::vector<std::shared_ptr<Painting>>& Dropped() {
    static auto* dropped = new std::vector<std::shared_ptr<Painting>>();
    return *dropped;
}

// Each item below that shows once the item does: the hidden ones are passed over with all that is under them.
template <class Visit>
void VisitDrawn(const QQuickItem& item, const Visit& visit) {
    for (const QQuickItem* child : item.childItems()) {
        if (QQuickItemPrivate::get(child)->explicitVisible) {
            if (const auto* drawn = qobject_cast<const RasterItem*>(child)) {
                visit(*drawn);
            }
            VisitDrawn(*child, visit);
        }
    }
}

} // namespace

RasterItem::RasterItem() {
    setFlag(ItemHasContents);
    RedrawOn({&RasterItem::sharpnessChanged, &RasterItem::fillAmountChanged, &RasterItem::fillFromChanged});
}

RasterItem::~RasterItem() {
    // What is left of the item now leaves its parent. Under a hidden one it counts as shown again, and a binding may
    // answer that with a change of its own: nothing of that may reach the drawing part, which is gone, and ask for
    // it to be drawn in the next frame.
    disconnect(this, nullptr, this, nullptr);
    Changed().remove(this);
    Show({});
}

void RasterItem::Redraw() {
    if (isVisible()) {
        Refresh();
    }
}

void RasterItem::Refresh() {
    Changed().insert(this);
    update();
}

void RasterItem::DrawFor(QQuickWindow& window, QObject& context) {
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &context, &RasterItem::StartDrawings);
    QObject::connect(&window, &QQuickWindow::afterSynchronizing, &context, [] {
        std::erase_if(Dropped(), [](const auto& painting) { return painting->IsPaintedBy({}); });
        for (auto painting = Started().begin(); painting != Started().end();) {
            if (painting.value()->IsPaintedBy({})) {
                Keep(painting.key(), painting.value()->Take());
                painting = Started().erase(painting);
            } else {
                ++painting;
            }
        }
    });
}

void RasterItem::DrawAhead(QQuickItem& holder) {
    DrawnAhead()[&holder].holder = &holder;
}

void RasterItem::StopDrawingAhead(const QQuickItem* holder, bool isShown) {
    const Ahead ahead = DrawnAhead().take(holder);
    if (isShown) {
        return;
    }
    for (const QByteArray& key : ahead.keys) {
        if (const std::shared_ptr<Painting> painting = Started().take(key)) {
            painting->Cancel();
            Dropped().push_back(painting);
        } else if (const QImage* image = Cache().object(key); image != nullptr && IsUnused(key, *image)) {
            Cache().remove(key);
        }
    }
}

int RasterItem::Painters() {
    return Workers().Staff();
}

int RasterItem::DrawingsUnderWay() {
    return static_cast<int>(Started().size() + Dropped().size());
}

void RasterItem::TrimCache() {
    for (const QByteArray& key : Cache().keys()) {
        if (const QImage& image = *Cache().object(key);
            IsUnused(key, image) && image.sizeInBytes() > keptDrawingBytes) {
            Cache().remove(key);
        }
    }
}

QImage RasterItem::Paint(const Sketch& sketch, QSize pixels, const QTransform& transform, int bands) {
    Painting painting(sketch, pixels, transform, std::clamp(bands, 1, pixels.height()));
    painting.Start();
    return painting.Take();
}

void RasterItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        Refresh();
    }
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // Out of the window its node goes, and what it showed with it.
        if (value.window == nullptr) {
            Show({});
        }
        Changed().insert(this);
    } else if (change == ItemVisibleHasChanged) {
        // Told here rather than by a signal, which would still reach the item while it is being destroyed.
        Refresh();
    }
}

std::optional<RasterItem::Look> RasterItem::LookNow(bool isAhead) const {
    // What is hidden is not drawn until it is shown, which spreads the cost of a template over its life.
    if (fillAmount <= 0 || !(isAhead || isVisible())) {
        return std::nullopt;
    }
    Look look{.area = PaintedArea(), .scale = QuickStage::Of(*this).PixelsPerUnit() * sharpness};
    look.pixels = PixelSize(look.area, look.scale);
    if (look.pixels.isEmpty()) {
        return std::nullopt;
    }
    look.key = metaObject()->className();
    QDataStream stream(&look.key, QIODevice::Append);
    stream << look.area << look.scale;
    DescribeLook(stream);
    return look;
}

void RasterItem::StartDrawings() {
    waitedUntil = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(longestWait);
    // Polished by now, so the sizes are final; the largest drawings start first, since they end last.
    std::vector<std::pair<const RasterItem*, Look>> wanted;
    for (const RasterItem* item : std::exchange(Changed(), {})) {
        if (item->window() == nullptr) {
            continue;
        }
        if (std::optional<Look> look = item->LookNow();
            look && look->key != item->shownKey && !Cache().contains(look->key) && !Started().contains(look->key)) {
            wanted.emplace_back(item, std::move(*look));
        }
    }
    const auto bySize = [](const auto& item) { return item.second.pixels.width() * item.second.pixels.height(); };
    std::ranges::sort(wanted, std::greater{}, bySize);
    for (const auto& [item, look] : wanted) {
        if (!Started().contains(look.key)) {
            item->StartDrawing(look);
        }
    }

    // Then, behind them, what objects made out of sight will show, for a while: what is left starts in later frames.
    const auto aheadUntil = std::chrono::steady_clock::now() + longestAheadCapture;
    for (Ahead& ahead : DrawnAhead()) {
        if (ahead.holder == nullptr) {
            continue;
        }
        wanted.clear();
        VisitDrawn(*ahead.holder, [&](const RasterItem& item) {
            if (std::optional<Look> look = item.LookNow(true);
                look && !Cache().contains(look->key) && !Started().contains(look->key)) {
                wanted.emplace_back(&item, std::move(*look));
            }
        });
        std::ranges::sort(wanted, std::greater{}, bySize);
        for (const auto& [item, look] : wanted) {
            if (std::chrono::steady_clock::now() > aheadUntil) {
                return;
            }
            if (!Started().contains(look.key)) {
                item->StartDrawing(look);
                ahead.keys.append(look.key);
            }
        }
    }
}

void RasterItem::StartDrawing(const Look& look) const {
    Sketch sketch = Capture();
    int bands = BandsFor(look.pixels);
    if (bands > 1 && !(sketch.thinnestLine && sketch.thinnestLine() * look.scale > widestThinLine)) {
        bands = 1;
    }
    auto painting =
        std::make_shared<Painting>(std::move(sketch), look.pixels, PlaneToPixels(look.area, look.pixels), bands);
    painting->Start();
    Started().insert(look.key, std::move(painting));
}

std::optional<QImage> RasterItem::Drawing(const Look& look) const {
    if (const QImage* known = Cache().object(look.key)) {
        return *known;
    }
    if (!Started().contains(look.key)) {
        StartDrawing(look);
    }
    const std::shared_ptr<Painting> painting = Started().value(look.key);
    if (!painting->IsPaintedBy(waitedUntil)) {
        return std::nullopt;
    }
    Started().remove(look.key);
    const QImage image = painting->Take();
    Keep(look.key, image);
    return image;
}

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
        const auto options =
            image->hasAlphaChannel() ? QQuickWindow::TextureHasAlphaChannel : QQuickWindow::TextureIsOpaque;
        node->setTexture(window()->createTextureFromImage(*image, options));
        Show(look->key);
    }
    node->setRect(FilledPart({look->area.topLeft(), QSizeF(look->pixels) / look->scale}));
    node->setSourceRect(FilledPart({{}, QSizeF(look->pixels)}));
    return node;
}

void RasterItem::Show(const QByteArray& key) {
    if (key == shownKey) {
        return;
    }
    if (!shownKey.isEmpty()) {
        if (const auto shown = Shown().find(shownKey); --shown.value() == 0) {
            Shown().erase(shown);
        }
    }
    shownKey = key;
    if (!shownKey.isEmpty()) {
        ++Shown()[shownKey];
    }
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
