/*
 * Has the asset provider release what is unused, and then reports success within the same call;
 * there is nothing to undo, and it is available at any time.
 */
#pragma once

#include "framework/interfaces/Commands.h"
#include "framework/interfaces/IAssetProvider.h"

namespace dishwave::inline framework {

// Tidies up after the other commands of a list.
class UnloadUnusedResourcesCommand final : public ICommand {
public:
    explicit UnloadUnusedResourcesCommand(IAssetProvider& assetProvider) : assetProvider(assetProvider) {}

    void Execute() override {
        assetProvider.ReleaseUnusedAssets();
        // The callback is optional, and calling an empty std::function would throw.
        if (onSuccess) {
            onSuccess();
        }
    }
    void Undo() override {}
    [[nodiscard]] bool IsAvailable() const override { return true; }
    [[nodiscard]] int Priority() const override { return lastOfAll; }

private:
    static constexpr int lastOfAll = 10000;

    // Not owned, so the provider must outlive the command.
    IAssetProvider& assetProvider;
};

} // namespace dishwave::inline framework
