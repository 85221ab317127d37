#include "platform/scene/qt/MakingOverFrames.h"

#include "platform/animation/qt/AnimatorItem.h"
#include "platform/scene/qt/ItemTree.h"
#include "platform/scene/qt/RasterItem.h"
#include "platform/tasks/Waits.h"

#include <QQmlEngine>
#include <QQmlIncubator>
#include <fmt/core.h>

namespace dishwave::inline platform {
namespace {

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
class MakingOverFrames::Making final : public QQmlIncubator {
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

MakingOverFrames::Making::Making(QQuickItem& parent)
    : QQmlIncubator(Asynchronous), holder(new QQuickItem), holderAddress(holder) {
    holder->setVisible(false);
    holder->setParentItem(&parent);
    FollowSize(*holder, parent);
    holderGone = QObject::connect(holder, &QObject::destroyed, [this] { Abandon(); });
}

MakingOverFrames::Making::~Making() {
    QObject::disconnect(holderGone);
    Abandon();
    delete holder.data();
}

QObject* MakingOverFrames::Making::Take() {
    isTaken = true;
    RasterItem::StopDrawingAhead(std::exchange(holderAddress, nullptr), true);
    return object();
}

void MakingOverFrames::Making::statusChanged(Status status) {
    if (status == Ready && holder != nullptr) {
        RasterItem::DrawAhead(*holder);
    }
}

void MakingOverFrames::Making::setInitialState(QObject* object) {
    made = object;
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setParentItem(holder);
    }
}

void MakingOverFrames::Making::Abandon() {
    if (holderAddress != nullptr) {
        RasterItem::StopDrawingAhead(std::exchange(holderAddress, nullptr), false);
    }
    if (isReady() && !isTaken) {
        delete made.data();
    }
    clear();
}

MakingOverFrames::MakingOverFrames(Launch launch) : launch(std::move(launch)) {}

MakingOverFrames::~MakingOverFrames() = default;

Task<Transform> MakingOverFrames::Make(std::shared_ptr<const Template::Source> source, Transform parent,
                                       QQmlContext* context, int frames, bool isHidden, EndsWith /*whileWanted*/,
                                       EndsWith /*whileStageLives*/) {
    QQmlComponent& component = *source->component;
    auto kept = std::make_unique<Making>(*parent.GetNode().item);
    Making& incubator = *kept;
    ++making;
    const Finally counted([this] { --making; });
    component.create(incubator, context);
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
    const Transform made = launch(source->name, *item);
    if (isHidden) {
        unrevealed.push_back(std::move(kept));
    }
    co_return made;
}

void MakingOverFrames::Reveal(const Transform& made) {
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

void MakingOverFrames::Clear() {
    unrevealed.clear();
}

void MakingOverFrames::EndFrame() {
    std::erase_if(unrevealed, [](const auto& hidden) { return hidden->IsGone(); });
    incubation.incubateFor(static_cast<int>(makingBudget.count()));
}
} // namespace dishwave::inline platform
