/*
 * Wraps a parsed JSON document in readers that check a value when it is read. Parse makes the
 * reader of the root, and the index operator, Members and Elements derive readers for the parts,
 * which share the document and extend the path. The typed readings go through Required and their
 * own check, and Refuse turns a failure into a JsonError with the path. ReadJsonFile joins this to
 * a file on disk.
 */
#include "platform/device/JsonReader.h"

#include "platform/device/Files.h"
#include "platform/device/IsoTime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dishwave::inline platform {

using Json = nlohmann::ordered_json;

// The pointer aims at one node but shares ownership of the whole document, so a reader stays
// usable after the one it came from is gone.
JsonReader::JsonReader(const std::shared_ptr<const Json>& document, const Json* node, std::string path)
    : value(document, node != nullptr && !node->is_null() ? node : nullptr), path(std::move(path)) {}

JsonReader JsonReader::Parse(std::string_view text) {
    // Copying and printing a value recurse, so a deep enough one would overflow the stack.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        constexpr int deepest = 64;
        if (depth > deepest) {
            throw JsonError("the text is nested too deeply");
        }
        return true;
    };
    try {
        const auto document = std::make_shared<const Json>(Json::parse(text, limitDepth));
        return {document, document.get(), ""};
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        const std::string_view before = text.substr(0, error.byte);
        throw JsonError(fmt::format("line {} is not valid JSON", std::ranges::count(before, '\n') + 1));
    } catch (const Json::out_of_range&) {
        // Numbers such as 1e999, which fit no double, end up here.
        throw JsonError("a number is too large");
    }
}

bool JsonReader::IsText() const {
    return IsPresent() && value->is_string();
}

JsonReader JsonReader::operator[](const std::string& name) const {
    if (IsPresent() && !value->is_object()) {
        Refuse("must be an object");
    }
    const Json* member = IsPresent() && value->contains(name) ? &value->at(name) : nullptr;
    // The path grows for absent members too, so a missing value deep down is named in full, like
    // "a.b".
    return {value, member, path.empty() ? name : path + "." + name};
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    std::vector<std::pair<std::string, JsonReader>> members;
    if (IsPresent()) {
        if (!value->is_object()) {
            Refuse("must be an object");
        }
        for (const auto& member : value->items()) {
            // A member that is null is listed as well, with a reader that counts as absent.
            members.emplace_back(member.key(), (*this)[member.key()]);
        }
    }
    return members;
}

std::vector<JsonReader> JsonReader::Elements() const {
    std::vector<JsonReader> elements;
    if (IsPresent()) {
        if (!value->is_array()) {
            Refuse("must be a list");
        }
        for (const Json& element : *value) {
            elements.push_back({value, &element, fmt::format("{}[{}]", path, elements.size())});
        }
    }
    return elements;
}

std::string JsonReader::Text() const {
    if (!Required().IsText()) {
        Refuse("must be a text");
    }
    return value->get<std::string>();
}

std::string JsonReader::NonEmptyText() const {
    std::string text = Text();
    if (text.empty()) {
        Refuse("must not be empty");
    }
    return text;
}

bool JsonReader::Flag() const {
    if (!Required().value->is_boolean()) {
        Refuse("must be true or false");
    }
    return value->get<bool>();
}

UtcTime JsonReader::Time() const {
    const auto time = ParseIsoTime(Text());
    if (!time) {
        Refuse("must be a date like 2030-01-31T12:00:00Z");
    }
    return *time;
}

std::int64_t JsonReader::Between(std::int64_t least, std::int64_t most) const {
    if (Required().value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        // A number above the signed 64-bit range turns negative here: 18446744073709551615 would
        // read as -1 and could pass for a small number. A value like 3.0 is stored as a float and
        // is refused.
        const bool hasWrapped = value->is_number_unsigned() && number < 0;
        if (!hasWrapped && number >= least && number <= most) {
            return number;
        }
    }
    Refuse(fmt::format("must be a whole number from {} to {}", least, most));
}

std::string JsonReader::Source() const {
    return IsPresent() ? ToJsonText(*value) : "";
}

const JsonReader& JsonReader::Required() const {
    if (!IsPresent()) {
        Refuse("is missing");
    }
    return *this;
}

void JsonReader::Refuse(std::string_view complaint) const {
    throw JsonError(fmt::format("{} {}", path.empty() ? "the content" : '"' + path + '"', complaint));
}

std::string ToJsonText(const Json& value) {
    // Without the replace handler, dump throws on text that is not UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadJsonFile(const std::string& file, const std::function<void(const JsonReader&)>& read) {
    const auto text = ReadFile(file);
    if (!text) {
        return false;
    }
    // Covers the callback too, so a value it refuses is reported with the file's name. Whatever it
    // did before that stays done.
    try {
        read(JsonReader::Parse(*text));
    } catch (const JsonError& error) {
        throw FileError(fmt::format("In {}, {}.", file, error.what()));
    }
    return true;
}

} // namespace dishwave::inline platform
