// The small helpers that every module uses need no container of their own, but the game's pace goes with them: their
// installer leaves its container empty and asks the host for 60 frames a second.
#pragma once

#include "framework/interfaces/GlobalInstallerBase.h"

namespace dishwave::inline framework {

class HelpersGlobalInstaller final : public GlobalInstallerBase {
public:
    static constexpr int targetFrameRate = 60;

    [[nodiscard]] std::string SubContainerName() const override { return "Helpers"; }

private:
    void Install(Container& root, Container& module) const override;
};

} // namespace dishwave::inline framework
