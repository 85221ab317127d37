// Follows the first touch, or the primary mouse button, over the whole window, whatever item has taken it.
#pragma once

#include <QPointer>
#include <QQuickWindow>

#include <optional>

namespace dishwave::inline platform {

class PointerArea;
class QuickStage;

class PointerTracker final : public QObject {
public:
    PointerTracker(QuickStage& stage, QQuickWindow& window);

    // Tells a PointerArea when the held pointer has come onto it. Also once a frame, since areas move.
    void Update();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Follow(const QEventPoint& point, QEventPoint::State state);

    QuickStage& stage;
    QQuickWindow& window;
    std::optional<QPointF> heldAt;
    QPointer<QQuickItem> lastTarget;
};

} // namespace dishwave::inline platform
