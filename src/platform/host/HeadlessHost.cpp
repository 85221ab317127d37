#include "platform/host/HeadlessHost.h"

#include "platform/host/qt/QtRuntime.h"
#include "platform/scene/qt/QuickStage.h"

#include <QCoreApplication>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QTest>

// Qt and the font libraries keep what they have loaded until the process ends.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libfreetype\nleak:libQt6Qml.so\nleak:StartQt\n";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

namespace dishwave::inline platform {
namespace {

// A mouse like the system's own, but with a memory of its own.
std::unique_ptr<QPointingDevice> MakeMouse() {
    const QPointingDevice& core = *QPointingDevice::primaryPointingDevice();
    return std::make_unique<QPointingDevice>("headless mouse", core.systemId() + 1, core.type(), core.pointerType(),
                                             core.capabilities(), core.maximumPoints(), core.buttonCount(),
                                             core.seatName());
}

} // namespace

struct HeadlessHost::Parts {
    Parts(FrameLoop& loop, const QString& assets) : animations(loop), window(&control), stage(loop, window, assets) {}

    void Send(PointerKind kind, QEventPoint::State state, Vec2 point);

    // Qt keeps in a device when its pointer last moved and how fast, and a list is flicked at that speed. The system's
    // devices last as long as the process, while every host's clock starts at nought, so a game that followed another
    // flung lists at the other's last speed. These belong to this host alone, and outlive its window.
    std::unique_ptr<QPointingDevice> mouse = MakeMouse();
    std::unique_ptr<QPointingDevice> touchScreen{QTest::createTouchDevice()};
    GameClockAnimations animations;
    QImage screen;
    QQuickRenderControl control;
    QQuickWindow window;
    QuickStage stage;
    Subscription settling;
    bool needsDrawing = true;
};

void HeadlessHost::Parts::Send(PointerKind kind, QEventPoint::State state, Vec2 point) {
    const QPointF place = stage.ToWindow(point);
    const bool isPress = state == QEventPoint::Pressed;
    const bool isRelease = state == QEventPoint::Released;
    if (kind == PointerKind::TouchScreen) {
        auto touch = QTest::touchEvent(&window, touchScreen.get());
        const QPoint pixel = place.toPoint();
        isPress ? touch.press(0, pixel) : isRelease ? touch.release(0, pixel) : touch.move(0, pixel);
        return;
    }
    const auto type = isPress ? QEvent::MouseButtonPress : isRelease ? QEvent::MouseButtonRelease : QEvent::MouseMove;
    QMouseEvent event(type, place, place, place, isPress || isRelease ? Qt::LeftButton : Qt::NoButton,
                      isRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier, mouse.get());
    const Seconds now = FrameLoop::Current().GetClock().RealTime();
    event.setTimestamp(1 + std::chrono::round<std::chrono::milliseconds>(now).count());
    QCoreApplication::sendEvent(&window, &event);
}

void HeadlessHost::StartQtWithoutDisplay() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    StartQt();
}

HeadlessHost::HeadlessHost(FrameLoop& loop, const std::filesystem::path& assets, WindowSize size) : loop(loop) {
    StartQtWithoutDisplay();
    parts = std::make_unique<Parts>(loop, QString::fromStdString(assets));
    parts->settling = loop.Settling.Subscribe([this] { parts->control.polishItems(); });
    QObject::connect(&parts->control, &QQuickRenderControl::sceneChanged, [this] { parts->needsDrawing = true; });
    Resize(size);
}

HeadlessHost::~HeadlessHost() {
    parts->control.disconnect();
}

Stage& HeadlessHost::GetStage() const {
    return parts->stage;
}

void HeadlessHost::Tick() {
    Tick(frameRate.Interval());
}

void HeadlessHost::Tick(Seconds elapsed) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    loop.Tick(elapsed);
}

void HeadlessHost::Resize(WindowSize size) {
    parts->screen = QImage(size.width, size.height, QImage::Format_RGB32);
    parts->window.resize(size.width, size.height);
    parts->window.contentItem()->setSize(parts->screen.size());
    parts->window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&parts->screen));
    parts->stage.FitCanvasToWindow();
}

void HeadlessHost::Press(Vec2 point) {
    parts->Send(pointerKind, QEventPoint::Pressed, point);
}

void HeadlessHost::MoveTo(Vec2 point) {
    parts->Send(pointerKind, QEventPoint::Updated, point);
}

void HeadlessHost::Release(Vec2 point) {
    parts->Send(pointerKind, QEventPoint::Released, point);
}

bool HeadlessHost::NeedsDrawing() const {
    return parts->needsDrawing;
}

void HeadlessHost::Draw() {
    parts->control.polishItems();
    parts->control.sync();
    parts->control.render();
    parts->needsDrawing = false;
}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& file) {
    // A frame may put off some of its drawings.
    do {
        Draw();
        QCoreApplication::sendPostedEvents();
    } while (NeedsDrawing());
    // Painted whole, afresh: the screen is repainted only where it changed, and the edges of what was painted over
    // differ by a shade from a whole painting, so the screen would depend on which frames put off which drawings,
    // and so on the machine's speed.
    const QImage whole = parts->window.grabWindow().convertToFormat(QImage::Format_RGB32);
    if (!whole.save(QString::fromStdString(file), "PNG")) {
        throw std::runtime_error("Cannot write the picture " + file.string() + ".");
    }
}

} // namespace dishwave::inline platform
