/*
 * Keeps the values in a map in memory and mirrors it in one JSON file. The constructor loads the
 * file once, readings use only the map, and a change writes the whole map again. After a failed
 * write the change stays in memory, and isSaved is false until a write succeeds.
 */
#include "platform/device/Preferences.h"

#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/JsonReader.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

namespace dishwave::inline platform {
namespace {

// A key that holds the other type gives the fallback, as if it were not there.
template <class T, class Values>
T ValueOr(const Values& values, const std::string& key, const T& fallback) {
    const auto place = values.find(key);
    const T* value = place != values.end() ? std::get_if<T>(&place->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

} // namespace

Preferences::Preferences(const Folders& folders) : file(folders.data / "preferences.json") {
    try {
        Load();
    } catch (const AccessDenied&) {
        // Not damage: starting empty would overwrite them with the first change.
        throw;
    } catch (const FileError& error) {
        Log::Error("The preferences start empty. {}", error.what());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return ValueOr(values, key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return ValueOr(values, key, fallback);
}

void Preferences::DeleteKey(const std::string& key) {
    values.erase(key);
    Save();
}

void Preferences::DeleteAll() {
    values.clear();
    Save();
}

void Preferences::Set(const std::string& key, const Value& value) {
    // An unchanged value costs no write, but after a failed save, setting it again is another
    // attempt.
    if (isSaved && HasKey(key) && values.at(key) == value) {
        return;
    }
    values[key] = value;
    Save();
}

void Preferences::Load() {
    try {
        for (const auto& [key, value] : JsonReader::Parse(ReadFile(file).value_or("{}")).Members()) {
            // Anything but a text or an int, such as true, 1.5 or null, throws and so condemns the
            // whole file.
            values[key] = value.IsText() ? Value(value.Text()) : Value(value.Int());
        }
    } catch (const JsonError& error) {
        // Drops the values read before the bad one.
        values.clear();
        SetAside(file, error.what());
    }
}

void Preferences::Save() {
    auto json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        std::visit([&](const auto& held) { json[key] = held; }, value);
    }
    try {
        WriteFileAtomically(file, ToJsonText(json));
        isSaved = true;
    } catch (const FileError& error) {
        isSaved = false;
        Log::Error("The preferences are not saved. {}", error.what());
    }
}

} // namespace dishwave::inline platform
