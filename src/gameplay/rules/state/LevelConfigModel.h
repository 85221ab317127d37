// The level about to be played, or in play, and the boosters that the player chose for it.
#pragma once

#include "catalogue/interfaces/Level.h"
#include "framework/interfaces/ReactiveProperty.h"
#include "gameplay/rules/boosters/BoosterDataEntities.h"

namespace dishwave::gameplay {

class LevelConfigModel {
public:
    // The level is the catalogue's, and outlives the attempt.
    void ResetForConfig(const catalogue::Level& level, PreLevelBoosters boosters) {
        dto.Dispose();
        selectedPreLevelBoosters.Dispose();
        dto.Set(&level);
        selectedPreLevelBoosters.Set(std::move(boosters));
    }

    [[nodiscard]] const catalogue::Level& GetLevel() const { return *dto.Value(); }
    [[nodiscard]] bool IsHard() const { return dto.Value() != nullptr && dto.Value()->isHard; }

    ReactiveProperty<const catalogue::Level*> dto;
    ReactiveProperty<PreLevelBoosters> selectedPreLevelBoosters;
};

} // namespace dishwave::gameplay
