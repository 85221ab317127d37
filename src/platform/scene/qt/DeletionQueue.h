// Destroying objects: their views end with the frame, and their items go then, or, for an old scene, over the frames
// that follow. It owns what is doomed, what still shows on its way out, and what is left to delete.
#pragma once

#include "platform/scene/qt/NodeIndex.h"

#include <QPointer>

#include <deque>
#include <set>

namespace dishwave::inline platform {

class DeletionQueue {
public:
    DeletionQueue(NodeIndex& nodes, ViewKeeper& views) : nodes(nodes), views(views) {}

    // Hidden now; its views end with the frame, and its items go then.
    void Doom(Node& node);
    // An old scene that shows for a frame more, while the new one is filled out of sight: from now on it is gone
    // from every search and takes no touch.
    void KeepShowing(Node& node);
    // Ends its views with the frame, as Doom does, and takes its items out of the window; they are deleted over the
    // frames that follow.
    void DoomOverFrames(const Transform& object);
    // Whether it is doomed, or one with it, or on its way out.
    [[nodiscard]] bool IsGoing(const QQuickItem* item) const;

    // At the end of each frame.
    void EndFrame();
    // Everything, at once.
    void Flush();

private:
    void DestroyDoomed();
    void LeaveOverFrames(QQuickItem& root, std::vector<std::pair<QPointer<QQuickItem>, int>> pieces);
    void DeleteSomeOfWhatLeft();

    NodeIndex& nodes;
    ViewKeeper& views;
    ViewKeeper::Nodes doomed;
    // Old scenes that still show for a frame, while the new one is filled out of sight.
    ViewKeeper::Nodes going;
    // Of the doomed, the ones whose items are deleted over frames.
    std::set<const Node*> doomedOverFrames;
    // The items of old scenes, out of the window and with their views ended, in the order in which they go: a batch
    // a frame, the last holding their roots.
    std::deque<std::vector<QPointer<QQuickItem>>> leaving;
};

} // namespace dishwave::inline platform
