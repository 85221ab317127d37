// Whether the player has accepted the current terms. Nobody logs in before that. The consent gate provides it.
#pragma once

namespace dishwave::player {

class IGDPRProvider {
public:
    virtual ~IGDPRProvider() = default;

    [[nodiscard]] virtual bool IsPolicyAcceptedAndVersionValid() const = 0;
};

} // namespace dishwave::player
