// Reads JSON that comes from outside and may be anything. A reader stands for one value, present or not, and knows
// the way to it, so that a wrong value is an error that names its field. Null counts as absent.
#pragma once

#include "platform/tasks/Clock.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dishwave::inline platform {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonReader {
public:
    // Throws a JsonError, as all readings do.
    static JsonReader Parse(std::string_view text);

    [[nodiscard]] bool IsPresent() const { return value != nullptr; }
    [[nodiscard]] bool IsText() const;

    // The members of an absent object are absent, and an absent collection is empty.
    JsonReader operator[](const std::string& name) const;
    [[nodiscard]] std::vector<std::pair<std::string, JsonReader>> Members() const;
    [[nodiscard]] std::vector<JsonReader> Elements() const;

    [[nodiscard]] std::string Text() const;
    [[nodiscard]] std::string NonEmptyText() const;
    [[nodiscard]] bool Flag() const;
    [[nodiscard]] UtcTime Time() const;
    [[nodiscard]] std::int64_t Between(std::int64_t least, std::int64_t most) const;
    [[nodiscard]] int Int() const { return Whole<int>(); }

    template <std::integral T>
    [[nodiscard]] T Whole() const {
        return static_cast<T>(Between(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }

    // `reader["Expiration"].IfPresent(&JsonReader::Time)`
    template <class Read>
    [[nodiscard]] auto IfPresent(Read read) const {
        return IsPresent() ? std::optional(std::invoke(read, *this)) : std::nullopt;
    }

    template <class Read>
    [[nodiscard]] auto List(Read read) const {
        std::vector<std::invoke_result_t<Read, const JsonReader&>> list;
        for (const JsonReader& element : Elements()) {
            list.push_back(std::invoke(read, element));
        }
        return list;
    }

    [[nodiscard]] std::string TextOrEmpty() const { return IsPresent() ? Text() : ""; }
    // The value as JSON text; empty when it is absent.
    [[nodiscard]] std::string Source() const;

    const JsonReader& Required() const;
    // Refuse("must be positive") throws `"Items[2].amount" must be positive`.
    [[noreturn]] void Refuse(std::string_view complaint) const;

private:
    JsonReader(const std::shared_ptr<const nlohmann::ordered_json>& document, const nlohmann::ordered_json* node,
               std::string path);

    std::shared_ptr<const nlohmann::ordered_json> value;
    std::string path;
};

// One line of JSON. Bytes that are not UTF-8 are replaced rather than refused.
std::string ToJsonText(const nlohmann::ordered_json& value);

// Hands a file's JSON to `read`, and turns a JsonError into a FileError that names the file. False without the file.
bool ReadJsonFile(const std::string& file, const std::function<void(const JsonReader&)>& read);

} // namespace dishwave::inline platform
