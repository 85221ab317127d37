/*
 * Turns what a level asks for into asset names and loads them, the scene through the stage and the
 * templates through the inherited loader. Read-ahead calls use the same names as the loads that
 * follow; otherwise they would fetch something that nobody asks for.
 */
#include "gameplay/board/GameplayLoader.h"

#include "gameplay/board/blockers/BlockerName.h"
#include "navigation/interfaces/NavigationParams.h"

namespace dishwave::gameplay {

namespace {

constexpr auto recipePanel = "RecipePanel/RecipePanelInstance";

// A locked booster shows one common icon, whichever booster it is. Loading and reading ahead both
// ask here, so they agree on the name.
std::string PreLevelIconOf(const catalogue::Booster& booster, bool isUnlocked) {
    return isUnlocked ? catalogue::BoosterTemplate(booster, false) : "Boosters/booster_lockedByLevel";
}

} // namespace

void GameplayLoader::ReadAhead() {
    // The folder is spelled out here, whereas LoadScene passes the bare scene name to the stage.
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
    // The goal's name completes the template's: "abc" loads "hint-abc" from that folder.
    return LoadAssetAsync("Popups/HintPopups/PopupsElements/hint-" + goalName, token);
}

Task<Template> GameplayLoader::LoadCardBlockerView(BlockerType cardBlockerId, CancellationToken token) {
    return LoadAssetAsync("Blockers/" + BlockerName(cardBlockerId), token);
}

Task<Template> GameplayLoader::LoadLevelBlockerView(std::string blockerId, CancellationToken token) {
    // The id is used as it stands, while a card blocker's type goes through BlockerName first.
    return LoadAssetAsync("Blockers/" + blockerId, token);
}

Task<Template> GameplayLoader::LoadBoosterIcon(const catalogue::Booster& booster, bool inventoryVariant,
                                               CancellationToken token) {
    return LoadAssetAsync(catalogue::BoosterTemplate(booster, inventoryVariant), token);
}

Task<Template> GameplayLoader::LoadPreLevelBoosterIcon(const catalogue::Booster& booster, bool isUnlocked,
                                                       CancellationToken token) {
    return LoadAssetAsync(PreLevelIconOf(booster, isUnlocked), token);
}

void GameplayLoader::ReadAheadPreLevelBoosterIcon(const catalogue::Booster& booster, bool isUnlocked) {
    stage.ReadAhead(PreLevelIconOf(booster, isUnlocked));
}

} // namespace dishwave::gameplay
