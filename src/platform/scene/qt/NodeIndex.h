// What the stage knows of each item that game code has touched, by the item: the node that handles share. A node
// is forgotten, and its view ended, when its item goes, whoever deletes it.
#pragma once

#include "platform/scene/qt/ViewKeeper.h"

#include <unordered_map>

namespace dishwave::inline platform {

class NodeIndex {
public:
    // Items connect to the context to be forgotten as they go, for as long as it lives.
    NodeIndex(QuickStage& stage, ViewKeeper& views, QObject& context) : stage(stage), views(views), context(context) {}

    // Known from now on, if it was not.
    Transform HandleOf(QQuickItem& item);
    [[nodiscard]] Node* Find(const QQuickItem* item) const;
    // The view on this item or the nearest one above it.
    [[nodiscard]] View* NearestView(const QQuickItem* item) const;
    // Lets go of its node and ends its view.
    void Forget(const QQuickItem* item);

private:
    QuickStage& stage;
    ViewKeeper& views;
    QObject& context;
    std::unordered_map<const QQuickItem*, std::shared_ptr<Node>> nodes;
};

} // namespace dishwave::inline platform
