// Plays the level on the screen as a person would, by touches alone: swipes the cards, opens their covers, steers
// clear of bombs and follows the tutorials.
#pragma once

#include "driver/Driver.h"
#include "simulation/Bot.h"

namespace dishwave::driver {

enum class SwipeDirection { Up, Down };
enum class LevelResult { Won, Lost };

// Drags the top card, a tutorial's if one is open, as soon as it can be dragged.
void Swipe(Driver& driver, SwipeDirection direction);

// Opens the cover on the top card by its own gesture. False when there is none to open.
bool OpenCover(Driver& driver);

// Waits until the level at hand has started, and plays it until it is won or lost.
LevelResult PlayLevel(Driver& driver, simulation::Skill skill = {});

// As PlayLevel, but stops as soon as the condition holds, which is asked between gestures.
void PlayUntil(Driver& driver, const std::function<bool()>& condition, simulation::Skill skill = {});

} // namespace dishwave::driver
