/*
 * Loads templates directly from the stage, turning a SceneError into a log line and an empty
 * template, so callers must check what they receive.
 */
#include "framework/ResourcesAssetProvider.h"

#include "platform/log/Log.h"

namespace dishwave::inline framework {

Task<Template> ResourcesAssetProvider::ProvideAsset(std::string assetKey) {
    try {
        co_return stage.LoadTemplate(assetKey);
    } catch (const SceneError& error) {
        Log::Error("Can't found asset {} \n {}", assetKey, error.what());
        co_return Template();
    }
}

Task<bool> ResourcesAssetProvider::IsAssetLoaded(std::string /*assetKey*/) {
    co_return true;
}

} // namespace dishwave::inline framework
