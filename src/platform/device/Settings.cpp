/*
 * Builds the settings from two JSON files, with one table of fields that decides which names and
 * values may appear. Load demands a shipped file with all the fields, then lets Override lay the
 * player's file over it, so the order of the two readings decides which wins. A bad name or value
 * in either ends the loading with an error.
 */
#include "platform/device/Settings.h"

#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/JsonReader.h"
#include "platform/device/Url.h"

#include <fmt/core.h>

#include <array>

namespace dishwave::inline platform {
namespace {

struct Field {
    std::string_view name;
    std::string Settings::* member;
    // Null lets any text pass that is not empty.
    bool (*isValid)(std::string_view) = nullptr;
    std::string_view rule;
};

bool IsBackendUrl(std::string_view url) {
    // The address is tested as it looks with an id filled in, since it may still hold the
    // placeholder.
    return IsWebAddress(Settings::WithTitleId(std::string(url), "title"));
}

// A new setting needs a row here, which also makes it required in the shipped file; a name without
// a row is refused.
constexpr std::array fields = {
    Field{"backend", &Settings::backend, &Settings::IsBackend, Settings::backendRule},
    Field{"hostedBackendUrl", &Settings::hostedBackendUrl, &IsBackendUrl, "must be an http or https address"},
    Field{"titleId", &Settings::titleId, &IsLettersAndDigits, "must be letters and digits"},
    Field{"analyticsProductionKey", &Settings::analyticsProductionKey},
    Field{"analyticsDevelopmentKey", &Settings::analyticsDevelopmentKey},
    Field{"pushAppId", &Settings::pushAppId},
    Field{"pingUrl", &Settings::pingUrl, &IsWebAddress, "must be an http or https address"},
    Field{"supportMail", &Settings::supportMail},
};

void Override(Settings& settings, const JsonReader& file) {
    for (const auto& [name, value] : file.Members()) {
        const auto* field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end()) {
            value.Refuse("is not a setting");
        }
        const std::string text = value.NonEmptyText();
        if (field->isValid != nullptr && !field->isValid(text)) {
            value.Refuse(field->rule);
        }
        settings.*field->member = text;
    }
}

} // namespace

Settings Settings::Load(const Folders& folders) {
    constexpr auto fileName = "settings.json";
    Settings settings;
    const bool isShipped = ReadJsonFile(folders.assets / fileName, [&settings](const JsonReader& file) {
        // Override sees only the names that the file holds, so missing ones have to be found here.
        for (const Field& field : fields) {
            file[std::string(field.name)].Required();
        }
        Override(settings, file);
    });
    if (!isShipped) {
        throw FileError(fmt::format("{} is missing.", (folders.assets / fileName).string()));
    }
    // The result is ignored because this file may be absent.
    ReadJsonFile(folders.data / fileName, [&settings](const JsonReader& file) { Override(settings, file); });
    return settings;
}

bool Settings::IsBackend(std::string_view text) {
    return text == localBackend || text == hostedBackend || IsBackendUrl(text);
}

std::string Settings::WithTitleId(std::string url, const std::string& titleId) {
    constexpr std::string_view placeholder = "{titleId}";
    // Only the first placeholder is replaced; without one the address stays as it is.
    if (const std::size_t place = url.find(placeholder); place != std::string::npos) {
        url.replace(place, placeholder.size(), titleId);
    }
    return url;
}

} // namespace dishwave::inline platform
