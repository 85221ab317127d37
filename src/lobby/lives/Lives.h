// The player's lives as the lobby shows them: how many there are, and a timer that runs to the next one.
#pragma once

#include "framework/interfaces/Countdown.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUnbiasedTime.h"

namespace dishwave::lobby {

struct LivesState {
    int lives = 0;
    // How many it takes to be full; never negative.
    int missingLives = 0;
    // Empty when there is nothing to count down to.
    std::optional<UtcTime> nextLifeRechargeTime;
};

Task<LivesState> ReadLives(player::IInventory& inventory, const player::IUnbiasedTime& unbiasedTime);
// When the unlimited lives end; empty when there are none to count down.
Task<std::optional<UtcTime>> ReadUnlimitedLivesEnd(player::IInventory& inventory,
                                                   const player::IUnbiasedTime& unbiasedTime);

// A label that counts down to a moment, or else says that the lives are full. The moment is the backend's, and so is
// the clock that it counts on: a device set an hour ahead would otherwise show a life half an hour away as come.
class LivesTimer {
public:
    LivesTimer(Label label, const player::IUnbiasedTime& unbiasedTime, TimeFormat format)
        : label(std::move(label)), unbiasedTime(unbiasedTime), format(format) {}

    void Show(std::optional<UtcTime> timerEnd);

private:
    Label label;
    const player::IUnbiasedTime& unbiasedTime;
    TimeFormat format;
    CancellationSource countdown;
};

} // namespace dishwave::lobby
