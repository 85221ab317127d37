// What the stage knows of one Qt Quick item that game code has touched. Handles share it, and it outlives the item.
#pragma once

#include "platform/scene/Transform.h"

#include <QColor>
#include <QQuickItem>

#include <map>
#include <set>

namespace dishwave::inline platform {

class QuickStage;
class View;

// Turns any signal of a template into an Event.
class SignalRelay final : public QObject {
    Q_OBJECT

public:
    Event<> Raised;

public Q_SLOTS:
    void Raise();
};

class Node final : public std::enable_shared_from_this<Node> {
public:
    Node(QuickStage& stage, QQuickItem& item) : stage(stage), item(&item) {}

    // These throw a SceneError that names the object when it has no such member.
    [[nodiscard]] QVariant Read(const char* property) const;
    void Write(const char* property, const QVariant& value) const;
    Event<>& Signal(const char* name);
    // Lets go of the item, and of the listeners, which may well hold a handle to this very object.
    void Detach();

    template <class Item>
    Item& As(const char* kind) const {
        if (auto* found = qobject_cast<Item*>(item)) {
            return *found;
        }
        Refuse(std::string("is not ") + kind);
    }

    [[noreturn]] void Refuse(const std::string& reason) const;

    QuickStage& stage;
    // Null once the object is gone.
    QQuickItem* item;
    std::shared_ptr<View> view;
    CancellationSource lifetime;
    // The fields that refer to this object, by which the driver finds it.
    std::set<std::string> fieldNames;
    // The root of a template's instance belongs to its parent of the moment; a part of one belongs to the instance.
    bool isInstanceRoot = false;
    bool isDoomed = false;
    bool isViewBegun = false;
    bool isEnabled = false;
    bool isStarted = false;

private:
    std::map<std::string, SignalRelay> relays;
};

inline QColor ToQt(Color color) {
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

inline Color FromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

} // namespace dishwave::inline platform
