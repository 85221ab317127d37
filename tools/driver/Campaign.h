// Plays the game as a patient player would, by touches alone and from wherever it stands: accepts the terms, answers
// popups, retries lost levels, waits for lives, spends hammers and moves on to the next world.
#pragma once

#include "driver/Driver.h"

namespace dishwave::driver {

// Returns when that many levels are completed and the lobby is at rest. Throws when the game stops getting anywhere.
// Given a sight, which is a route's path or an object's name, it returns as soon as that is on the screen instead, and
// throws when the levels are completed without it.
void PlayCampaign(Driver& driver, int levels, const std::string& sight = {});

} // namespace dishwave::driver
