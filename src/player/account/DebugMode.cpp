/*
 * Reads the link that the game was started with. Its query becomes a map of arguments, and its
 * base alone is enough to set a lasting mark in the preferences.
 */
#include "player/account/DebugMode.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <sstream>

namespace dishwave::player {

namespace {

constexpr auto debugModeLinkBase = "dishwave://debugTools";
constexpr auto wasStartedFromDebugLinkPrefsKey = "WasStartedFromDebugLink";

} // namespace

std::map<std::string, std::string> DebugMode::GetDebugModeArguments() const {
    Log::Info("Start deep link: {}", Log::Quoted(deepLink));
    const std::string prefix = std::string(debugModeLinkBase) + '?';
    if (!deepLink.starts_with(prefix)) {
        return {};
    }
    std::map<std::string, std::string> arguments;
    std::istringstream query(deepLink.substr(prefix.size()));
    for (std::string part; std::getline(query, part, '&');) {
        // Parts such as "a" or "a=b=c" are skipped. Of two equal keys the first stays, as emplace
        // does not overwrite.
        if (std::ranges::count(part, '=') == 1) {
            const std::size_t equals = part.find('=');
            arguments.emplace(part.substr(0, equals), part.substr(equals + 1));
        }
    }
    return arguments;
}

bool DebugMode::SometimeWasStartedFromDebugDeeplink() {
    // Marks before it reads, so the very start that brings the link already answers true.
    if (deepLink.starts_with(debugModeLinkBase)) {
        RememberUserAsTester();
    }
    return preferences.GetInt(wasStartedFromDebugLinkPrefsKey) == 1;
}

void DebugMode::RememberUserAsTester() {
    preferences.SetInt(wasStartedFromDebugLinkPrefsKey, 1);
}

} // namespace dishwave::player
