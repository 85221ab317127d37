#pragma once

#include "platform/scene/Template.h"
#include "platform/tasks/Task.h"

namespace dishwave::inline framework {

// Finds templates by their resource paths ("Popups/ErrorOopsPopup").
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    // An empty template, and a line in the log, when there is none at that path.
    virtual Task<Template> ProvideAsset(std::string assetKey) = 0;
    virtual Task<bool> IsAssetLoaded(std::string assetKey) = 0;
    virtual void ReleaseAsset(const Template& loadedAsset) = 0;
    virtual void ReleaseUnusedAssets() = 0;
};

} // namespace dishwave::inline framework
