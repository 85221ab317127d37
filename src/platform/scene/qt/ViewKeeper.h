// Makes the views that templates name, and calls their hooks from the first to the last.
#pragma once

#include "platform/scene/Stage.h"
#include "platform/scene/qt/Node.h"

namespace dishwave::inline platform {

class ViewKeeper {
public:
    using Nodes = std::vector<std::shared_ptr<Node>>;

    // The object whose view is being constructed. It lets a view's members read their fields as they are
    // initialised, without every constructor passing the object along.
    static Transform TakeObjectOfNewView();

    static QString NameOfViewOn(const QQuickItem& item) { return item.property("view").toString(); }

    void SetFactory(Stage::ViewFactory newFactory) { factory = std::move(newFactory); }

    // Constructs the view that the object names, unless it names none or that has been done.
    void Make(Node& node);
    // Brings the views of a new instance to life, in this order.
    void Launch(const Nodes& nodes);
    // Ends the views of objects that are about to go, in this order.
    void Retire(const Nodes& nodes);

    void StartNew();
    void Update();

    [[nodiscard]] const Nodes& Living() const { return living; }

private:
    static void FollowVisibility(Node& node);
    template <class Step>
    void ForEachEnabled(Step step);

    Stage::ViewFactory factory;
    Nodes living;
};

} // namespace dishwave::inline platform
