/*
 * Builds a mailto link whose subject and body both carry the player's user id, percent-encoded,
 * and hands it to the shell.
 */
#include "services/interfaces/SupportMail.h"

#include "platform/device/Url.h"

namespace dishwave::services {

void SupportMail::Compose() const {
    const std::string account = "User ID " + userProfile.UserId();
    shell.OpenUrl("mailto:" + settings.supportMail + "?subject=" + PercentEncode("Support " + account) +
                  "&body=" + PercentEncode(account));
}

} // namespace dishwave::services
