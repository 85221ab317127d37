#include "platform/host/WindowHost.h"

#include "platform/host/qt/QtRuntime.h"
#include "platform/scene/qt/QuickStage.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QTimer>

namespace dishwave::inline platform {
namespace {

constexpr QSize preferredSize(540, 960);
constexpr QSize smallestSize(270, 480);
constexpr qreal shareOfScreen = 0.9;

// Out of sight, frames only keep uploads and timers going.
constexpr auto pausedFrameInterval = 250ms;
// The game starts behind the first frame, so that the window appears at once, or after this if it is not drawn.
constexpr auto startAnyway = 500ms;
// Where the screen gives no beat, Qt draws a window a few milliseconds after it is asked to, to gather events. The
// frames here keep their own time, and ask at the end of each tick, so a wait would only show the tick later and
// leave the next one less room.
constexpr auto drawingDelaySetting = "QT_QPA_UPDATE_IDLE_TIME";

// Built in, since the game's own files may be what is wrong; in its colours, a cream panel in a teal frame. The
// sentence is a property, so that it is shown as it stands. A click or a key closes the window.
constexpr auto refusalWindow = R"(
import QtQuick

Window {
    id: window

    required property string sentence

    width: 480
    height: 220
    minimumWidth: 320
    minimumHeight: 160
    visible: true
    title: "Dishwave cannot start"
    color: "#178a8f"

    Rectangle {
        anchors.fill: parent
        anchors.margins: 12
        radius: 18
        color: "#fffaf0"
        border { color: "#4a2418"; width: 3 }

        Text {
            anchors.fill: parent
            anchors.margins: 24
            text: window.sentence
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#4a2418"
            font { family: "Dosis"; weight: Font.ExtraBold; pixelSize: 22 }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: window.close() }
    Item { focus: true; Keys.onPressed: window.close() }
}
)";

UtcTime SystemUtcNow() {
    return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

} // namespace

struct WindowHost::Parts {
    Parts(FrameLoop& loop, const QString& assets) : animations(loop), stage(loop, window, assets) {}

    GameClockAnimations animations;
    QQuickWindow window;
    QuickStage stage;
    QTimer timer;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point nextFrame = lastFrame;
    bool isPaused = false;
};

WindowHost::WindowHost(FrameLoop& loop, const std::filesystem::path& assets) : loop(loop) {
    if (!qEnvironmentVariableIsSet(drawingDelaySetting)) {
        qputenv(drawingDelaySetting, "0");
    }
    StartQt();
    loop.GetClock().SetUtcNow(SystemUtcNow());
    parts = std::make_unique<Parts>(loop, QString::fromStdString(assets));

    QQuickWindow& window = parts->window;
    QGuiApplication::setDesktopFileName("dishwave");
    window.setTitle("Dishwave");
    window.setMinimumSize(smallestSize);
    const QSize room = window.screen()->availableSize() * shareOfScreen;
    window.resize(preferredSize.scaled(preferredSize.boundedTo(room), Qt::KeepAspectRatio));
    parts->stage.FitCanvasToWindow();

    QTimer* timer = &parts->timer;
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [this] {
        Tick();
        ScheduleFrame();
    });
    QObject::connect(&window, &QWindow::widthChanged, timer, [this] { parts->stage.FitCanvasToWindow(); });
    QObject::connect(&window, &QWindow::heightChanged, timer, [this] { parts->stage.FitCanvasToWindow(); });
    QObject::connect(&window, &QWindow::screenChanged, timer, [this] { parts->stage.FitCanvasToWindow(); });
    QObject::connect(&window, &QWindow::windowStateChanged, timer, [this] { FollowVisibility(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, timer, [this] { FollowVisibility(); });
    QObject::connect(&window, &QWindow::activeChanged, timer,
                     [this] { RunGuarded([this] { parts->stage.ApplicationFocused(parts->window.isActive()); }); });
    QObject::connect(&window, &QQuickWindow::frameSwapped, timer, [this] { FrameDrawn(); });
}

WindowHost::~WindowHost() = default;

Stage& WindowHost::GetStage() const {
    return parts->stage;
}

void WindowHost::Run(const std::function<void()>& whenShown) {
    std::exception_ptr failure;
    Subscription drawn;
    QTimer starter;
    starter.setSingleShot(true);
    QObject::connect(&starter, &QTimer::timeout, [&] {
        drawn.Reset();
        // Set once the window is drawn: drawn from its art at several sizes, the icon held up the first frame by 6 ms.
        parts->window.setIcon(QIcon(parts->stage.AssetsFolder() + "/art/brand/app-icon.svg"));
        try {
            whenShown();
        } catch (...) {
            failure = std::current_exception();
            Quit();
        }
    });
    // Once the window has been drawn, outside that drawing; or in a while, should it never be drawn.
    drawn = FrameDrawn.Subscribe([&] { starter.start(0); });
    starter.start(startAnyway);

    Tick();
    parts->window.show();
    ScheduleFrame();
    QGuiApplication::exec();
    parts->timer.stop();
    if (failure) {
        std::rethrow_exception(failure);
    }
    RunGuarded([this] { parts->stage.ApplicationQuitting(); });
}

void WindowHost::Quit() {
    QGuiApplication::quit();
}

void WindowHost::Tick() {
    const auto now = std::chrono::steady_clock::now();
    const Seconds elapsed = now - std::exchange(parts->lastFrame, now);
    // The tick adds the frame's length to the date.
    loop.GetClock().SetUtcNow(SystemUtcNow() - std::chrono::round<UtcTime::duration>(elapsed));
    loop.Tick(elapsed);
}

// Qt's timers count whole milliseconds, so each frame is aimed at a due time of its own, an interval after the last
// one was due, and the wait is what is left until then once the tick is done, rounded up to the millisecond: at 60 a
// second the frames fall 16.7 ms apart on average. A frame that comes late moves the times on, rather than being made
// up for by a rush.
void WindowHost::ScheduleFrame() {
    using std::chrono::steady_clock;
    const steady_clock::time_point now = steady_clock::now();
    const Seconds interval = parts->isPaused ? pausedFrameInterval : frameRate.Interval();
    parts->nextFrame = std::max(parts->nextFrame + std::chrono::duration_cast<steady_clock::duration>(interval), now);
    parts->timer.start(std::chrono::ceil<std::chrono::milliseconds>(parts->nextFrame - now));
}

void WindowHost::FollowVisibility() {
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    const bool isPaused = parts->window.windowStates().testFlag(Qt::WindowMinimized) ||
                          state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    if (std::exchange(parts->isPaused, isPaused) != isPaused) {
        parts->nextFrame = std::chrono::steady_clock::now();
        ScheduleFrame();
        RunGuarded([&] { parts->stage.ApplicationPaused(isPaused); });
    }
}

void ShowRefusal(const std::string& sentence) {
    StartQt();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(refusalWindow, QUrl());
    const std::unique_ptr<QObject> window(
        component.createWithInitialProperties({{"sentence", QString::fromStdString(sentence)}}));
    if (window) {
        QGuiApplication::exec();
    }
}

} // namespace dishwave::inline platform
