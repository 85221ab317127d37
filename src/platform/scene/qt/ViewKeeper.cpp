/*
 * Builds the view that an object names and calls its hooks over its life. Make hands the node to
 * the view's constructor through a thread-local, Launch adds the nodes to the living list that
 * StartNew and Update walk, and Retire takes them out again. Visibility decides which living views
 * those two passes reach.
 */
#include "platform/scene/qt/ViewKeeper.h"

#include "platform/scene/View.h"
#include "platform/tasks/FrameLoop.h"

#include <fmt/core.h>

namespace dishwave::inline platform {
namespace {
thread_local Node* nodeOfNewView = nullptr;
}

Transform ViewKeeper::TakeObjectOfNewView() {
    if (nodeOfNewView == nullptr) {
        throw SceneError("A view is made by instantiating its template.");
    }
    return Transform(std::exchange(nodeOfNewView, nullptr)->shared_from_this());
}

void ViewKeeper::Make(Node& node) {
    const std::string name = NameOfViewOn(*node.item).toStdString();
    // Marked before the factory runs, so that a nested call for the same node builds no second
    // view.
    if (name.empty() || std::exchange(node.isViewBegun, true)) {
        return;
    }
    // Constructions can nest: the outer node comes back afterwards, even when the factory throws.
    const Finally restore([outer = std::exchange(nodeOfNewView, &node)] { nodeOfNewView = outer; });
    try {
        node.view = factory(name);
    } catch (const std::exception& error) {
        throw SceneError(fmt::format("{}: {}", name, error.what()));
    }
}

void ViewKeeper::Launch(const Nodes& nodes) {
    for (const auto& node : nodes) {
        Make(*node);
    }
    living.insert(living.end(), nodes.begin(), nodes.end());
    // All are created before the first is enabled, so OnEnabled finds its siblings ready.
    for (const auto& node : nodes) {
        node->view->OnCreated();
    }
    for (const auto& node : nodes) {
        QObject::connect(node->item, &QQuickItem::visibleChanged, node->item, [node] { FollowVisibility(*node); });
        FollowVisibility(*node);
    }
}

void ViewKeeper::Retire(const Nodes& nodes) {
    for (const auto& node : nodes) {
        if (node->view) {
            node->view->EndFlows();
        }
    }
    // A view that was never launched, or is already retired, is not in the list and gets no
    // OnDestroyed. Flows are ended again in case that hook began some.
    for (const auto& node : nodes) {
        if (node->view && std::erase(living, node) > 0) {
            RunGuarded([&] { node->view->OnDestroyed(); });
            node->view->EndFlows();
        }
    }
}

void ViewKeeper::FollowVisibility(Node& node) {
    if (node.view && node.item != nullptr && node.isEnabled != node.item->isVisible()) {
        // Flipped before the hook, which may itself change the visibility and come back here.
        node.isEnabled = !node.isEnabled;
        RunGuarded([&] { node.isEnabled ? node.view->OnEnabled() : node.view->OnDisabled(); });
    }
}

template <class Step>
void ViewKeeper::ForEachEnabled(Step step) {
    // By index: a hook may make more views. None goes before the end of the frame.
    for (std::size_t i = 0; i < living.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (Node& node = *living[i]; node.isEnabled) {
            RunGuarded([&] { step(node); });
        }
    }
}

void ViewKeeper::StartNew() {
    ForEachEnabled([](Node& node) {
        if (!std::exchange(node.isStarted, true)) {
            node.view->OnStarted();
        }
    });
}

void ViewKeeper::Update() {
    StartNew();
    ForEachEnabled([](Node& node) {
        // A view made or first shown during this pass is not started yet, and waits for the next
        // StartNew.
        if (node.isStarted) {
            node.view->OnUpdate();
        }
    });
}

} // namespace dishwave::inline platform
