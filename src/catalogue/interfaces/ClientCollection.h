// A list of content of one kind, in the order its designer wrote it, with lookup by id. Collections are loaded once
// and never change, so a pointer to an item is good for as long as the application runs.
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dishwave::catalogue {

// A picture below assets/art, without its extension: "ingredients/tomato".
using ImagePath = std::string;
// A view template below assets/templates, without ".qml": "Worlds/Grill".
using TemplatePath = std::string;

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
concept ClientCollectionItem = std::same_as<decltype(T::id), std::string>;

template <ClientCollectionItem T>
class ClientCollection {
public:
    ClientCollection() = default;
    explicit ClientCollection(std::vector<T> items) : items(std::move(items)) {}

    [[nodiscard]] const std::vector<T>& AllItems() const { return items; }

    // Null when there is no such item.
    [[nodiscard]] const T* GetItemById(std::string_view itemId) const {
        for (const T& item : items) {
            if (item.id == itemId) {
                return &item;
            }
        }
        return nullptr;
    }

    // For callers that cannot go on without the item.
    [[nodiscard]] const T& Require(std::string_view itemId) const {
        if (const T* item = GetItemById(itemId)) {
            return *item;
        }
        throw ContentError("The content has no \"" + std::string(itemId) + "\".");
    }

    // One entry for each id, null where it is unknown.
    [[nodiscard]] std::vector<const T*> GetItemsById(const std::vector<std::string>& itemIds) const {
        std::vector<const T*> found;
        found.reserve(itemIds.size());
        for (const std::string& itemId : itemIds) {
            found.push_back(GetItemById(itemId));
        }
        return found;
    }

private:
    std::vector<T> items;
};

} // namespace dishwave::catalogue
