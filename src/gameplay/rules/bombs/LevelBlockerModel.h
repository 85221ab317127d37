// The waves of bombs that cross the board in some levels. A bomb that is touched keeps the cards still for a while.
#pragma once

#include "catalogue/interfaces/Level.h"
#include "framework/interfaces/ReactiveProperty.h"
#include "platform/tasks/Random.h"

namespace dishwave::gameplay {

// One wave. Its times are in seconds.
struct BombLevelBlockerData {
    int bombCounts = 0;
    float bombSize = 0;
    float disableTimeAfterExplosion = 0;
    float activeTime = 0;
};

struct LevelBlockerViewEntity {
    BombLevelBlockerData data;
    bool isAntiBlockerEnabled = false;
};

class LevelBlockerModel {
public:
    explicit LevelBlockerModel(Random& random) : random(random) {}

    void ResetAndFillFromConfig(const catalogue::Level& config);
    // Draws the next wave, in a level that has bombs.
    void UpdateLevelBlockerData();

    [[nodiscard]] bool HasBombs() const { return configDto != nullptr && configDto->isActive; }

    // Every wave is a new object, so that two alike are both announced.
    ReactiveProperty<std::shared_ptr<const BombLevelBlockerData>> bombLevelBlocker;
    // False while an explosion blocks the cards.
    ReactiveProperty<bool> dragEnable;
    const catalogue::BombBlockerConfigDto* configDto = nullptr;

private:
    Random& random;
};

} // namespace dishwave::gameplay
