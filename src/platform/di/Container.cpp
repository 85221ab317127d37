/*
 * Keeps factories by type and name, and runs them on demand. Get searches from this container up
 * towards the root; a shared instance that it makes is owned by the root's list, while the binding
 * watches it through a weak pointer. Start and the resolving templates all go through Get.
 */
#include "platform/di/Container.h"

#include "platform/di/TypeName.h"
#include "platform/tasks/Task.h"

#include <fmt/core.h>

namespace dishwave::inline platform {
namespace {

[[noreturn]] void Refuse(const std::pair<std::type_index, std::string>& key, std::string_view reason) {
    const auto& [type, identity] = key;
    const std::string named = identity.empty() ? "" : fmt::format(" \"{}\"", identity);
    throw ContainerError(fmt::format("{}{} {}.", ShortTypeName(type), named, reason));
}

} // namespace

Container::~Container() {
    // Emptied by hand, since a vector promises no order for its elements; each instance dies at
    // the end of its pass, already off the list.
    while (!instances.empty()) {
        const auto last = std::move(instances.back());
        instances.pop_back();
    }
}

Container& Container::CreateChild(const std::string& name) {
    Container& child = *children.emplace_back(std::make_unique<Container>());
    child.parent = this;
    BindInstance(child, name);
    return child;
}

void Container::Start() {
    // Walks a copy, because a constructor run by Get may bind more and grow the list. Unbind
    // leaves its key here, hence the check for null.
    for (const Key& key : std::vector(bindingOrder)) {
        if (const Binding* binding = Find(key); binding != nullptr && binding->isNonLazy) {
            Get(key, Use::Borrowed);
        }
    }
    for (const auto& resolve : initializables) {
        resolve().Initialize();
    }
}

Binding& Container::Add(const Key& key, std::function<std::shared_ptr<void>()> make) {
    const auto [place, isNew] = bindings.try_emplace(key);
    if (!isNew) {
        Refuse(key, "is bound twice");
    }
    bindingOrder.push_back(key);
    place->second.make = std::move(make);
    return place->second;
}

Binding* Container::Find(const Key& key) {
    if (const auto place = bindings.find(key); place != bindings.end()) {
        return &place->second;
    }
    return parent != nullptr ? parent->Find(key) : nullptr;
}

std::shared_ptr<void> Container::Get(const Key& key, Use use) {
    Binding* binding = Find(key);
    if (binding == nullptr) {
        Refuse(key, "is not bound");
    }
    if (binding->isTransient) {
        if (use == Use::Borrowed) {
            Refuse(key, "is transient: ask for a shared_ptr to it");
        }
        return binding->make();
    }
    if (auto instance = binding->instance.lock()) {
        return instance;
    }
    // If A needs B and B needs A, the second call for A finds the flag set and throws, instead of
    // recursing without end.
    if (std::exchange(binding->isBeingMade, true)) {
        Refuse(key, "depends on itself");
    }
    const Finally done([binding] { binding->isBeingMade = false; });
    auto instance = binding->make();
    binding->instance = instance;
    // Listed only after make returns, so whatever the constructor resolved stands earlier and is
    // let go later.
    Root().instances.push_back(instance);
    return instance;
}

} // namespace dishwave::inline platform
