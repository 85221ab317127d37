/*
 * Joins the window, the QML engine and the stage's helper classes. A template becomes objects
 * either at once, through Instantiate, or over frames, through Make; LaunchViews then starts the
 * views on them. Items find their way back to the stage through a property of the engine, which is
 * created on first use. Items live on a canvas that is scaled to the window and measured in world
 * units, with y pointing up.
 */
#include "platform/scene/qt/QuickStage.h"

#include "platform/log/Log.h"
#include "platform/scene/View.h"
#include "platform/scene/qt/ItemTree.h"
#include "platform/scene/qt/RasterItem.h"
#include "platform/tasks/Waits.h"

#include <QQmlContext>
#include <malloc.h>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

namespace dishwave::inline platform {
namespace {

// The art reaches this far; a window that is taller still gets bars.
constexpr qreal greatestHeight = 2400;
constexpr QColor barColor(0x4a, 0x24, 0x18);
constexpr auto stageProperty = "stage";
// By then a closed window has left the screen, and the next has finished springing in.
constexpr Seconds releaseDelay = 0.6s;

// An item made from a Component loses its engine when the Component's template goes; its parents still know.
const QQmlEngine* EngineAbove(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (const QQmlEngine* engine = qmlEngine(item)) {
            return engine;
        }
    }
    return nullptr;
}

// The stage that makes the object. A Component's copy finds its stage through the object that declares it, or else
// through a template's object above it: made where there is none, it would stand on no stage once the object that
// declares it goes, and could no longer be drawn.
QuickStage& StageToMake(const std::shared_ptr<const Template::Source>& source, const Transform& parent,
                        const char* made) {
    if (!source || !source->component) {
        throw SceneError(fmt::format("An empty template was {}.", made));
    }
    // A component without a creation context is made in the engine's root context, which lasts as
    // long as the engine, so it needs no object above it.
    if (source->component->creationContext() != nullptr && EngineAbove(parent.GetNode().item) == nullptr) {
        throw SceneError(fmt::format("The Component {} was {} where no template's object stands above it: once the "
                                     "object that declares it goes, it stands on no stage and cannot be drawn.",
                                     source->name, made));
    }
    return parent.GetNode().stage;
}

} // namespace

Transform Template::Instantiate(const Transform& parent) const {
    return StageToMake(source, parent, "instantiated").Instantiate(*source, *parent.GetNode().item);
}

// Shares the source instead of lending a reference as Instantiate does, since the making outlasts
// this call.
Task<Transform> Template::Make(const Transform& parent, EndsWith whileWanted, int frames) const {
    return StageToMake(source, parent, "made").Make(source, parent, std::move(whileWanted), frames, false);
}

Task<Transform> Template::MakeHidden(const Transform& parent, EndsWith whileWanted, int frames) const {
    return StageToMake(source, parent, "made").Make(source, parent, std::move(whileWanted), frames, true);
}

// Members are built in the header's order, so nodes gets views and canvas before they exist: its
// constructor may bind the references but not use them.
QuickStage::QuickStage(FrameLoop& loop, QQuickWindow& window, const QString& assetsFolder)
    : window(window), assetsFolder(assetsFolder), nodes(*this, views, canvas),
      templates(assetsFolder, [this]() -> QQmlEngine& { return Engine(); }), deletions(nodes, views),
      scenes(*this, deletions), pointer(*this, window),
      overFrames([this](const std::string& name, QQuickItem& item) { return LaunchViews(name, item); }) {
    RasterItem::DrawFor(window, canvas);
    window.setColor(barColor);
    // Sets only the visual parent. The canvas stays a member of the stage, and the window does not
    // delete it.
    canvas.setParentItem(window.contentItem());
    canvas.setTransformOrigin(QQuickItem::TopLeft);
    canvas.setClip(true);
    FitCanvasToWindow();

    Listen(loop.Starting, [this] { views.StartNew(); });
    // The pointer goes first, so that a view hears of a pointer that has come onto it before it
    // updates in the same frame.
    Listen(loop.Updating, [this] {
        pointer.Update();
        views.Update();
    });
    Listen(loop.Ending, [this] {
        deletions.EndFrame();
        overFrames.EndFrame();
    });
}

// Work ends first and the objects go after it, while all members still exist. The members then go
// in reverse order of declaration, so the canvas goes before the engine.
QuickStage::~QuickStage() {
    // A reading ended below would otherwise start what waits to be read ahead.
    templates.StopReadingAhead();
    stageLifetime.Cancel();
    EndFlows();
    Clear();
    overFrames.Clear();
}

QQmlEngine& QuickStage::Engine() {
    if (!engine) {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(assetsFolder + "/templates");
        // Set before any item is made, as Of reads it back. It passes through void*, so both ends
        // must use exactly QuickStage*, not a base class.
        engine->setProperty(stageProperty, QVariant::fromValue<void*>(this));
        engine->setOutputWarningsToStandardError(false);
        QObject::connect(engine.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings) {
                Log::Fault("QML warns: {}", warning.toString().toStdString());
            }
        });
        // Lets the engine create objects bit by bit; without a controller Qt would create them in
        // one go.
        engine->setIncubationController(&overFrames.Incubation());
    }
    return *engine;
}

QuickStage& QuickStage::Of(const QQuickItem& item) {
    if (const QQmlEngine* engine = EngineAbove(&item)) {
        return *static_cast<QuickStage*>(engine->property(stageProperty).value<void*>());
    }
    throw SceneError("An item stands on no stage.");
}

void QuickStage::FitCanvasToWindow() {
    // A window without a size would otherwise give a scale of 0, by which the height below is
    // divided.
    const QSizeF room = window.size().expandedTo({1, 1});
    // If the reference were 1000 by 1600, a window of 500 by 1000 would get the scale 0.5 and a
    // canvas 2000 high, without bars. One of 500 by 1500 would need 3000, gets 2400 and keeps bars
    // of 150 above and below.
    const qreal scale = std::min(room.width() / referenceSize.x, room.height() / referenceSize.y);
    canvas.setScale(scale);
    canvas.setSize({referenceSize.x, std::min(room.height() / scale, greatestHeight)});
    const QSizeF bars = (room - canvas.size() * scale) / 2;
    canvas.setPosition(QPointF(bars.width(), bars.height()).toPoint());

    // The scale is part of each drawing's key, so all of them are looked at again. Resized comes
    // last, when Size already gives the new size.
    RasterItem::Rescaled(canvas);
    RunGuarded([this] { Resized(); });
}

Vec2 QuickStage::Size() const {
    return {static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
}

// Qt counts y downwards and the world upwards: on a canvas 2000 high, a point 300 below the top
// has y 1700. ToWindow is the reverse.
Vec2 QuickStage::ToWorld(QPointF inWindow) const {
    const QPointF onCanvas = canvas.mapFromScene(inWindow);
    return {static_cast<float>(onCanvas.x()), static_cast<float>(canvas.height() - onCanvas.y())};
}

QPointF QuickStage::ToWindow(Vec2 inWorld) const {
    return canvas.mapToScene({inWorld.x, canvas.height() - inWorld.y});
}
std::size_t QuickStage::ScriptBytes() const {
    return engine ? engine->handle()->memoryManager->getUsedMem() : 0;
}

void QuickStage::UpdateLayout() {
    // Inner positioners go first, because the outer ones arrange them by their sizes.
    VisitBottomUp(canvas, [](QQuickItem& item) {
        if (IsPositioner(item)) {
            QMetaObject::invokeMethod(&item, "forceLayout");
        }
    });
}

Transform QuickStage::Instantiate(const Template::Source& source, QQuickItem& parent) {
    QQmlComponent& component = *source.component;
    // Owns the object until the end, so that a throw below deletes it. Bindings wait for
    // completeCreate; the parent is set before that, so they find it in place.
    std::unique_ptr<QObject> made(component.beginCreate(&ContextOf(component)));
    auto* item = qobject_cast<QQuickItem*>(made.get());
    if (item != nullptr) {
        // Keeps the script's garbage collector from deleting an item that the stage still shows.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        item->setParentItem(&parent);
    }
    // Whatever was begun must be completed, even an object that is no item and is about to be
    // rejected.
    if (made) {
        component.completeCreate();
    }
    if (item == nullptr || component.isError()) {
        throw SceneError(
            fmt::format("The template {} makes no item. {}", source.name, component.errorString().toStdString()));
    }
    // The visual parent does not own an item; from here on the QObject parent deletes it.
    made.release()->setParent(&parent);
    CentreUnlessPlaced(*item, parent);
    return LaunchViews(source.name, *item);
}

// Serves both ways of making: Instantiate calls it directly, and overFrames through the function
// given to it in the constructor.
Transform QuickStage::LaunchViews(const std::string& name, QQuickItem& item) {
    const Transform instance = HandleOf(item);
    instance.GetNode().isInstanceRoot = true;
    ViewKeeper::Nodes withViews;
    VisitBottomUp(item, [&](QQuickItem& part) {
        if (!ViewKeeper::NameOfViewOn(part).isEmpty()) {
            withViews.push_back(HandleOf(part).GetNode().shared_from_this());
        }
    });
    try {
        views.Launch(withViews);
    } catch (const std::exception& error) {
        // A failed launch leaves no half-started object on the stage; the error goes on with the
        // template's name added.
        instance.Destroy();
        throw SceneError(fmt::format("In the template {}, {}", name, error.what()));
    }
    return instance;
}

Task<Transform> QuickStage::Make(std::shared_ptr<const Template::Source> source, Transform parent, EndsWith whileWanted,
                                 int frames, bool isHidden) {
    // Fetched first, because source is moved away in the call below.
    QQmlContext& context = ContextOf(*source->component);
    return overFrames.Make(std::move(source), std::move(parent), &context, frames, isHidden, std::move(whileWanted),
                           stageLifetime.Token());
}

// A component declared inside a template is made in the context of its declaration, so that it
// sees the names there.
QQmlContext& QuickStage::ContextOf(QQmlComponent& component) {
    QQmlContext* context = component.creationContext();
    return context != nullptr ? *context : *Engine().rootContext();
}

std::vector<Transform> QuickStage::ObjectsWithViews() {
    std::vector<Transform> objects;
    for (const auto& node : views.Living()) {
        if (!deletions.IsGoing(node->item)) {
            objects.emplace_back(node);
        }
    }
    return objects;
}

void QuickStage::Clear() {
    for (const Transform& child : Canvas().Children()) {
        child.Destroy();
    }
    // Does not wait for a frame's end, since none comes any more when the destructor calls this.
    deletions.Flush();
    nodes.Forget(&canvas);
}

void QuickStage::ReleaseUnusedAssets() {
    std::ignore = ReleaseOnceSettled(pendingRelease.Restart());
}

// The order matters: drawings and templates are let go first, so that the engine can then collect
// what they held and drop components no longer in use. Only after that does malloc_trim hand the
// freed memory back to the system.
Task<> QuickStage::ReleaseOnceSettled(EndsWith /*pending*/) {
    co_await Delay(releaseDelay);
    RasterItem::TrimCache();
    templates.Release();
    if (engine) {
        engine->collectGarbage();
        engine->trimComponentCache();
    }
    malloc_trim(0);
}

} // namespace dishwave::inline platform
