// The record of a level, move by move, which goes into the game's log when the level is decided.
#pragma once

#include "gameplay/rules/deck/IngredientCardDataEntity.h"

namespace dishwave::gameplay {

class GameSessionLog {
public:
    void Restart();

    void AddLevelStart();
    void AddPause(bool isPaused);
    void AddSwipe(const IngredientUsingResult& result);
    void AddSwipe(const IngredientDeclineResult& result);

    [[nodiscard]] const std::string& Text() const { return text; }

private:
    std::string text;
    int nextMove = 1;
};

} // namespace dishwave::gameplay
