/*
 * Keeps painted images by key within a byte budget, and holds paintings that are still being made
 * until they are done. A key passes from started to kept in KeepPainted, called by Take when an
 * item needs the image and by Settle for what was finished meanwhile. The list byUse runs from
 * latest to oldest use, and kept points into it, so both change together with keptBytes.
 * ShowInstead counts the items showing a key, and Trim, Pass and Drop consult that count through
 * IsUnused before they forget a drawing.
 */
#include "platform/scene/qt/DrawingCache.h"

#include "platform/scene/qt/BandedPainting.h"

namespace dishwave::inline platform::drawings {
namespace {

constexpr qsizetype cacheBytes = qsizetype{12} << 20;
// 8192 bytes: at four bytes a pixel, 45 by 45 pixels (8100) still counts as small, and 46 by 46
// (8464) does not.
constexpr qsizetype keptDrawingBytes = qsizetype{8} << 10;
// A small drawing that nothing has shown over this many trims, about ten levels, goes too: a countdown draws each
// second anew, and a price tag each width, which would otherwise stay until the cache is full.
constexpr int idleTrimsKept = 60;
// Of the drawings that their items have moved on from, this many at most wait for the next trim: a countdown in the
// lobby would otherwise keep every second of the half hour until a life.
constexpr int passedKept = 32;

} // namespace

bool DrawingCache::Wants(const QByteArray& key) const {
    return !kept.contains(key) && !started.contains(key);
}

void DrawingCache::Start(const QByteArray& key, std::shared_ptr<Painting> painting) {
    painting->Start();
    started.insert(key, std::move(painting));
}

std::optional<QImage> DrawingCache::Take(const QByteArray& key, std::chrono::steady_clock::time_point deadline) {
    if (const auto known = kept.constFind(key); known != kept.cend()) {
        // Splicing moves the entry to the front without invalidating the iterator that kept holds
        // to it.
        byUse.splice(byUse.begin(), byUse, known.value());
        return known.value()->image;
    }
    const auto onItsWay = started.constFind(key);
    if (onItsWay == started.cend() || !onItsWay.value()->IsPaintedBy(deadline)) {
        return std::nullopt;
    }
    return KeepPainted(key);
}

void DrawingCache::Drop(const QByteArray& key) {
    if (const std::shared_ptr<Painting> painting = started.take(key)) {
        painting->Cancel();
        dropped.push_back(painting);
    } else if (const auto known = kept.constFind(key); known != kept.cend() && IsUnused(*known.value())) {
        Forget(key);
    }
}

void DrawingCache::Settle() {
    std::erase_if(dropped, [](const auto& painting) { return painting->IsPaintedBy({}); });
    QList<QByteArray> painted;
    // The keys are gathered first, since KeepPainted takes entries out of started, which this loop
    // is walking.
    for (auto painting = started.cbegin(); painting != started.cend(); ++painting) {
        if (painting.value()->IsPaintedBy({})) {
            painted.append(painting.key());
        }
    }
    for (const QByteArray& key : painted) {
        KeepPainted(key);
    }
}

void DrawingCache::Trim() {
    QHash<QByteArray, int> stillIdle;
    for (const QByteArray& key : kept.keys()) {
        // By reference, since a copy would share the image's data and make IsUnused false.
        const Kept& each = *kept.value(key);
        if (!IsUnused(each)) {
            continue;
        }
        // A used drawing is skipped above and so loses its count; a small one goes at the 61st
        // trim in a row that finds it unused.
        if (const int trims = idleTrims.value(key) + 1;
            each.image.sizeInBytes() > keptDrawingBytes || trims > idleTrimsKept || passed.contains(key)) {
            Forget(key);
        } else {
            stillIdle.insert(key, trims);
        }
    }
    idleTrims = std::move(stillIdle);
}

void DrawingCache::ShowInstead(const QByteArray& before, const QByteArray& now) {
    // Counted before the old key is let go, so that with the same key twice the count goes from 1
    // to 2 and back, and never reaches zero.
    if (!now.isEmpty()) {
        ++shown[now];
        idleTrims.remove(now);
        passed.remove(now);
    }
    if (!before.isEmpty()) {
        if (const auto each = shown.find(before); --each.value() == 0) {
            shown.erase(each);
            if (!now.isEmpty() && kept.contains(before)) {
                Pass(before);
            }
        }
    }
}

int DrawingCache::UnderWay() const {
    return static_cast<int>(started.size() + dropped.size());
}

QImage DrawingCache::KeepPainted(const QByteArray& key) {
    const std::shared_ptr<Painting> painting = started.take(key);
    QImage image = painting->Take();
    Keep(key, image);
    return image;
}

void DrawingCache::Keep(const QByteArray& key, const QImage& image) {
    Forget(key);
    const qsizetype bytes = image.sizeInBytes();
    // An image larger than the whole budget is not kept, rather than emptying the cache for it;
    // KeepPainted still returns it.
    if (bytes > cacheBytes) {
        return;
    }
    while (!byUse.empty() && keptBytes > cacheBytes - bytes) {
        Forget(byUse.back().key);
    }
    byUse.push_front({key, image});
    kept.insert(key, byUse.begin());
    keptBytes += bytes;
}

void DrawingCache::Pass(const QByteArray& key) {
    passed.insert(key);
    if (passed.size() <= passedKept) {
        return;
    }
    for (auto each = byUse.crbegin(); each != byUse.crend(); ++each) {
        if (passed.contains(each->key) && IsUnused(*each)) {
            Forget(QByteArray(each->key));
            return;
        }
    }
}

// The key may be a reference into the list entry itself, as from Keep, so nothing reads it after
// byUse.erase.
void DrawingCache::Forget(const QByteArray& key) {
    passed.remove(key);
    if (const auto known = kept.constFind(key); known != kept.cend()) {
        keptBytes -= known.value()->image.sizeInBytes();
        byUse.erase(known.value());
        kept.erase(known);
    }
}

bool DrawingCache::IsUnused(const Kept& each) const {
    // The image is detached while the cache holds the only reference to its pixels; a copy handed
    // out by Take shares them.
    return each.image.isDetached() && !shown.contains(each.key);
}

DrawingCache& Drawings() {
    static auto* cache = new DrawingCache();
    return *cache;
}

} // namespace dishwave::inline platform::drawings
