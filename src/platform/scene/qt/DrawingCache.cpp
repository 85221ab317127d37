#include "platform/scene/qt/DrawingCache.h"

#include "platform/scene/qt/BandedPainting.h"
#include "platform/scene/qt/RasterItem.h"

namespace dishwave::inline platform {
namespace drawings {
namespace {

constexpr qsizetype cacheBytes = qsizetype{12} << 20;
constexpr qsizetype keptDrawingBytes = qsizetype{8} << 10;

// How many items show each drawing. A texture need not hold on to the image that it was made from, as OpenGL's lets
// go of it once uploaded: what shows is known only from here.
QHash<QByteArray, int>& Shown() {
    static auto* shown = new QHash<QByteArray, int>();
    return *shown;
}

} // namespace

const QImage* KeptDrawings::Use(const QByteArray& key) {
    const auto found = byKey.constFind(key);
    if (found == byKey.cend()) {
        return nullptr;
    }
    byUse.splice(byUse.begin(), byUse, found.value());
    return &found.value()->image;
}

const QImage* KeptDrawings::Peek(const QByteArray& key) const {
    const auto found = byKey.constFind(key);
    return found != byKey.cend() ? &found.value()->image : nullptr;
}

void KeptDrawings::Keep(const QByteArray& key, const QImage& image) {
    Remove(key);
    const qsizetype size = image.sizeInBytes();
    if (size > mostBytes) {
        return;
    }
    while (!byUse.empty() && bytes > mostBytes - size) {
        Remove(byUse.back().key);
    }
    byUse.push_front({key, image});
    byKey.insert(key, byUse.begin());
    bytes += size;
}

void KeptDrawings::Remove(const QByteArray& key) {
    if (const auto found = byKey.constFind(key); found != byKey.cend()) {
        bytes -= found.value()->image.sizeInBytes();
        byUse.erase(found.value());
        byKey.erase(found);
    }
}

KeptDrawings& Cache() {
    static KeptDrawings cache(cacheBytes);
    return cache;
}

void Keep(const QByteArray& key, const QImage& image) {
    Cache().Keep(key, image);
}

bool IsUnused(const QByteArray& key, const QImage& image) {
    return image.isDetached() && !Shown().contains(key);
}

QHash<QByteArray, std::shared_ptr<Painting>>& Started() {
    static auto* paintings = new QHash<QByteArray, std::shared_ptr<Painting>>();
    return *paintings;
}

std::vector<std::shared_ptr<Painting>>& Dropped() {
    static auto* dropped = new std::vector<std::shared_ptr<Painting>>();
    return *dropped;
}

} // namespace drawings

using namespace drawings;

void RasterItem::TrimCache() {
    for (const QByteArray& key : Cache().Keys()) {
        if (const QImage& image = *Cache().Peek(key); IsUnused(key, image) && image.sizeInBytes() > keptDrawingBytes) {
            Cache().Remove(key);
        }
    }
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

} // namespace dishwave::inline platform
