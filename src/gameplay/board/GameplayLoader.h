/*
 * Declares the loader that serves a level's board, its hints, blockers and booster icons; it waits
 * for nothing itself but hands the caller the task, and passes on the token where there is one.
 */
#pragma once

#include "framework/interfaces/AssetLoaderBase.h"
#include "gameplay/board/IGameplayLoader.h"
#include "platform/scene/Stage.h"

namespace dishwave::gameplay {

// Finds a level's templates among the game's assets.
class GameplayLoader final : public IGameplayLoader, AssetLoaderBase {
public:
    GameplayLoader(IAssetProvider& assetProvider, Stage& stage) : AssetLoaderBase(assetProvider), stage(stage) {}

    void ReadAhead() override;
    Task<> LoadScene() override;
    Task<Template> LoadRecipePanel(CancellationToken token) override;
    Task<Template> LoadGoalHintView(std::string goalName, CancellationToken token) override;
    Task<Template> LoadCardBlockerView(catalogue::CardBlockerConfigDto::BlockerType cardBlockerId,
                                       CancellationToken token) override;
    Task<Template> LoadLevelBlockerView(std::string blockerId, CancellationToken token) override;
    Task<Template> LoadBoosterIcon(const catalogue::Booster& booster, bool inventoryVariant,
                                   CancellationToken token) override;
    Task<Template> LoadPreLevelBoosterIcon(const catalogue::Booster& booster, bool isUnlocked,
                                           CancellationToken token) override;
    void ReadAheadPreLevelBoosterIcon(const catalogue::Booster& booster, bool isUnlocked) override;
    // Gives the provider no list of templates; what counts as unused is up to the provider.
    // GameplayPresenter calls this after it has disposed of the board.
    void Dispose() override { assetProvider.ReleaseUnusedAssets(); }

private:
    // Needed for the scene and for reading ahead, which do not go through the asset provider. It
    // is not owned and must outlive the loader.
    Stage& stage;
};

} // namespace dishwave::gameplay
