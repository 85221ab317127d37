// `SparkLayout` in templates: places the pieces of a burst, which fly out from the middle of its `width` and `height`
// in a fan, each at its own angle and distance, turning and shrinking as they go. It places them all in one pass
// whenever anything that they follow changes: a burst is dozens of pictures, and bindings on each of their places
// cost ten times as much.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace dishwave::inline platform {

class SparkLayout : public QObject {
    Q_OBJECT
    // From 0 to 1 over a burst.
    Q_PROPERTY(qreal progress MEMBER progress WRITE SetProgress)
    // Each piece is then at its own point of the burst, and starts again when it ends.
    Q_PROPERTY(bool loops MEMBER loops WRITE SetLoops)
    Q_PROPERTY(int count MEMBER count WRITE SetCount)
    Q_PROPERTY(qreal width MEMBER width WRITE SetWidth)
    Q_PROPERTY(qreal height MEMBER height WRITE SetHeight)
    Q_PROPERTY(qreal sparkSize MEMBER sparkSize WRITE SetSparkSize)
    Q_PROPERTY(qreal reach MEMBER reach WRITE SetReach)
    Q_PROPERTY(qreal fall MEMBER fall WRITE SetFall)
    // The fan, in degrees clockwise from straight up.
    Q_PROPERTY(qreal direction MEMBER direction WRITE SetDirection)
    Q_PROPERTY(qreal spread MEMBER spread WRITE SetSpread)

public:
    // The piece that is `index` of `count`.
    Q_INVOKABLE void add(QQuickItem* spark, int index);
    Q_INVOKABLE void remove(QQuickItem* spark);

private:
    struct Spark {
        QPointer<QQuickItem> item;
        int index = 0;
    };

    void SetProgress(qreal value) { Change(progress, value); }
    void SetLoops(bool value) { Change(loops, value); }
    void SetCount(int value) { Change(count, value); }
    void SetWidth(qreal value) { Change(width, value); }
    void SetHeight(qreal value) { Change(height, value); }
    void SetSparkSize(qreal value) { Change(sparkSize, value); }
    void SetReach(qreal value) { Change(reach, value); }
    void SetFall(qreal value) { Change(fall, value); }
    void SetDirection(qreal value) { Change(direction, value); }
    void SetSpread(qreal value) { Change(spread, value); }

    template <class Value>
    void Change(Value& field, Value value) {
        if (field != value) {
            field = value;
            PlaceAll();
        }
    }
    void PlaceAll() const;
    void Place(const Spark& spark) const;

    qreal progress = 0;
    bool loops = false;
    int count = 0;
    qreal width = 0;
    qreal height = 0;
    qreal sparkSize = 0;
    qreal reach = 0;
    qreal fall = 0;
    qreal direction = 0;
    qreal spread = 0;
    std::vector<Spark> sparks;
};

} // namespace dishwave::inline platform
