// Making objects over frames: an object being made, and the slice of each frame that making takes.
#pragma once

#include "platform/scene/qt/QuickStage.h"

#include <QQmlIncubator>

namespace dishwave::inline platform {

// How long a frame may spend making objects over frames. An object is made in slices of the budget over the frames
// that its maker gives it, then the rest at once at the end of the last. Whatever the machine, it appears in the frame
// after those, so that a run plays the same from its seed however fast it is made.
constexpr std::chrono::milliseconds makingBudget{4};

// An object being made over frames. Until it is whole it stands under a hidden holder of its parent's size, so that
// its bindings to the parent's size hold while nothing of it shows or takes a touch. Whatever of it is left when
// this goes, or when the holder goes with the parent, goes too.
class QuickStage::Making final : public QQmlIncubator {
public:
    explicit Making(QQuickItem& parent);
    Making(const Making&) = delete;
    Making& operator=(const Making&) = delete;
    ~Making() override;

    // The whole object, which is now the caller's.
    QObject* Take();

    [[nodiscard]] QQuickItem* Holder() const { return holder; }
    [[nodiscard]] const QObject* Made() const { return made; }
    // The object, or its holder, went before it could be taken.
    [[nodiscard]] bool IsGone() const { return !isTaken && (made == nullptr || holder == nullptr); }

private:
    // Whole, though still out of sight: its drawings can start.
    void statusChanged(Status status) override;
    void setInitialState(QObject* object) override;
    void Abandon();

    QPointer<QQuickItem> holder;
    QPointer<QObject> made;
    // Which names it among the holders drawn ahead, even while it goes, until it is told once that it has shown or
    // has been abandoned.
    const QQuickItem* holderAddress;
    QMetaObject::Connection holderGone;
    bool isTaken = false;
};

} // namespace dishwave::inline platform
