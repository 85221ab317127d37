#include "gameplay/board/GameplayLoader.h"

#include "gameplay/board/blockers/BlockerName.h"
#include "navigation/interfaces/NavigationParams.h"

namespace dishwave::gameplay {

namespace {

constexpr auto recipePanel = "RecipePanel/RecipePanelInstance";

std::string IconOf(const catalogue::Booster& booster, bool inventoryVariant) {
    const std::string folder = inventoryVariant ? "BoosterInventory/" : "";
    return folder + "booster_" + booster.id.substr(booster.id.rfind('/') + 1);
}

} // namespace

void GameplayLoader::ReadAhead() {
    stage.ReadAhead(std::string("Scenes/") + navigation::NavigationParams::GameplayScene);
    stage.ReadAhead(recipePanel);
}

Task<> GameplayLoader::LoadScene() {
    return stage.LoadScene(navigation::NavigationParams::GameplayScene);
}

Task<Template> GameplayLoader::LoadRecipePanel(CancellationToken token) {
    return LoadAssetAsync(recipePanel, token);
}

Task<Template> GameplayLoader::LoadGoalHintView(std::string goalName, CancellationToken token) {
    return LoadAssetAsync("Popups/HintPopups/PopupsElements/hint-" + goalName, token);
}

Task<Template> GameplayLoader::LoadCardBlockerView(BlockerType cardBlockerId, CancellationToken token) {
    return LoadAssetAsync("Blockers/" + BlockerName(cardBlockerId), token);
}

Task<Template> GameplayLoader::LoadLevelBlockerView(std::string blockerId, CancellationToken token) {
    return LoadAssetAsync("Blockers/" + blockerId, token);
}

Task<Template> GameplayLoader::LoadBoosterIcon(const catalogue::Booster& booster, bool inventoryVariant,
                                               CancellationToken token) {
    return LoadBoosterIcon(IconOf(booster, inventoryVariant), token);
}

Task<Template> GameplayLoader::LoadBoosterIcon(std::string iconId, CancellationToken token) {
    return LoadAssetAsync("Boosters/" + iconId, token);
}

void GameplayLoader::ReadAheadBoosterIcon(const catalogue::Booster& booster, bool isUnlocked) {
    stage.ReadAhead("Boosters/" + (isUnlocked ? IconOf(booster, false) : std::string(lockedBoosterIcon)));
}

} // namespace dishwave::gameplay
