// The addresses and keys of the outside services. The game ships with assets/settings.json, and a settings.json in
// the data folder overrides any of its fields.
#pragma once

#include <string>

namespace dishwave::inline platform {

struct Folders;

struct Settings {
    // Throws a FileError that names the file and the field.
    static Settings Load(const Folders& folders);

    // "local", "hosted", or the address of a backend.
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
