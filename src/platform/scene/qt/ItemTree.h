// Walks over a tree of Qt Quick items.
#pragma once

#include <QQuickItem>

#include <functional>

namespace dishwave::inline platform {

void VisitTopDown(QQuickItem& root, const std::function<void(QQuickItem&)>& visit);
void VisitBottomUp(QQuickItem& root, const std::function<void(QQuickItem&)>& visit);

// Tries the shown items from the one drawn last to the one drawn first.
QQuickItem* FindTopmost(QQuickItem& root, const std::function<bool(QQuickItem&)>& matches);
QQuickItem* FindTouchTarget(QQuickItem& root, QPointF inWindow);

// The item, those that stand on it, and those of its parts that have been lent elsewhere; parents first.
QList<QQuickItem*> ItemsThatGoWith(QQuickItem& root);

// A Row, a Column, a Grid or a Flow.
bool IsPositioner(const QQuickItem& item);

// In the parent's middle, unless it has been placed or the parent places it.
void CentreUnlessPlaced(QQuickItem& item, const QQuickItem& parent);

} // namespace dishwave::inline platform
