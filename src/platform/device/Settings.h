// The addresses and keys of the outside services. The game ships with assets/settings.json, and a settings.json in
// the data folder overrides any of its fields.
#pragma once

#include <string>

namespace dishwave::inline platform {

struct Folders;

struct Settings {
    static constexpr auto localBackend = "local";
    static constexpr auto hostedBackend = "hosted";
    static constexpr auto backendRule = R"(must be "local", "hosted", or an http or https address)";

    // Throws a FileError that names the file and the field.
    static Settings Load(const Folders& folders);

    static bool IsBackend(std::string_view text);
    static std::string WithTitleId(std::string url, const std::string& titleId);

    std::string backend;
    // What "hosted" stands for. In any address, "{titleId}" is replaced by the title's id.
    std::string hostedBackendUrl;
    std::string titleId;
    std::string analyticsProductionKey;
    std::string analyticsDevelopmentKey;
    std::string pushAppId;
    std::string pingUrl;
    std::string supportMail;
};

} // namespace dishwave::inline platform
