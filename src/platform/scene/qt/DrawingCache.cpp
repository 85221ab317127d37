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

QCache<QByteArray, QImage>& Cache() {
    static QCache<QByteArray, QImage> cache(cacheBytes);
    return cache;
}

void Keep(const QByteArray& key, const QImage& image) {
    Cache().insert(key, new QImage(image), image.sizeInBytes());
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
    for (const QByteArray& key : Cache().keys()) {
        if (const QImage& image = *Cache().object(key);
            IsUnused(key, image) && image.sizeInBytes() > keptDrawingBytes) {
            Cache().remove(key);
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
