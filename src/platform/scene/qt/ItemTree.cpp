/*
 * Walks item trees to visit them, to find what a point reaches and to gather what is deleted
 * together. FindTopmost searches the shown items in reverse drawing order, and FindTouchTarget
 * narrows that search to enabled items that take the left button at a point in window coordinates.
 */
#include "platform/scene/qt/ItemTree.h"

#include <QSet>

#include <algorithm>

namespace dishwave::inline platform {
namespace {

bool Covers(const QQuickItem& item, QPointF inWindow) {
    return item.contains(item.mapFromScene(inWindow));
}

// An insertion sort that passes only a greater z, so equal ones keep their order as children: of z
// 0, 1, 0 the last moves before the 1 but stays after the first 0.
QList<QQuickItem*> InDrawingOrder(QList<QQuickItem*> siblings) {
    for (qsizetype i = 1; i < siblings.size(); ++i) {
        for (qsizetype place = i; place > 0 && siblings.at(place - 1)->z() > siblings.at(place)->z(); --place) {
            siblings.swapItemsAt(place - 1, place);
        }
    }
    return siblings;
}

// An item may reach beyond an ancestor that clips it, and there it covers the point without being
// seen.
bool IsClippedAway(const QQuickItem& item, QPointF inWindow) {
    for (const QQuickItem* above = item.parentItem(); above != nullptr; above = above->parentItem()) {
        if (above->clip() && !Covers(*above, inWindow)) {
            return true;
        }
    }
    return false;
}

} // namespace

void VisitTopDown(QQuickItem& root, const std::function<void(QQuickItem&)>& visit) {
    visit(root);
    for (QQuickItem* child : root.childItems()) {
        VisitTopDown(*child, visit);
    }
}

void VisitBottomUp(QQuickItem& root, const std::function<void(QQuickItem&)>& visit) {
    for (QQuickItem* child : root.childItems()) {
        VisitBottomUp(*child, visit);
    }
    visit(root);
}

QQuickItem* FindTopmost(QQuickItem& root, const std::function<bool(QQuickItem&)>& matches) {
    if (!root.isVisible()) {
        return nullptr;
    }
    const QList<QQuickItem*> children = InDrawingOrder(root.childItems());
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = FindTopmost(**child, matches)) {
            return found;
        }
    }
    // Tried after the children, so an item matches only if nothing below it does. A predicate that
    // always refuses visits all that is shown, as QuickStage::FindObjects does.
    return matches(root) ? &root : nullptr;
}

QQuickItem* FindTouchTarget(QQuickItem& root, QPointF inWindow) {
    return FindTopmost(root, [inWindow](const QQuickItem& item) {
        return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && item.isEnabled() && Covers(item, inWindow) &&
               !IsClippedAway(item, inWindow);
    });
}

QList<QQuickItem*> ItemsThatGoWith(QQuickItem& root) {
    QList<QQuickItem*> items{&root};
    QSet<QQuickItem*> seen{&root};
    const auto add = [&](QQuickItem* item) {
        if (item != nullptr && !seen.contains(item)) {
            seen.insert(item);
            items.append(item);
        }
    };
    // By index, since add appends to the list being walked. An ordinary child is found both as a
    // child item and as a QObject child, which is why seen is needed.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QQuickItem* item = items[i];
        std::ranges::for_each(item->childItems(), add);
        for (QObject* child : item->children()) {
            add(qobject_cast<QQuickItem*>(child));
        }
    }
    return items;
}

bool IsPositioner(const QQuickItem& item) {
    return item.inherits("QQuickBasePositioner");
}

void CentreUnlessPlaced(QQuickItem& item, const QQuickItem& parent) {
    // A position of exactly (0, 0) counts as not placed.
    if (item.position().isNull() && !IsPositioner(parent)) {
        item.setPosition({(parent.width() - item.width()) / 2, (parent.height() - item.height()) / 2});
    }
}

} // namespace dishwave::inline platform
