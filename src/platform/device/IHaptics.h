// The taps and buzzes that a device with a vibration motor adds to the game.
#pragma once

#include <vector>

namespace dishwave::inline platform {

class IHaptics {
public:
    virtual ~IHaptics() = default;

    [[nodiscard]] virtual bool IsSupported() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;

    virtual void LightImpact() = 0;
    virtual void Success() = 0;
    virtual void Failure(const std::vector<int>& amplitudes) = 0;
};

// A desktop has no motor.
class NoHaptics final : public IHaptics {
public:
    [[nodiscard]] bool IsSupported() const override { return false; }
    void SetEnabled(bool /*isEnabled*/) override {}

    void LightImpact() override {}
    void Success() override {}
    void Failure(const std::vector<int>& /*amplitudes*/) override {}
};

} // namespace dishwave::inline platform
