/*
 * Holds the bomb settings of the current level and draws a wave from them on request, publishing
 * it through a reactive property.
 */
#include "gameplay/rules/bombs/LevelBlockerModel.h"

namespace dishwave::gameplay {

using namespace catalogue;

void LevelBlockerModel::ResetAndFillFromConfig(const Level& config) {
    bombLevelBlocker.Dispose();
    dragEnable.Dispose();
    dragEnable.Set(true);
    // A pointer into the level's config, not a copy, so the config must outlive its use here.
    configDto = &config.blockerConfig.bombBlockerConfig;
}

void LevelBlockerModel::UpdateLevelBlockerData() {
    if (!HasBombs()) {
        return;
    }
    // When nothing is drawn, a wave of zero bombs is still published.
    const BombCount* drawn = random.PickWeighted(configDto->bombCounts, &BombCount::weight);
    bombLevelBlocker.Set(std::make_shared<const BombLevelBlockerData>(BombLevelBlockerData{
        .bombCounts = drawn != nullptr ? drawn->count : 0,
        .bombSize = configDto->bombSize,
        .disableTimeAfterExplosion = configDto->disableTimeAfterExplosion,
        .activeTime = configDto->activeTime,
    }));
}

} // namespace dishwave::gameplay
