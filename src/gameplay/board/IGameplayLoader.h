// Knows where the scene of a level, and every template that is made during one, are kept.
#pragma once

#include "catalogue/interfaces/Items.h"
#include "catalogue/interfaces/Level.h"
#include "platform/scene/Template.h"
#include "platform/tasks/Task.h"

namespace dishwave::gameplay {

class IGameplayLoader {
public:
    virtual ~IGameplayLoader() = default;

    // Starts reading the scene, and the templates that its first frames make at once, while the curtain falls.
    virtual void ReadAhead() = 0;
    // In place of the current scene.
    virtual Task<> LoadScene() = 0;
    virtual Task<Template> LoadRecipePanel(CancellationToken token = {}) = 0;
    virtual Task<Template> LoadGoalHintView(std::string goalName, CancellationToken token = {}) = 0;
    virtual Task<Template> LoadCardBlockerView(catalogue::CardBlockerConfigDto::BlockerType cardBlockerId,
                                               CancellationToken token = {}) = 0;
    virtual Task<Template> LoadLevelBlockerView(std::string blockerId, CancellationToken token = {}) = 0;
    virtual Task<Template> LoadBoosterIcon(const catalogue::Booster& booster, bool inventoryVariant,
                                           CancellationToken token = {}) = 0;
    // The icon that a booster shows on the level start, or the lock of one not unlocked yet; and the same read ahead,
    // off the frame thread, for a popup that will show it.
    virtual Task<Template> LoadPreLevelBoosterIcon(const catalogue::Booster& booster, bool isUnlocked,
                                                   CancellationToken token = {}) = 0;
    virtual void ReadAheadPreLevelBoosterIcon(const catalogue::Booster& booster, bool isUnlocked) = 0;
    // Lets go of what is no longer in use. The loader stays usable.
    virtual void Dispose() = 0;
};

} // namespace dishwave::gameplay
