// What the game asks of the desktop around it: the clipboard, the browser and the mail program.
#pragma once

#include <string>

namespace dishwave::inline platform {

class IShell {
public:
    virtual ~IShell() = default;

    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace dishwave::inline platform
