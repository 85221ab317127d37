// Fills records with made-up data, for trying things out.
#pragma once

#include "platform/tasks/Random.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace dishwave::inline framework {

struct Guid {
    std::string text;
};

namespace CustomRandomizer {

// A text, an int or a Guid is made up; anything else is left empty.
template <class T>
T GetRandomValue(Random& random) {
    if constexpr (std::same_as<T, std::string>) {
        return "fake-string";
    } else if constexpr (std::same_as<T, int>) {
        return random.Range(0, std::numeric_limits<int>::max());
    } else if constexpr (std::same_as<T, Guid>) {
        return {random.Guid()};
    } else {
        return {};
    }
}

// The record names its fields: `void ForEachField(auto visit) { visit("Name", name); visit("Level", level); }`.
// A text ends with its field's name: "fake-string-name".
template <class Record>
void Randomize(Record& record, Random& random) {
    record.ForEachField([&random]<class T>([[maybe_unused]] std::string name, T& field) {
        field = GetRandomValue<T>(random);
        if constexpr (std::same_as<T, std::string>) {
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            field += '-' + name;
        }
    });
}

} // namespace CustomRandomizer
} // namespace dishwave::inline framework
