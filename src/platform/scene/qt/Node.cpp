/*
 * Reads, writes and listens to a Qt Quick item by the names of its properties and signals, through
 * its meta-object, and throws when a name does not fit. Detach empties the item pointer, which
 * Read, Write and Refuse use unchecked, so these need an item that is still there.
 */
#include "platform/scene/qt/Node.h"

#include "platform/tasks/FrameLoop.h"

#include <QQmlContext>
#include <fmt/core.h>

namespace dishwave::inline platform {

void SignalRelay::Raise() {
    RunGuarded([this] { Raised(); });
}

QVariant Node::Read(const char* property) const {
    QVariant value = item->property(property);
    if (!value.isValid()) {
        Refuse(fmt::format("has no property \"{}\"", property));
    }
    return value;
}

void Node::Write(const char* property, const QVariant& value) const {
    const QMetaObject& type = *item->metaObject();
    const int index = type.indexOfProperty(property);
    if (index < 0 || !type.property(index).write(item, value)) {
        Refuse(fmt::format("has no property \"{}\" that takes a {}", property, value.typeName()));
    }
}

Event<>& Node::Signal(const char* name) {
    if (const auto known = relays.find(name); known != relays.end()) {
        return known->second.Raised;
    }
    const QMetaObject& type = *item->metaObject();
    // Only a signal without parameters is found: "clicked" is looked up as "clicked()".
    const int index = type.indexOfSignal(fmt::format("{}()", name).c_str());
    if (index < 0) {
        Refuse(fmt::format("has no signal \"{}\"", name));
    }
    // Added only once the signal is known to exist. A map never moves its entries, so the relay's
    // address and the reference returned stay good as more are added.
    SignalRelay& relay = relays[name];
    const QMetaObject& relayType = SignalRelay::staticMetaObject;
    QObject::connect(item, type.method(index), &relay, relayType.method(relayType.indexOfSlot("Raise()")));
    return relay.Raised;
}

void Node::Detach() {
    item = nullptr;
    isEnabled = false;
    lifetime.Cancel();
    // Emptied but not erased, so that references given out by Signal stay valid.
    for (auto& [name, relay] : relays) {
        relay.Raised.Clear();
    }
}

void Node::Refuse(const std::string& reason) const {
    const QQmlContext* context = qmlContext(item);
    throw SceneError(fmt::format("The object \"{}\" of {} {}.", item->objectName().toStdString(),
                                 context != nullptr ? context->baseUrl().fileName().toStdString() : "the stage",
                                 reason));
}

} // namespace dishwave::inline platform
