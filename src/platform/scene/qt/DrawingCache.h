// The drawings of the items: those kept, by their keys, and those on their way. Items that look alike share one.
#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>

#include <memory>
#include <vector>

namespace dishwave::inline platform::drawings {

class Painting;

QCache<QByteArray, QImage>& Cache();
void Keep(const QByteArray& key, const QImage& image);
// Unless it shows, or something else still holds it: then forgetting it would free nothing.
[[nodiscard]] bool IsUnused(const QByteArray& key, const QImage& image);

// The drawings on their way, by their keys in the cache.
QHash<QByteArray, std::shared_ptr<Painting>>& Started();
// Drawings no longer wanted, kept until the bands that workers have begun are done.
std::vector<std::shared_ptr<Painting>>& Dropped();

} // namespace dishwave::inline platform::drawings
