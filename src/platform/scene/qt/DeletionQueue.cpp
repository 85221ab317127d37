#include "platform/scene/qt/DeletionQueue.h"

#include "platform/scene/qt/ItemTree.h"

#include <ranges>

namespace dishwave::inline platform {
namespace {

// What an old scene leaves is deleted over this many frames, from this many after the one in which its views end,
// since the frames just after a new scene shows are where its presenters make what they make at once. The numbers
// are fixed, whatever the machine, as is what goes in each frame.
constexpr int leavingFrames = 8;
constexpr int framesBeforeLeaving = 8;

} // namespace

void DeletionQueue::Doom(Node& node) {
    if (!std::exchange(node.isDoomed, true)) {
        doomed.push_back(node.shared_from_this());
        node.item->setVisible(false);
    }
}

void DeletionQueue::KeepShowing(Node& node) {
    if (!std::exchange(node.isDoomed, true)) {
        node.item->setEnabled(false);
        going.push_back(node.shared_from_this());
    }
}

void DeletionQueue::DoomOverFrames(const Transform& object) {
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

bool DeletionQueue::IsGoing(const QQuickItem* item) const {
    const auto covers = [item](const auto& node) {
        return node->item != nullptr && (node->item == item || node->item->isAncestorOf(item));
    };
    return std::ranges::any_of(doomed, covers) || std::ranges::any_of(going, covers);
}

void DeletionQueue::EndFrame() {
    // Before what this frame dooms, so that an old scene's items begin to go in the frame after its views end.
    DeleteSomeOfWhatLeft();
    DestroyDoomed();
}

void DeletionQueue::DestroyDoomed() {
    // By index: the last words of one view may doom another.
    for (std::size_t i = 0; i < doomed.size(); ++i) { // NOLINT(modernize-loop-convert)
        QQuickItem* root = doomed[i]->item;
        if (root == nullptr) {
            continue;
        }
        ViewKeeper::Nodes ending;
        for (const QQuickItem* item : ItemsThatGoWith(*root)) {
            if (Node* known = nodes.Find(item)) {
                ending.push_back(known->shared_from_this());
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
                const Node* known = nodes.Find(item);
                const QQuickItem* above = pieceOf.contains(item->parentItem())
                                              ? item->parentItem()
                                              : qobject_cast<const QQuickItem*>(item->parent());
                if (item == root || (known != nullptr && known->isInstanceRoot) || !pieceOf.contains(above)) {
                    pieceOf[item] = pieces.size();
                    pieces.emplace_back(item, 0);
                } else {
                    pieceOf[item] = pieceOf[above];
                }
                ++pieces[pieceOf[item]].second;
            }
            nodes.Forget(item);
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
void DeletionQueue::LeaveOverFrames(QQuickItem& root, std::vector<std::pair<QPointer<QQuickItem>, int>> pieces) {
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

void DeletionQueue::DeleteSomeOfWhatLeft() {
    if (!leaving.empty()) {
        for (const QPointer<QQuickItem>& item : leaving.front()) {
            delete item.data();
        }
        leaving.pop_front();
    }
}

void DeletionQueue::Flush() {
    for (const auto& node : ViewKeeper::Nodes(going)) {
        DoomOverFrames(Transform(node));
    }
    DestroyDoomed();
    while (!leaving.empty()) {
        DeleteSomeOfWhatLeft();
    }
}
} // namespace dishwave::inline platform
