// `Clip` and `AnimatorState` in templates: a named stretch of time. While it is `active` its `progress` runs from
// 0 to 1, for bindings to follow. Otherwise its progress is 0.
#pragma once

#include "platform/tasks/Clock.h"

#include <QObject>

namespace dishwave::inline platform {

class Clip : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    // In seconds.
    Q_PROPERTY(qreal duration MEMBER duration)
    Q_PROPERTY(bool active MEMBER isActive NOTIFY activeChanged)
    Q_PROPERTY(qreal progress MEMBER progress NOTIFY progressChanged)

public:
    // How many times over the clip has played after this long.
    [[nodiscard]] qreal Played(Seconds time) const;
    void Show(Seconds time, bool loops);
    void Hide();

    QString name;
    qreal duration = 0;

Q_SIGNALS:
    void activeChanged();
    void progressChanged();

private:
    void Set(bool newIsActive, qreal newProgress);

    bool isActive = false;
    qreal progress = 0;
};

// A state is entered by its `trigger`, when its `when` turns true, or as the `next` of one that has ended.
// It is left when its `when` turns false.
class AnimatorState : public Clip {
    Q_OBJECT
    Q_PROPERTY(QString trigger MEMBER trigger)
    Q_PROPERTY(bool when MEMBER when NOTIFY whenChanged)
    Q_PROPERTY(QString next MEMBER next)
    Q_PROPERTY(bool loop MEMBER loops)

public:
    QString trigger;
    bool when = false;
    QString next;
    bool loops = false;

Q_SIGNALS:
    void whenChanged();
    void entered();
    void exited();
};

} // namespace dishwave::inline platform
