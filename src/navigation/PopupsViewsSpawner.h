#pragma once

#include "framework/interfaces/AssetLoaderBase.h"
#include "navigation/interfaces/IPopupsViewsSpawner.h"
#include "platform/scene/Stage.h"

namespace dishwave::navigation {

// Keeps one canvas for each popup layer, made with the first popup, above every scene. Over each lies a shield, shown
// while a popup of that layer is being made.
class PopupsViewsSpawner final : public IPopupsViewsSpawner, AssetLoaderBase {
public:
    PopupsViewsSpawner(IAssetProvider& assetProvider, Stage& stage) : AssetLoaderBase(assetProvider), stage(stage) {}

private:
    struct Layer {
        Transform canvas;
        Transform shield;
        int making = 0;
    };

    Transform SpawnAtOnce(const std::string& popupPrefabPath, PopupLayer popupLayer) override;
    Task<Transform> Spawn(std::string popupPrefabPath, PopupLayer popupLayer, EndsWith whileWanted,
                          Launched launched) override;
    Task<> ShowNextFrame(Transform view, Layer& layer, EndsWith withView);
    Layer& LayerOf(PopupLayer popupLayer);

    Stage& stage;
    std::map<PopupLayer, Layer> popupsRoot;
};

} // namespace dishwave::navigation
