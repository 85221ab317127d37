#pragma once

#include "platform/device/IShell.h"
#include "platform/device/Settings.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::services {

// Opens the player's mail program with a letter to support that already names their account.
class SupportMail {
public:
    SupportMail(IShell& shell, const Settings& settings, const player::IUserProfile& userProfile)
        : shell(shell), settings(settings), userProfile(userProfile) {}

    void Compose() const;

private:
    IShell& shell;
    const Settings& settings;
    const player::IUserProfile& userProfile;
};

} // namespace dishwave::services
