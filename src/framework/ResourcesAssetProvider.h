#pragma once

#include "framework/interfaces/IAssetProvider.h"
#include "platform/scene/Stage.h"

namespace dishwave::inline framework {

// Provides the templates that ship with the game. They are local files, so a load never has to wait.
class ResourcesAssetProvider final : public IAssetProvider {
public:
    explicit ResourcesAssetProvider(Stage& stage) : stage(stage) {}

    Task<Template> ProvideAsset(std::string assetKey) override;
    Task<bool> IsAssetLoaded(std::string assetKey) override;
    void ReleaseAsset(const Template& loadedAsset) override { stage.UnloadTemplate(loadedAsset); }
    void ReleaseUnusedAssets() override { stage.ReleaseUnusedAssets(); }

private:
    Stage& stage;
};

} // namespace dishwave::inline framework
