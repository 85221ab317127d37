#include "platform/host/qt/QtRuntime.h"

#include "platform/animation/qt/AnimatorItem.h"
#include "platform/animation/qt/SkeletonItem.h"
#include "platform/animation/qt/SparkLayout.h"
#include "platform/log/Log.h"
#include "platform/scene/qt/LabelItem.h"
#include "platform/scene/qt/PictureItem.h"
#include "platform/scene/qt/PlateItem.h"
#include "platform/scene/qt/PointerArea.h"

#include <QGuiApplication>
#include <QThreadPool>

// Qt 6.4 hands every few hundred spans of a fill to a thread pool, which at our sizes costs more than the painting:
// it doubles a frame's time on the software renderer. There is no switch for it, but Qt paints in place on a thread
// that it takes for one of the pool's, and asks this for nothing else. So the program answers in Qt's stead. Measured
// on Qt 6.4.2, and the build says so on any other; a drawing test fails should Qt no longer ask.
bool QThreadPool::contains(const QThread* /*thread*/) const {
    return true;
}

namespace dishwave::inline platform {
namespace {

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.toStdString();
    const bool isAboutOurFiles = QByteArrayView(context.category) == "qt.svg" || message.contains(".qml");
    if (type == QtFatalMsg && message.contains("platform plugin")) {
        // Qt would abort with a page of advice on reinstalling.
        std::fputs("Dishwave cannot open its window, because no display can be reached.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (QByteArrayView(context.category).startsWith("qt.qpa") || message.contains("XDG_RUNTIME_DIR")) {
        return;
    }
    if (type == QtDebugMsg || type == QtInfoMsg) {
        Log::Info("Qt: {}", text);
    } else {
        Log::Write(isAboutOurFiles ? Log::Level::Fault : Log::Level::Warning, "Qt warns: " + text);
    }
}

template <class Type>
void Register(const char* name) {
    qmlRegisterType<Type>("Engine", 1, 0, name);
}

} // namespace

void StartQt() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // One thread: the scene graph draws between two frames of the game.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt 6.4 can crash on a template cached before the kit changed, and compiling ours takes no time to speak of.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qInstallMessageHandler(LogQtMessage);

    static std::string name = "dishwave";
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int argumentCount = 1;
    // Never destroyed: at exit, Qt's own statics may already be gone.
    new QGuiApplication(argumentCount, arguments.data());

    Register<AnimatorItem>("Animator");
    Register<AnimatorState>("AnimatorState");
    Register<Clip>("Clip");
    Register<LabelItem>("LabelItem");
    Register<PictureItem>("Picture");
    Register<PlateItem>("PlateItem");
    Register<PointerArea>("PointerArea");
    Register<SkeletonItem>("Skeleton");
    Register<SparkLayout>("SparkLayout");
}

GameClockAnimations::GameClockAnimations(FrameLoop& loop) {
    install();
    endless.setLoopCount(-1);
    endless.start();
    animating = loop.Animating.Subscribe([this](Seconds frame) {
        if (isRunning()) {
            time += frame;
            advance();
        }
    });
}

GameClockAnimations::~GameClockAnimations() {
    endless.stop();
    QCoreApplication::sendPostedEvents();
    uninstall();
}

qint64 GameClockAnimations::elapsed() const {
    return std::chrono::round<std::chrono::milliseconds>(time).count();
}

} // namespace dishwave::inline platform
