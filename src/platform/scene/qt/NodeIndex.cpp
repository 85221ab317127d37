/*
 * Keeps one shared node for each item, made on the first request and dropped when the item is
 * destroyed, and finds views by walking up the parents.
 */
#include "platform/scene/qt/NodeIndex.h"

#include "platform/scene/View.h"

namespace dishwave::inline platform {

Transform NodeIndex::HandleOf(QQuickItem& item) {
    auto& node = nodes[&item];
    if (!node) {
        node = std::make_shared<Node>(stage, item);
        // A template may delete an item of its own accord, as a Repeater does.
        QObject::connect(&item, &QObject::destroyed, &context, [this, gone = &item] { Forget(gone); });
    }
    return Transform(node);
}

Node* NodeIndex::Find(const QQuickItem* item) const {
    const auto known = nodes.find(item);
    return known != nodes.end() ? known->second.get() : nullptr;
}

View* NodeIndex::NearestView(const QQuickItem* item) const {
    for (; item != nullptr; item = item->parentItem()) {
        if (const Node* node = Find(item); node != nullptr && node->view) {
            return node->view.get();
        }
    }
    return nullptr;
}

void NodeIndex::Forget(const QQuickItem* item) {
    // Taken out of the index first, so that whatever runs while the node is detached and its view
    // retired no longer finds it, and a second call does nothing. The item may be half destroyed
    // by now: its address serves only as a key.
    if (const auto entry = nodes.extract(item)) {
        const std::shared_ptr<Node>& node = entry.mapped();
        node->Detach();
        views.Retire({node});
        node->view.reset();
    }
}

} // namespace dishwave::inline platform
