// Drawing what an object made out of sight will show, while it is made, so that it is ready by the time that the
// object shows; and dropping it if the object is abandoned instead.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QQuickItem>

namespace dishwave::inline platform::drawings {

class DrawingAhead {
public:
    // Whenever the window synchronises from now on, what shows once the holder does, as it is then.
    void Watch(QQuickItem& holder);
    // Once the object has shown, or has been abandoned: then what was started ahead for it is dropped.
    void Stop(const QQuickItem* holder, bool isShown);
    // For a while: what is left starts in later frames.
    void StartSome();

private:
    struct Ahead {
        QPointer<QQuickItem> holder;
        QList<QByteArray> keys;
    };

    // By the holders' addresses, which name them even once they have gone.
    QHash<const QQuickItem*, Ahead> holders;
};

// The program's one. Never destroyed: an item may outlive the program's statics.
DrawingAhead& DrawnAhead();

} // namespace dishwave::inline platform::drawings
