#pragma once

#include <string>
#include <typeindex>

namespace dishwave::inline platform {

// A type's name without its namespaces: "SettingsData".
std::string ShortTypeName(std::type_index type);

} // namespace dishwave::inline platform
