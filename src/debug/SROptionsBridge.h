// The developer panel's end of the bridge to gameplay: the panel raises the requests and sets the switch.
#pragma once

#include "debug/interfaces/ISrOptionsBridge.h"

namespace dishwave::debug {

class SROptionsBridge final : public ISrOptionsBridge {
public:
    [[nodiscard]] bool IsRecipeTimerActive() const override { return isRecipeTimerActive; }
    void SetRecipeTimerActive(bool isActive) { isRecipeTimerActive = isActive; }

private:
    bool isRecipeTimerActive = false;
};

} // namespace dishwave::debug
