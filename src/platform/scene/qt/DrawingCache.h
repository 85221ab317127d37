// The drawings of the items: those kept, by their keys, and those on their way. Items that look alike share one.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>

#include <list>
#include <memory>
#include <vector>

namespace dishwave::inline platform::drawings {

class Painting;

// Drawings by their keys, up to a number of bytes: the one used longest ago goes first to make room.
class KeptDrawings {
public:
    explicit KeptDrawings(qsizetype mostBytes) : mostBytes(mostBytes) {}

    [[nodiscard]] bool Contains(const QByteArray& key) const { return byKey.contains(key); }
    // Counts as a use.
    [[nodiscard]] const QImage* Use(const QByteArray& key);
    // Without counting as a use.
    [[nodiscard]] const QImage* Peek(const QByteArray& key) const;
    [[nodiscard]] QList<QByteArray> Keys() const { return byKey.keys(); }
    // Unless it is larger than the whole.
    void Keep(const QByteArray& key, const QImage& image);
    void Remove(const QByteArray& key);

private:
    struct Kept {
        QByteArray key;
        QImage image;
    };

    qsizetype mostBytes;
    qsizetype bytes = 0;
    // The one used last first.
    std::list<Kept> byUse;
    QHash<QByteArray, std::list<Kept>::iterator> byKey;
};

KeptDrawings& Cache();
void Keep(const QByteArray& key, const QImage& image);
// Unless it shows, or something else still holds it: then forgetting it would free nothing.
[[nodiscard]] bool IsUnused(const QByteArray& key, const QImage& image);

// The drawings on their way, by their keys in the cache.
QHash<QByteArray, std::shared_ptr<Painting>>& Started();
// Drawings no longer wanted, kept until the bands that workers have begun are done.
std::vector<std::shared_ptr<Painting>>& Dropped();

} // namespace dishwave::inline platform::drawings
