// Drops blockers on the orders that come during play: a cloud, which goes off after a countdown, or a line that is
// hidden for a while. An order counts as blocked until it leaves the board, however long ago the effect ended.
#pragma once

#include "catalogue/interfaces/Level.h"
#include "gameplay/rules/recipes/RecipeConfigDataEntity.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "platform/tasks/Random.h"
#include "platform/tasks/Task.h"

namespace dishwave::gameplay {

class RecipeBlockers : public FlowOwner {
public:
    RecipeBlockers(GameStateModel& gameState, Random& random) : gameState(gameState), random(random) {}

    void InitFromConfig(const catalogue::RecipeBlockersConfigDto& levelConfig, bool hasAntiBlocker);
    // Whatever the order gets, it has when this returns.
    void ActivateBlockers(const RecipePtr& recipe);
    void Forget(const std::string& instanceId);
    void Dispose();

    Event<std::string> OnCloudBlockerActivated;

private:
    using Blocker = catalogue::RecipeBlockerConfigDto;

    struct Placed {
        Blocker blocker;
        std::string instanceId;
    };

    [[nodiscard]] std::vector<Blocker> Candidates() const;
    Task<> ActivateCloud(Blocker blocker, RecipePtr recipe);
    Task<> HideLine(Blocker blocker, RecipePtr recipe);

    GameStateModel& gameState;
    Random& random;

    catalogue::RecipeBlockersConfigDto config;
    bool isAntiBlockerEnabled = false;
    std::vector<Placed> recipesWithBlockers;
};

} // namespace dishwave::gameplay
