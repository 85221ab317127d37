#pragma once

#include <nlohmann/json.hpp>

namespace dishwave::inline framework::DeepCopy {

// A copy that shares nothing with the original, made by writing it as JSON and reading it back.
template <class T>
T DeepClone(const T& object) {
    return nlohmann::json(object).get<T>();
}

} // namespace dishwave::inline framework::DeepCopy
