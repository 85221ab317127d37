/*
 * Loads templates through the provider and remembers each distinct one, so that loading it twice
 * still releases it once.
 */
#include "framework/interfaces/AssetLoaderBase.h"

#include <algorithm>

namespace dishwave::inline framework {

Task<Template> AssetLoaderBase::LoadAssetAsync(std::string assetKey, EndsWith /*token*/) {
    Template asset = co_await assetProvider.ProvideAsset(std::move(assetKey));
    if (std::ranges::find(loadedAssets, asset) == loadedAssets.end()) {
        loadedAssets.push_back(asset);
    }
    co_return asset;
}

void AssetLoaderBase::ReleaseAllLoadedAssets() {
    // The list is emptied before the first release, so a second call releases nothing twice.
    for (const Template& asset : std::exchange(loadedAssets, {})) {
        assetProvider.ReleaseAsset(asset);
    }
}

} // namespace dishwave::inline framework
