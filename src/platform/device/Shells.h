// The desktop around the game, which copies to the clipboard and opens links in the browser.
#pragma once

#include "platform/device/IShell.h"

namespace dishwave::inline platform {

class DesktopShell final : public IShell {
public:
    void CopyToClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
};

// A headless run touches nothing outside the game, and logs what it would have done.
class LoggingShell final : public IShell {
public:
    void CopyToClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
};

} // namespace dishwave::inline platform
