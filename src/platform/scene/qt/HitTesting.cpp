// Finding what stands on the stage: the objects of a name, and the one that a touch at a point reaches.
#include "platform/scene/qt/ItemTree.h"
#include "platform/scene/qt/QuickStage.h"

namespace dishwave::inline platform {

std::vector<Transform> QuickStage::FindObjects(const std::string& name) {
    const QString objectName = QString::fromStdString(name);
    std::vector<Transform> found;
    FindTopmost(canvas, [&](QQuickItem& item) {
        const Node* known = nodes.Find(&item);
        if (item.objectName() == objectName || (known != nullptr && known->fieldNames.contains(name))) {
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
