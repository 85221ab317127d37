// The drawings of the items: those kept, by their keys, and those on their way. Items that look alike share one.
// It alone knows which are wanted, which are kept and for how long, and what becomes of one no longer wanted.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSet>

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace dishwave::inline platform::drawings {

class Painting;

class DrawingCache {
public:
    // Neither kept nor on its way.
    [[nodiscard]] bool Wants(const QByteArray& key) const;
    // Starts painting it.
    void Start(const QByteArray& key, std::shared_ptr<Painting> painting);
    // The drawing kept, or the one on its way once it is painted, waiting until then at most; that is kept from then.
    [[nodiscard]] std::optional<QImage> Take(const QByteArray& key, std::chrono::steady_clock::time_point deadline);
    // Wanted no longer: one on its way is cancelled, and one kept is forgotten unless it is used.
    void Drop(const QByteArray& key);
    // Once the window has synchronised: keeps what has been painted, and lets go of what was dropped once the bands
    // that workers had begun are done.
    void Settle();
    // Forgets the drawings that are not used, but for the smallest that have shown lately and that their items have
    // not moved on from, leaving the others in the order of their use.
    void Trim();
    // An item shows the drawing of that key now, rather than the one before; an empty key is none.
    void ShowInstead(const QByteArray& before, const QByteArray& now);
    // Those started and not yet kept or let go.
    [[nodiscard]] int UnderWay() const;
    [[nodiscard]] int KeptCount() const { return static_cast<int>(kept.size()); }

private:
    struct Kept {
        QByteArray key;
        QImage image;
    };

    // One on its way that has been painted.
    QImage KeepPainted(const QByteArray& key);
    // The one used longest ago goes first to make room.
    void Keep(const QByteArray& key, const QImage& image);
    // Its only item has moved on from it; the one passed longest ago goes if too many wait.
    void Pass(const QByteArray& key);
    void Forget(const QByteArray& key);
    // Unless it shows, or something else still holds it: then forgetting it would free nothing.
    [[nodiscard]] bool IsUnused(const Kept& kept) const;

    qsizetype keptBytes = 0;
    // The one used last first.
    std::list<Kept> byUse;
    QHash<QByteArray, std::list<Kept>::iterator> kept;
    // How many items show each drawing. A texture need not hold on to the image that it was made from, as OpenGL's
    // lets go of it once uploaded: what shows is known only from here.
    QHash<QByteArray, int> shown;
    // Of the small drawings that nothing shows, how many trims have found each so since it last showed.
    QHash<QByteArray, int> idleTrims;
    // Those that the only item showing them has moved on from, as a countdown from each second: they go at the next
    // trim, whatever their size, unless they show again by then, and the oldest sooner if too many wait.
    QSet<QByteArray> passed;
    QHash<QByteArray, std::shared_ptr<Painting>> started;
    // No longer wanted, kept until the bands that workers have begun are done.
    std::vector<std::shared_ptr<Painting>> dropped;
};

// The one cache of the program. Never destroyed: an item may outlive the program's statics.
DrawingCache& Drawings();

} // namespace dishwave::inline platform::drawings
