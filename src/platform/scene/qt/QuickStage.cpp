#include "platform/scene/qt/QuickStage.h"

#include "platform/animation/qt/AnimatorItem.h"
#include "platform/log/Log.h"
#include "platform/scene/View.h"
#include "platform/scene/qt/ItemTree.h"
#include "platform/scene/qt/RasterItem.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlIncubator>
#include <malloc.h>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

#include <ranges>

namespace dishwave::inline platform {
namespace {

// The art reaches this far; a window that is taller still gets bars.
constexpr qreal greatestHeight = 2400;
constexpr QColor barColor(0x4a, 0x24, 0x18);
// By then a closed window has left the screen, and the next has finished springing in.
constexpr Seconds releaseDelay = 0.6s;
constexpr auto stageProperty = "stage";
// How long a frame may spend making objects over frames. An object is made in slices of the budget over the frames
// that its maker gives it, then the rest at once at the end of the last. Whatever the machine, it appears in the frame
// after those, so that a run plays the same from its seed however fast it is made.
constexpr std::chrono::milliseconds makingBudget{4};
// Qt's loader thread needs more than a frame for the board's template.
constexpr int readingFrames = 2;
// What an old scene leaves is deleted over this many frames, from this many after the one in which its views end,
// since the frames just after a new scene shows are where its presenters make what they make at once. The numbers
// are fixed, whatever the machine, as is what goes in each frame.
constexpr int leavingFrames = 8;
constexpr int framesBeforeLeaving = 8;

void CentreUnlessPlaced(QQuickItem& item, const QQuickItem& parent) {
    if (item.position().isNull() && !IsPositioner(parent)) {
        item.setPosition({(parent.width() - item.width()) / 2, (parent.height() - item.height()) / 2});
    }
}

// Keeps an item the size of another.
void FollowSize(QQuickItem& item, QQuickItem& model) {
    item.setSize(model.size());
    QObject::connect(&model, &QQuickItem::widthChanged, &item, [&item, &model] { item.setWidth(model.width()); });
    QObject::connect(&model, &QQuickItem::heightChanged, &item, [&item, &model] { item.setHeight(model.height()); });
}

// Of what was made out of sight: its motion starts again where it is seen.
void RestartMotion(QQuickItem& part) {
    if (auto* animator = qobject_cast<AnimatorItem*>(&part)) {
        animator->Rewind();
    }
}

std::string Describe(const QList<QQmlError>& errors) {
    std::string text;
    for (const QQmlError& error : errors) {
        text += (text.empty() ? "" : "\n") + error.toString().toStdString();
    }
    return text;
}

} // namespace

// An object being made over frames. Until it is whole it stands under a hidden holder of its parent's size, so that
// its bindings to the parent's size hold while nothing of it shows or takes a touch. Whatever of it is left when
// this goes, or when the holder goes with the parent, goes too.
class QuickStage::Making final : public QQmlIncubator {
public:
    explicit Making(QQuickItem& parent) : QQmlIncubator(Asynchronous), holder(new QQuickItem), holderAddress(holder) {
        holder->setVisible(false);
        holder->setParentItem(&parent);
        FollowSize(*holder, parent);
        holderGone = QObject::connect(holder, &QObject::destroyed, [this] { Abandon(); });
    }
    Making(const Making&) = delete;
    Making& operator=(const Making&) = delete;
    ~Making() override {
        QObject::disconnect(holderGone);
        Abandon();
        delete holder.data();
    }

    // The whole object, which is now the caller's.
    QObject* Take() {
        isTaken = true;
        RasterItem::StopDrawingAhead(std::exchange(holderAddress, nullptr), true);
        return object();
    }

    [[nodiscard]] QQuickItem* Holder() const { return holder; }
    [[nodiscard]] const QObject* Made() const { return made; }
    // The object, or its holder, went before it could be taken.
    [[nodiscard]] bool IsGone() const { return !isTaken && (made == nullptr || holder == nullptr); }

private:
    // Whole, though still out of sight: its drawings can start.
    void statusChanged(Status status) override {
        if (status == Ready && holder != nullptr) {
            RasterItem::DrawAhead(*holder);
        }
    }

    void setInitialState(QObject* object) override {
        made = object;
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setParentItem(holder);
        }
    }

    void Abandon() {
        if (holderAddress != nullptr) {
            RasterItem::StopDrawingAhead(std::exchange(holderAddress, nullptr), false);
        }
        if (isReady() && !isTaken) {
            delete made.data();
        }
        clear();
    }

    QPointer<QQuickItem> holder;
    QPointer<QObject> made;
    // Which names it among the holders drawn ahead, even while it goes, until it is told once that it has shown or
    // has been abandoned.
    const QQuickItem* holderAddress;
    QMetaObject::Connection holderGone;
    bool isTaken = false;
};

Transform Template::Instantiate(const Transform& parent) const {
    if (!source || !source->component) {
        throw SceneError("An empty template was instantiated.");
    }
    return parent.GetNode().stage.Instantiate(*source, *parent.GetNode().item);
}

Task<Transform> Template::Make(const Transform& parent, EndsWith whileWanted, int frames) const {
    if (!source || !source->component) {
        throw SceneError("An empty template was made.");
    }
    return parent.GetNode().stage.Make(source, parent, std::move(whileWanted), frames, false);
}

Task<Transform> Template::MakeHidden(const Transform& parent, EndsWith whileWanted, int frames) const {
    if (!source || !source->component) {
        throw SceneError("An empty template was made.");
    }
    return parent.GetNode().stage.Make(source, parent, std::move(whileWanted), frames, true);
}

QuickStage::QuickStage(FrameLoop& loop, QQuickWindow& window, const QString& assetsFolder)
    : window(window), assetsFolder(assetsFolder), pointer(*this, window) {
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
    Listen(loop.Ending, [this] {
        // Before what this frame dooms, so that an old scene's items begin to go in the frame after its views end.
        DeleteSomeOfWhatLeft();
        DestroyDoomed();
        std::erase_if(unrevealed, [](const auto& hidden) { return hidden->IsGone(); });
        // After the doomed have gone, so that nothing is made for them.
        incubation.incubateFor(static_cast<int>(makingBudget.count()));
    });
}

QuickStage::~QuickStage() {
    // A reading ended below would otherwise start what waits to be read ahead.
    aheadQueue.clear();
    stageLifetime.Cancel();
    EndFlows();
    Clear();
    unrevealed.clear();
}

QQmlEngine& QuickStage::Engine() {
    if (!engine) {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(assetsFolder + "/templates");
        engine->setProperty(stageProperty, QVariant::fromValue<void*>(this));
        engine->setOutputWarningsToStandardError(false);
        QObject::connect(engine.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings) {
                Log::Fault("QML warns: {}", warning.toString().toStdString());
            }
        });
        engine->setIncubationController(&incubation);
    }
    return *engine;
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
    return MakeScene(std::move(name), sceneLoading.Restart(), stageLifetime.Token());
}

Task<> QuickStage::MakeScene(std::string name, EndsWith superseded, EndsWith whileStageLives) {
    co_await NextFrame();
    const Template next = co_await ReadTemplate("Scenes/" + name);
    // The old scene stays until the new one is whole, so that the screen never shows an empty canvas.
    const Transform made = co_await next.Make(Canvas(), superseded, Template::sceneFrames);
    // Its presenters fill it in this frame, while it is still hidden and its drawings start ahead, so that the frame
    // in which it shows has only those to synchronise.
    made.GetNode().item->setVisible(false);
    RasterItem::DrawAhead(*made.GetNode().item);
    // The old one shows until then, but is gone from every search and takes no touch.
    const Transform old = std::exchange(scene, made);
    if (old.Exists() && !std::exchange(old.GetNode().isDoomed, true)) {
        old.GetNode().item->setEnabled(false);
        going.push_back(old.GetNode().shared_from_this());
    }
    std::ignore = ShowScene(made, old, whileStageLives);
    scene.SetAsFirstSibling();
    UpdateLayout();
}

Task<> QuickStage::ShowScene(Transform made, Transform old, EndsWith /*whileStageLives*/) {
    const QQuickItem* const holder = made.GetNode().item;
    bool isShown = false;
    ++showing;
    const Finally counted([&] {
        --showing;
        if (!isShown) {
            RasterItem::StopDrawingAhead(holder, false);
        }
        DoomOverFrames(old);
    });
    co_await NextFrame();
    if (made.Exists() && !made.GetNode().isDoomed) {
        made.GetNode().item->setVisible(true);
        RasterItem::StopDrawingAhead(holder, true);
        isShown = true;
    }
}

Template QuickStage::LoadTemplate(const std::string& path) {
    if (const auto known = templates.find(path); known != templates.end()) {
        return known->second;
    }
    auto component = std::make_unique<QQmlComponent>(&Engine(), TemplateFile(path));
    readAhead.erase(path);
    return Keep(path, std::move(component));
}

// Qt's loader thread reads one template at a time, and a load waits for whatever it is reading: so what is read
// ahead waits for the templates that are wanted now.
void QuickStage::ReadAhead(const std::string& path) {
    if (!templates.contains(path) && !readAhead.contains(path) &&
        std::ranges::find(aheadQueue, path) == aheadQueue.end()) {
        aheadQueue.push_back(path);
    }
    StartReadingAhead();
}

void QuickStage::StartReadingAhead() {
    if (reading > 0) {
        return;
    }
    for (const std::string& path : std::exchange(aheadQueue, {})) {
        if (const std::optional<QUrl> file = FindTemplateFile(path); file && !templates.contains(path)) {
            readAhead[path] = std::make_unique<QQmlComponent>(&Engine(), *file, QQmlComponent::Asynchronous);
        }
    }
}

Task<Template> QuickStage::ReadTemplate(std::string path) {
    return ReadUntilReady(std::move(path), stageLifetime.Token());
}

Task<Template> QuickStage::ReadUntilReady(std::string path, EndsWith /*whileStageLives*/) {
    if (const auto known = templates.find(path); known != templates.end()) {
        co_return known->second;
    }
    // Qt reads and compiles it on its loader's thread meanwhile. A few frames later it is known, since the load below
    // waits for that thread when it has not finished yet: the frame in which a template is ready never depends on
    // the machine's speed.
    const QQmlComponent early(&Engine(), TemplateFile(path), QQmlComponent::Asynchronous);
    ++reading;
    const Finally counted([this] {
        --reading;
        StartReadingAhead();
    });
    co_await DelayFrames(readingFrames);
    co_return LoadTemplate(path);
}

std::optional<QUrl> QuickStage::FindTemplateFile(const std::string& path) const {
    const QString file = assetsFolder + "/templates/" + QString::fromStdString(path) + ".qml";
    return QFileInfo::exists(file) ? std::optional(QUrl::fromLocalFile(file)) : std::nullopt;
}

QUrl QuickStage::TemplateFile(const std::string& path) const {
    if (std::optional<QUrl> file = FindTemplateFile(path)) {
        return *file;
    }
    throw SceneError(fmt::format("There is no template {}.", path));
}

Template QuickStage::Keep(const std::string& path, std::unique_ptr<QQmlComponent> component) {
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
    if (engine) {
        engine->collectGarbage();
    }
    malloc_trim(0);
}

std::size_t QuickStage::ScriptBytes() const {
    return engine ? engine->handle()->memoryManager->getUsedMem() : 0;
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
    std::unique_ptr<QObject> made(component.beginCreate(context != nullptr ? context : Engine().rootContext()));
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
    return LaunchViews(source.name, *item);
}

Task<Transform> QuickStage::Make(std::shared_ptr<const Template::Source> source, Transform parent, EndsWith whileWanted,
                                 int frames, bool isHidden) {
    return MakeUntilWhole(std::move(source), std::move(parent), frames, isHidden, std::move(whileWanted),
                          stageLifetime.Token());
}

Task<Transform> QuickStage::MakeUntilWhole(std::shared_ptr<const Template::Source> source, Transform parent, int frames,
                                           bool isHidden, EndsWith /*whileWanted*/, EndsWith /*whileStageLives*/) {
    QQmlComponent& component = *source->component;
    auto kept = std::make_unique<Making>(*parent.GetNode().item);
    Making& incubator = *kept;
    ++making;
    const Finally counted([this] { --making; });
    QQmlContext* context = component.creationContext();
    component.create(incubator, context != nullptr ? context : Engine().rootContext());
    // One made hidden is whole earlier, by as many frames as its views have before it shows.
    const int slices = isHidden ? std::max(frames + 1 - Template::hiddenFrames, 1) : frames;
    for (int frame = 1; frame < slices; ++frame) {
        co_await NextFrame();
    }
    co_await EndOfFrame();
    if (incubator.isLoading()) {
        incubator.forceCompletion();
    }
    // It shows in the next frame, whose drawing then has the time that making took. One made hidden has its views
    // launched now instead, and is drawn ahead with what they make.
    if (!isHidden) {
        co_await NextFrame();
    }
    // A parent that went, or is going, took the holder and whatever was made under it.
    if (incubator.isNull() || !parent.Exists() || parent.GetNode().isDoomed) {
        throw Cancelled();
    }
    auto* item = qobject_cast<QQuickItem*>(incubator.isReady() ? incubator.object() : nullptr);
    if (item == nullptr) {
        throw SceneError(fmt::format("The template {} makes no item. {}", source->name, Describe(incubator.errors())));
    }
    QQuickItem& into = *parent.GetNode().item;
    if (!isHidden) {
        incubator.Take();
        item->setParentItem(&into);
    }
    item->setParent(&into);
    // The holder has the parent's size and place, so that this is where it will show.
    CentreUnlessPlaced(*item, into);
    VisitBottomUp(*item, [](QQuickItem& part) {
        // Their motion began out of sight, at a moment that depends on the machine: it begins now.
        RestartMotion(part);
        // A repeater made over frames makes its items after it has counted them, so what reads them by their count
        // is asked again now that they are all there.
        if (part.inherits("QQuickRepeater")) {
            QMetaObject::invokeMethod(&part, "countChanged");
        }
    });
    const Transform made = LaunchViews(source->name, *item);
    if (isHidden) {
        unrevealed.push_back(std::move(kept));
    }
    co_return made;
}

void QuickStage::Reveal(const Transform& made) {
    QQuickItem* item = made.GetNode().item;
    const auto found = std::ranges::find(unrevealed, item, &Making::Made);
    if (found == unrevealed.end() || (*found)->IsGone() || made.GetNode().isDoomed) {
        throw SceneError(fmt::format("{} is not waiting to be shown.", made.Name()));
    }
    QQuickItem* into = (*found)->Holder()->parentItem();
    (*found)->Take();
    item->setParentItem(into);
    VisitBottomUp(*item, [](QQuickItem& part) {
        // Whatever their views set going out of sight starts again where it is seen, as it would have if they had been
        // launched now.
        RestartMotion(part);
        // Qt tells a row or a column that a child was hidden only when that changes what shows, which nothing did
        // under the hidden holder: a child that a view hid meanwhile would keep its place. A change of spacing makes
        // the row look at its children again.
        if (IsPositioner(part) &&
            std::ranges::any_of(part.childItems(), [](const QQuickItem* child) { return !child->isVisible(); })) {
            const QVariant spacing = part.property("spacing");
            part.setProperty("spacing", spacing.toReal() + 1);
            part.setProperty("spacing", spacing);
        }
    });
    unrevealed.erase(found);
}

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
        instance.Destroy();
        throw SceneError(fmt::format("In the template {}, {}", name, error.what()));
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

void QuickStage::DoomOverFrames(const Transform& object) {
    if (!object.Exists() || doomedOverFrames.contains(&object.GetNode())) {
        return;
    }
    Node& node = object.GetNode();
    std::erase(going, node.shared_from_this());
    doomedOverFrames.insert(&node);
    doomed.push_back(node.shared_from_this());
    node.isDoomed = true;
    node.item->setVisible(false);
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
        // Of an old scene: the roots of what was made on its own inside it, and how many items each holds that are
        // not another's.
        std::vector<std::pair<QPointer<QQuickItem>, int>> pieces;
        QHash<const QQuickItem*, std::size_t> pieceOf;
        const bool isOverFrames = doomedOverFrames.erase(doomed[i].get()) > 0;
        for (QQuickItem* item : ItemsThatGoWith(*root)) {
            if (isOverFrames) {
                const auto known = nodes.find(item);
                const QQuickItem* above = pieceOf.contains(item->parentItem())
                                              ? item->parentItem()
                                              : qobject_cast<const QQuickItem*>(item->parent());
                if (item == root || (known != nodes.end() && known->second->isInstanceRoot) ||
                    !pieceOf.contains(above)) {
                    pieceOf[item] = pieces.size();
                    pieces.emplace_back(item, 0);
                } else {
                    pieceOf[item] = pieceOf[above];
                }
                ++pieces[pieceOf[item]].second;
            }
            Forget(item);
            items.emplace_back(item);
        }
        if (isOverFrames) {
            LeaveOverFrames(*root, std::move(pieces));
            continue;
        }
        for (const auto& item : items) {
            delete item.data();
        }
    }
    doomed.clear();
}

// The pieces go the deepest first, so that none is deleted with another, and the scene's own items last.
void QuickStage::LeaveOverFrames(QQuickItem& root, std::vector<std::pair<QPointer<QQuickItem>, int>> pieces) {
    // Out of the window nothing of it shows, and nothing of it is drawn.
    root.setParentItem(nullptr);
    int total = 0;
    for (const auto& piece : pieces) {
        total += piece.second;
    }
    const int share = (total + leavingFrames - 1) / leavingFrames;
    std::vector<std::vector<QPointer<QQuickItem>>> batches(framesBeforeLeaving + 1);
    int inBatch = 0;
    for (auto& [piece, weight] : std::views::reverse(pieces)) {
        if (inBatch > 0 && inBatch + weight > share && std::ssize(batches) < framesBeforeLeaving + leavingFrames) {
            batches.emplace_back();
            inBatch = 0;
        }
        batches.back().push_back(piece);
        inBatch += weight;
    }
    std::ranges::move(batches, std::back_inserter(leaving));
}

void QuickStage::DeleteSomeOfWhatLeft() {
    if (!leaving.empty()) {
        for (const QPointer<QQuickItem>& item : leaving.front()) {
            delete item.data();
        }
        leaving.pop_front();
    }
}

void QuickStage::Clear() {
    for (const Transform& child : Canvas().Children()) {
        child.Destroy();
    }
    for (const auto& node : ViewKeeper::Nodes(going)) {
        DoomOverFrames(Transform(node));
    }
    DestroyDoomed();
    while (!leaving.empty()) {
        DeleteSomeOfWhatLeft();
    }
    Forget(&canvas);
}

std::vector<Transform> QuickStage::ObjectsWithViews() {
    const auto isDoomed = [this](const QQuickItem* item) {
        const auto covers = [item](const auto& node) {
            return node->item != nullptr && (node->item == item || node->item->isAncestorOf(item));
        };
        return std::ranges::any_of(doomed, covers) || std::ranges::any_of(going, covers);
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
