#pragma once

#include "framework/interfaces/IAssetProvider.h"

namespace dishwave::inline framework {

// The base of a module's loader, which remembers the templates that it has loaded.
class AssetLoaderBase {
public:
    explicit AssetLoaderBase(IAssetProvider& assetProvider) : assetProvider(assetProvider) {}

    // A load whose token is cancelled ends without a result and leaves nothing behind.
    Task<Template> LoadAssetAsync(std::string assetKey, EndsWith token = {});
    void ReleaseAllLoadedAssets();

protected:
    IAssetProvider& assetProvider;

private:
    std::vector<Template> loadedAssets;
};

} // namespace dishwave::inline framework
