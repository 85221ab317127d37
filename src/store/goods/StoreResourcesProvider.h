// What the backend has for sale, with its pictures. It is fetched once in a run, as soon as the player is logged in,
// and asked for again until it comes.
#pragma once

#include "catalogue/interfaces/SeveralItem.h"
#include "platform/backend/BackendClient.h"
#include "player/interfaces/IUserProfile.h"
#include "store/goods/ImageCache.h"

namespace dishwave::store {

// Each currency of a bundle, and each of its items with how often it occurs; both in the backend's order.
std::vector<catalogue::SeveralItem> CurrenciesOf(const CatalogItemBundle& bundle);
std::vector<catalogue::SeveralItem> ItemsOf(const CatalogItemBundle& bundle);
// Its currencies, then its items: all that the backend grants for it.
std::vector<catalogue::SeveralItem> GoodsOf(const CatalogItemBundle& bundle);

class StoreResourcesProvider : public FlowOwner {
public:
    static constexpr auto defaultStore = "store/general";

    StoreResourcesProvider(BackendClient& backend, ImageCache& images, const player::IUserProfile& userProfile,
                           const Clock& clock);

    [[nodiscard]] bool IsAllItemsFetched() const { return isAllItemsFetched; }
    [[nodiscard]] const std::vector<StoreItem>& StoreItems() const { return storeItems; }
    [[nodiscard]] const std::vector<CatalogItem>& CatalogItems() const { return catalogItems; }

    // The catalogue item of that id that has a bundle, or null.
    [[nodiscard]] const CatalogItem* FindBundle(const std::string& itemId) const;
    // An empty picture for an address that was not loaded.
    [[nodiscard]] Sprite GetBundleTexture(const std::string& url) const;

private:
    Task<> Initialize();
    Task<bool> TryFetchLists();
    Task<> LoadTextures();

    BackendClient& backend;
    ImageCache& images;
    const player::IUserProfile& userProfile;
    const Clock& clock;

    std::vector<StoreItem> storeItems;
    std::vector<CatalogItem> catalogItems;
    std::map<std::string, Sprite> bundleTextures;
    bool isAllItemsFetched = false;
};

} // namespace dishwave::store
