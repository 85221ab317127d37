// The address of a screen or a popup, and what travels with a request to open it.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace dishwave::navigation {

// Opening a scene first closes every window that is not marked to survive it.
enum class NavigationEntityType { Scene, Popup };

enum class PopupLayer { Normal = 1, Top = 2 };

constexpr std::string_view ToString(NavigationEntityType type) {
    return type == NavigationEntityType::Scene ? "Scene" : "Popup";
}

struct Route {
    // Routes are constants: the path is a literal.
    std::string_view path;
    NavigationEntityType entityType = NavigationEntityType::Scene;

    static constexpr Route Scene(std::string_view path) { return {path, NavigationEntityType::Scene}; }
    static constexpr Route Popup(std::string_view path) { return {path, NavigationEntityType::Popup}; }

    bool operator==(const Route&) const = default;

    // "[Popup] StorePopup"
    [[nodiscard]] std::string ToString() const {
        return "[" + std::string(navigation::ToString(entityType)) + "] " + std::string(path);
    }
};

// Keyed by NavigationParams. A value is read back as the very type that it was stored as.
using RouteParameters = std::map<std::string, std::any>;

// `navigation.Navigate(route, {.parameters = {{NavigationParams::Lose, true}}, .popupLayer = PopupLayer::Top})`
struct NavigateRequest {
    RouteParameters parameters;
    PopupLayer popupLayer = PopupLayer::Normal;
    bool dontDestroyOnSceneLoad = false;
    bool releaseMemory = true;
};

} // namespace dishwave::navigation
