#pragma once

#include "framework/interfaces/AssetLoaderBase.h"
#include "navigation/interfaces/IPopupsViewsSpawner.h"
#include "platform/scene/Stage.h"

namespace dishwave::navigation {

// Keeps one canvas for each popup layer, made with the first popup, above every scene.
class PopupsViewsSpawner final : public IPopupsViewsSpawner, AssetLoaderBase {
public:
    PopupsViewsSpawner(IAssetProvider& assetProvider, Stage& stage) : AssetLoaderBase(assetProvider), stage(stage) {}

private:
    Task<Transform> Spawn(std::string popupPrefabPath, PopupLayer popupLayer) override;
    void SpawnRoot();

    Stage& stage;
    std::map<PopupLayer, Transform> popupsRoot;
};

} // namespace dishwave::navigation
