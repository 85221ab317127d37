// The tester's switch. One start through the link "dishwave://debugTools" marks the device for good, and the link's
// arguments choose a backend title or ask for the developer panel.
#pragma once

#include "platform/device/Launch.h"
#include "platform/device/Preferences.h"
#include "player/interfaces/IDebugMode.h"

namespace dishwave::player {

class DebugMode final : public IDebugMode {
public:
    DebugMode(const Launch& launch, Preferences& preferences) : deepLink(launch.link), preferences(preferences) {}

    [[nodiscard]] std::map<std::string, std::string> GetDebugModeArguments() const override;

    bool SometimeWasStartedFromDebugDeeplink();
    void RememberUserAsTester();

private:
    std::string deepLink;
    Preferences& preferences;
};

} // namespace dishwave::player
