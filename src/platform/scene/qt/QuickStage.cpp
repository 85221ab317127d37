#include "platform/scene/qt/QuickStage.h"

#include "platform/log/Log.h"
#include "platform/scene/View.h"
#include "platform/scene/qt/ItemTree.h"
#include "platform/scene/qt/RasterItem.h"

#include <QFileInfo>
#include <QQmlContext>
#include <malloc.h>

namespace dishwave::inline platform {
namespace {

// The art reaches this far; a window that is taller still gets bars.
constexpr qreal greatestHeight = 2400;
constexpr QColor barColor(0x4a, 0x24, 0x18);
// By then a closed window has left the screen, and the next has finished springing in.
constexpr Seconds releaseDelay = 0.6s;
constexpr auto stageProperty = "stage";

void CentreUnlessPlaced(QQuickItem& item, const QQuickItem& parent) {
    if (item.position().isNull() && !IsPositioner(parent)) {
        item.setPosition({(parent.width() - item.width()) / 2, (parent.height() - item.height()) / 2});
    }
}

} // namespace

Transform Template::Instantiate(const Transform& parent) const {
    if (!source || !source->component) {
        throw SceneError("An empty template was instantiated.");
    }
    return parent.GetNode().stage.Instantiate(*source, *parent.GetNode().item);
}

QuickStage::QuickStage(FrameLoop& loop, QQuickWindow& window, const QString& assetsFolder)
    : window(window), assetsFolder(assetsFolder), pointer(*this, window) {
    engine.addImportPath(assetsFolder + "/templates");
    engine.setProperty(stageProperty, QVariant::fromValue<void*>(this));
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            Log::Fault("QML warns: {}", warning.toString().toStdString());
        }
    });

    RasterItem::DrawFor(window, canvas);
    window.setColor(barColor);
    canvas.setParentItem(window.contentItem());
    canvas.setTransformOrigin(QQuickItem::TopLeft);
    canvas.setClip(true);
    FitCanvasToWindow();

    Listen(loop.Starting, [this] { views.StartNew(); });
    Listen(loop.Updating, [this] {
        pointer.Update();
        views.Update();
    });
    Listen(loop.Ending, [this] { DestroyDoomed(); });
}

QuickStage::~QuickStage() {
    EndFlows();
    Clear();
}

QuickStage& QuickStage::Of(const QQuickItem& item) {
    // An item made from a Component loses its engine when the Component's template goes; its parents still know.
    for (const QQuickItem* above = &item; above != nullptr; above = above->parentItem()) {
        if (const QQmlEngine* engine = qmlEngine(above)) {
            return *static_cast<QuickStage*>(engine->property(stageProperty).value<void*>());
        }
    }
    throw SceneError("An item stands on no stage.");
}

void QuickStage::FitCanvasToWindow() {
    const QSizeF room = window.size().expandedTo({1, 1});
    const qreal scale = std::min(room.width() / referenceSize.x, room.height() / referenceSize.y);
    canvas.setScale(scale);
    canvas.setSize({referenceSize.x, std::min(room.height() / scale, greatestHeight)});
    const QSizeF bars = (room - canvas.size() * scale) / 2;
    canvas.setPosition(QPointF(bars.width(), bars.height()).toPoint());

    VisitTopDown(canvas, [](QQuickItem& item) {
        if (qobject_cast<RasterItem*>(&item) != nullptr) {
            item.update();
        }
    });
    RunGuarded([this] { Resized(); });
}

Vec2 QuickStage::Size() const {
    return {static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
}

Vec2 QuickStage::ToWorld(QPointF inWindow) const {
    const QPointF onCanvas = canvas.mapFromScene(inWindow);
    return {static_cast<float>(onCanvas.x()), static_cast<float>(canvas.height() - onCanvas.y())};
}

QPointF QuickStage::ToWindow(Vec2 inWorld) const {
    return canvas.mapToScene({inWorld.x, canvas.height() - inWorld.y});
}

Task<> QuickStage::LoadScene(std::string name) {
    co_await NextFrame();
    const Template next = LoadTemplate("Scenes/" + name);
    // Reading a template for the first time is as slow as making it, so the two take a frame each.
    co_await NextFrame();
    scene.Destroy();
    scene = next.Instantiate(Canvas());
    scene.SetAsFirstSibling();
    UpdateLayout();
}

Template QuickStage::LoadTemplate(const std::string& path) {
    if (const auto known = templates.find(path); known != templates.end()) {
        return known->second;
    }
    const QString file = assetsFolder + "/templates/" + QString::fromStdString(path) + ".qml";
    if (!QFileInfo::exists(file)) {
        throw SceneError(fmt::format("There is no template {}.", path));
    }
    auto component = std::make_unique<QQmlComponent>(&engine, QUrl::fromLocalFile(file));
    if (!component->isReady()) {
        throw SceneError(fmt::format("The template {} is broken: {}", path, component->errorString().toStdString()));
    }
    Template::Source source{component.get(), path, std::move(component)};
    return templates[path] = Template(std::make_shared<Template::Source>(std::move(source)));
}

void QuickStage::UnloadTemplate(const Template& loaded) {
    std::erase_if(templates, [&](const auto& entry) { return entry.second == loaded; });
}

void QuickStage::ReleaseUnusedAssets() {
    std::ignore = ReleaseOnceSettled(pendingRelease.Restart());
}

Task<> QuickStage::ReleaseOnceSettled(EndsWith /*pending*/) {
    co_await Delay(releaseDelay);
    RasterItem::TrimCache();
    engine.collectGarbage();
    malloc_trim(0);
}

void QuickStage::UpdateLayout() {
    VisitBottomUp(canvas, [](QQuickItem& item) {
        if (IsPositioner(item)) {
            QMetaObject::invokeMethod(&item, "forceLayout");
        }
    });
}

Transform QuickStage::Instantiate(const Template::Source& source, QQuickItem& parent) {
    QQmlComponent& component = *source.component;
    QQmlContext* context = component.creationContext();
    std::unique_ptr<QObject> made(component.beginCreate(context != nullptr ? context : engine.rootContext()));
    auto* item = qobject_cast<QQuickItem*>(made.get());
    if (item != nullptr) {
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        item->setParentItem(&parent);
    }
    if (made) {
        component.completeCreate();
    }
    if (item == nullptr || component.isError()) {
        throw SceneError(
            fmt::format("The template {} makes no item. {}", source.name, component.errorString().toStdString()));
    }
    made.release()->setParent(&parent);
    CentreUnlessPlaced(*item, parent);

    const Transform instance = HandleOf(*item);
    instance.GetNode().isInstanceRoot = true;
    ViewKeeper::Nodes withViews;
    VisitBottomUp(*item, [&](QQuickItem& part) {
        if (!ViewKeeper::NameOfViewOn(part).isEmpty()) {
            withViews.push_back(HandleOf(part).GetNode().shared_from_this());
        }
    });
    try {
        views.Launch(withViews);
    } catch (const std::exception& error) {
        instance.Destroy();
        throw SceneError(fmt::format("In the template {}, {}", source.name, error.what()));
    }
    return instance;
}

Transform QuickStage::HandleOf(QQuickItem& item) {
    auto& node = nodes[&item];
    if (!node) {
        node = std::make_shared<Node>(*this, item);
        // A template may delete an item of its own accord, as a Repeater does.
        QObject::connect(&item, &QObject::destroyed, &canvas, [this, gone = &item] { Forget(gone); });
    }
    return Transform(node);
}

void QuickStage::Forget(const QQuickItem* item) {
    if (const auto entry = nodes.extract(item)) {
        const std::shared_ptr<Node>& node = entry.mapped();
        node->Detach();
        views.Retire({node});
        node->view.reset();
    }
}

View* QuickStage::NearestView(const QQuickItem* item) const {
    for (; item != nullptr; item = item->parentItem()) {
        if (const auto known = nodes.find(item); known != nodes.end() && known->second->view) {
            return known->second->view.get();
        }
    }
    return nullptr;
}

void QuickStage::Doom(Node& node) {
    if (!std::exchange(node.isDoomed, true)) {
        doomed.push_back(node.shared_from_this());
        node.item->setVisible(false);
    }
}

void QuickStage::DestroyDoomed() {
    // By index: the last words of one view may doom another.
    for (std::size_t i = 0; i < doomed.size(); ++i) { // NOLINT(modernize-loop-convert)
        QQuickItem* root = doomed[i]->item;
        if (root == nullptr) {
            continue;
        }
        ViewKeeper::Nodes ending;
        for (const QQuickItem* item : ItemsThatGoWith(*root)) {
            if (const auto known = nodes.find(item); known != nodes.end()) {
                ending.push_back(known->second);
            }
        }
        views.Retire(ending);

        // Asked again, since a view's last words may have given back what it had borrowed.
        std::vector<QPointer<QQuickItem>> items;
        for (QQuickItem* item : ItemsThatGoWith(*root)) {
            Forget(item);
            items.emplace_back(item);
        }
        for (const auto& item : items) {
            delete item.data();
        }
    }
    doomed.clear();
}

void QuickStage::Clear() {
    for (const Transform& child : Canvas().Children()) {
        child.Destroy();
    }
    DestroyDoomed();
    Forget(&canvas);
}

std::vector<Transform> QuickStage::ObjectsWithViews() {
    const auto isDoomed = [this](const QQuickItem* item) {
        return std::ranges::any_of(doomed, [item](const auto& node) {
            return node->item != nullptr && (node->item == item || node->item->isAncestorOf(item));
        });
    };
    std::vector<Transform> objects;
    for (const auto& node : views.Living()) {
        if (!isDoomed(node->item)) {
            objects.emplace_back(node);
        }
    }
    return objects;
}

std::vector<Transform> QuickStage::FindObjects(const std::string& name) {
    const QString objectName = QString::fromStdString(name);
    std::vector<Transform> found;
    FindTopmost(canvas, [&](QQuickItem& item) {
        const auto known = nodes.find(&item);
        if (item.objectName() == objectName || (known != nodes.end() && known->second->fieldNames.contains(name))) {
            found.push_back(HandleOf(item));
        }
        return false;
    });
    return found;
}

Transform QuickStage::TouchTargetAt(Vec2 point) {
    QQuickItem* target = FindTouchTarget(canvas, ToWindow(point));
    return target != nullptr ? HandleOf(*target) : Transform();
}

} // namespace dishwave::inline platform
