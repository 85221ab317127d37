#pragma once

namespace dishwave::debug {

// Sets up the testers' panel, at most once in a run.
class IDebugPanelProvider {
public:
    virtual ~IDebugPanelProvider() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void InitDebugPanel() = 0;
};

} // namespace dishwave::debug
