/*
 * Turns calls on weak handles into reads and writes of Qt Quick items, converting between Qt's top
 * left corners with y pointing down and the game's centres with y pointing up. Apart from Exists,
 * Lifetime and Destroy, methods go through GetNode first, which throws on an empty or dead handle,
 * and may then use node directly. World positions pass through the stage's ToWorld and ToWindow,
 * local ones through the parent's middle. SetParent builds on both: it measures before the move
 * and restores after it.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/qt/QuickStage.h"

#include <QMatrix4x4>

#include <algorithm>

namespace dishwave::inline platform {
namespace {

QPointF Middle(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

class Stretch final : public QQuickTransform {
public:
    explicit Stretch(QQuickItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

    static Stretch& Of(QQuickItem& item) {
        for (QObject* child : item.children()) {
            if (auto* stretch = dynamic_cast<Stretch*>(child)) {
                return *stretch;
            }
        }
        // The item owns its Stretch as a QObject child, so later calls find this one and replace
        // its factors instead of stacking another.
        return *new Stretch(item);
    }

    void Set(Vec2 newFactors) {
        factors = newFactors;
        update();
    }

    // The last step applies to a point first: in an item 100 wide with factor -1, x = 10 becomes
    // -40, then 40, then 90, so it mirrors about the middle.
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D middle(Middle(item));
        matrix->translate(middle);
        matrix->scale(factors.x, factors.y);
        matrix->translate(-middle);
    }

private:
    QQuickItem& item;
    Vec2 factors{1, 1};
};

// The scale and the rotation that an item hands down to its children.
struct Inheritance {
    // Starts with the given item itself, so pass the parent to leave out the object's own scale
    // and rotation.
    explicit Inheritance(const QQuickItem* item) {
        for (; item != nullptr; item = item->parentItem()) {
            scale *= item->scale();
            rotation += item->rotation();
        }
    }

    qreal scale = 1;
    qreal rotation = 0;
};

} // namespace

bool Transform::Exists() const {
    return node && node->item != nullptr;
}

Node& Transform::GetNode() const {
    if (!Exists()) {
        throw SceneError(node ? "A scene object was used after it was destroyed." : "An empty handle was used.");
    }
    return *node;
}

// A node outlives its item, so a dead handle still gives its token; only an empty one reaches
// GetNode and throws.
CancellationToken Transform::Lifetime() const {
    return (node ? *node : GetNode()).lifetime.Token();
}

void Transform::Destroy() const {
    if (Exists()) {
        node->stage.Doom(*node);
    }
}

std::string Transform::Name() const {
    return GetNode().item->objectName().toStdString();
}

void Transform::SetName(const std::string& name) const {
    GetNode().item->setObjectName(QString::fromStdString(name));
}

// Qt reports effective visibility, so this stays false after SetActive(true) while a parent is
// hidden.
bool Transform::IsActive() const {
    return GetNode().item->isVisible();
}

void Transform::SetActive(bool isActive) const {
    // A doomed object cannot be shown again in the time before it is destroyed.
    GetNode().item->setVisible(isActive && !node->isDoomed);
}

float Transform::Alpha() const {
    return static_cast<float>(GetNode().item->opacity());
}

void Transform::SetAlpha(float alpha) const {
    GetNode().item->setOpacity(alpha);
}

bool Transform::IsInteractable() const {
    return GetNode().item->isEnabled();
}

void Transform::SetInteractable(bool isInteractable) const {
    GetNode().item->setEnabled(isInteractable);
}

Vec2 Transform::Position() const {
    const QQuickItem& item = *GetNode().item;
    return node->stage.ToWorld(item.mapToScene(Middle(item)));
}

// The reverse of Position. Qt places the top left corner, hence the half size taken off at the
// end. An object without a parent throws, as Parent is then empty.
void Transform::SetPosition(Vec2 position) const {
    QQuickItem& item = *GetNode().item;
    item.setPosition(Parent().GetNode().item->mapFromScene(node->stage.ToWindow(position)) - Middle(item));
}

// For a 40x20 item at (100, 10) in a 200x100 parent, the centre (120, 20) less the parent's (100,
// 50) gives (20, -30), returned as (20, 30).
Vec2 Transform::LocalPosition() const {
    const QQuickItem& item = *GetNode().item;
    const QPointF offset = item.position() + Middle(item) - Middle(*Parent().GetNode().item);
    return {static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
}

void Transform::SetLocalPosition(Vec2 position) const {
    QQuickItem& item = *GetNode().item;
    item.setPosition(Middle(*Parent().GetNode().item) + QPointF(position.x, -position.y) - Middle(item));
}

float Transform::Rotation() const {
    return static_cast<float>(-GetNode().item->rotation());
}

void Transform::SetRotation(float degrees) const {
    GetNode().item->setRotation(-degrees);
}

float Transform::Scale() const {
    return static_cast<float>(GetNode().item->scale());
}

void Transform::SetScale(float scale) const {
    GetNode().item->setScale(scale);
}

void Transform::SetStretch(Vec2 stretch) const {
    Stretch::Of(*GetNode().item).Set(stretch);
}

Vec2 Transform::Size() const {
    const QQuickItem& item = *GetNode().item;
    return {static_cast<float>(item.width()), static_cast<float>(item.height())};
}

void Transform::SetSize(Vec2 size) const {
    // Must be read before the resize, which keeps the corner and so shifts the centre: growing
    // from 40 to 60 wide at x = 100 has to end at x = 90.
    const Vec2 place = LocalPosition();
    node->item->setSize(QSizeF(size.x, size.y));
    SetLocalPosition(place);
}

// For a rotated object this is the upright rectangle around it. Qt's bottom left corner becomes
// the lowest corner in the world.
Rect Transform::WorldBounds() const {
    const QQuickItem& item = *GetNode().item;
    const QRectF bounds = item.mapRectToScene(QRectF({}, item.size()));
    return {node->stage.ToWorld(bounds.bottomLeft()), node->stage.ToWorld(bounds.topRight())};
}

bool Transform::Contains(Vec2 point) const {
    const QQuickItem& item = *GetNode().item;
    return item.isVisible() && item.contains(item.mapFromScene(node->stage.ToWindow(point)));
}

Transform Transform::Parent() const {
    QQuickItem* parent = GetNode().item->parentItem();
    return parent != nullptr ? node->stage.HandleOf(*parent) : Transform();
}

// Doomed objects remain child items until they are destroyed, so they are filtered out here;
// SiblingIndex still counts them.
std::vector<Transform> Transform::Children() const {
    std::vector<Transform> children;
    for (QQuickItem* child : GetNode().item->childItems()) {
        if (Transform handle = node->stage.HandleOf(*child); !handle.node->isDoomed) {
            children.push_back(std::move(handle));
        }
    }
    return children;
}

void Transform::SetParent(const Transform& parent, Keeping keeping) const {
    QQuickItem& item = *GetNode().item;
    QQuickItem* newParent = parent.GetNode().item;
    const Vec2 world = Position();
    const Vec2 local = LocalPosition();
    const Inheritance before(item.parentItem());
    const Inheritance after(newParent);

    item.setParentItem(newParent);
    if (node->isInstanceRoot) {
        // setParentItem changes only the visual parent. An instance's root needs its QObject
        // parent changed too, or it would still be deleted with the old one.
        item.setParent(newParent);
    }
    // Needed even when the parent stays the same, since setParentItem then does nothing.
    SetAsLastSibling();

    if (keeping == Keeping::LocalPlacement) {
        SetLocalPosition(local);
    } else if (!qFuzzyIsNull(after.scale)) {
        // Cancels the change in inherited scale: 1 under a total of 2 becomes 4 under 0.5. Under a
        // parent scaled to zero no such factor exists, so scale, rotation and position are left as
        // they are.
        item.setScale(item.scale() * before.scale / after.scale);
        item.setRotation(item.rotation() + before.rotation - after.rotation);
        SetPosition(world);
    }
}

int Transform::SiblingIndex() const {
    return static_cast<int>(Parent().GetNode().item->childItems().indexOf(node->item));
}

// The index counts the siblings without this object: moving A to 1 in A, B, C stacks it before C,
// giving B, A, C. Negative indices mean first, those past the end last, and an only child stays
// put.
void Transform::SetSiblingIndex(int index) const {
    QList<QQuickItem*> others = Parent().GetNode().item->childItems();
    others.removeOne(node->item);
    if (index < others.size() && !others.isEmpty()) {
        node->item->stackBefore(others[std::max(index, 0)]);
    } else if (!others.isEmpty()) {
        node->item->stackAfter(others.last());
    }
}

void Transform::SetAsLastSibling() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Transform::GetFlag(const char* property) const {
    return GetNode().Read(property).toBool();
}

float Transform::GetNumber(const char* property) const {
    return GetNode().Read(property).toFloat();
}

void Transform::SetFlag(const char* property, bool value) const {
    GetNode().Write(property, value);
}

void Transform::SetNumber(const char* property, double value) const {
    GetNode().Write(property, value);
}

void Transform::SetText(const char* property, const std::string& value) const {
    GetNode().Write(property, QString::fromStdString(value));
}

void Transform::SetColor(const char* property, Color value) const {
    GetNode().Write(property, ToQt(value));
}

void Transform::Call(const char* function) const {
    // invokeMethod can emit signals as well as call functions, which Button::Click relies on.
    if (!QMetaObject::invokeMethod(GetNode().item, function)) {
        node->Refuse(std::string("has no function \"") + function + '"');
    }
}

Event<>& Transform::Signal(const char* name) const {
    return GetNode().Signal(name);
}

} // namespace dishwave::inline platform
