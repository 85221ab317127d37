/*
 * Loads the store list, the catalogue and the pictures in one flow that the constructor starts,
 * and answers lookups from what it holds. The flow waits for the user profile, repeats the two
 * list requests until both succeed, then loads the pictures and sets the flag last. The free
 * functions turn a bundle's raw contents into counted items.
 */
#include "store/goods/StoreResourcesProvider.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"

#include <algorithm>

namespace dishwave::store {
namespace {

using catalogue::SeveralItem;

constexpr auto catalogVersion = "Items";
constexpr Seconds retryPause = 5s;

} // namespace

std::vector<SeveralItem> CurrenciesOf(const CatalogItemBundle& bundle) {
    std::vector<SeveralItem> currencies;
    for (const auto& [code, amount] : bundle.bundledVirtualCurrencies) {
        // Amounts arrive unsigned and may exceed an int, so they are capped before the cast:
        // 3,000,000,000 becomes 2,147,483,647 rather than a negative number, which StoreItemView
        // would show as endless.
        currencies.push_back(
            {code, static_cast<int>(std::min<std::uint32_t>(amount, std::numeric_limits<int>::max()))});
    }
    return currencies;
}

std::vector<SeveralItem> ItemsOf(const CatalogItemBundle& bundle) {
    std::vector<SeveralItem> items;
    for (const std::string& id : bundle.bundledItems) {
        const auto known = std::ranges::find(items, id, &SeveralItem::itemId);
        // A new id starts at 0 and is raised at once, so the ids a, b, a give a with 2 and b with
        // 1, in the order of first occurrence.
        ++(known != items.end() ? *known : items.emplace_back(id, 0)).amount;
    }
    return items;
}

std::vector<SeveralItem> GoodsOf(const CatalogItemBundle& bundle) {
    std::vector<SeveralItem> goods = CurrenciesOf(bundle);
    std::ranges::copy(ItemsOf(bundle), std::back_inserter(goods));
    return goods;
}

StoreResourcesProvider::StoreResourcesProvider(BackendClient& backend, ImageCache& images,
                                               const player::IUserProfile& userProfile, const Clock& clock)
    : backend(backend), images(images), userProfile(userProfile), clock(clock) {
    TaskHelpers::Run(Initialize());
}

const CatalogItem* StoreResourcesProvider::FindBundle(const std::string& itemId) const {
    // The pointer leads into catalogItems, so it holds until TryFetchLists assigns that list
    // again, which stops after the first success.
    const auto found = std::ranges::find_if(
        catalogItems, [&](const CatalogItem& item) { return item.bundle && item.itemId == itemId; });
    return found != catalogItems.end() ? &*found : nullptr;
}

Sprite StoreResourcesProvider::GetBundleTexture(const std::string& url) const {
    const auto found = bundleTextures.find(url);
    return found != bundleTextures.end() ? found->second : Sprite();
}

Task<> StoreResourcesProvider::Initialize() {
    co_await WaitUntil([this] { return userProfile.Inited(); });
    while (!co_await TryFetchLists()) {
        co_await Delay(retryPause);
    }
    co_await LoadTextures();
    // Set after the pictures, so whoever sees the flag finds both lists and the textures in place.
    // The lists themselves are filled earlier.
    isAllItemsFetched = true;
    Log::Info("Fetched catalog items count: {}", catalogItems.size());
    Log::Info("Fetched store items count: {}", storeItems.size());
}

Task<bool> StoreResourcesProvider::TryFetchLists() {
    try {
        // If the second request fails, the new store items stay beside the previous catalogue
        // until the retry, which asks for both again.
        storeItems = *co_await backend.GetStoreItems(catalogVersion, defaultStore);
        catalogItems = *co_await backend.GetCatalogItems(catalogVersion);
        co_return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("The store could not be fetched: {}", error.what());
        co_return false;
    }
}

Task<> StoreResourcesProvider::LoadTextures() {
    const Seconds start = clock.RealTime();
    // Keyed by address, so two items that share a picture share one load.
    std::map<std::string, Task<std::optional<Sprite>>> loads;
    for (const CatalogItem& item : catalogItems) {
        if (!item.itemImageUrl.empty() && !loads.contains(item.itemImageUrl)) {
            loads.emplace(item.itemImageUrl, images.LoadTextureFromUrl(item.itemImageUrl));
        }
    }
    for (const auto& [url, load] : loads) {
        // A picture that could not be had is stored as an empty sprite, so one failure does not
        // hold up the rest of the store.
        bundleTextures[url] = (co_await load).value_or(Sprite());
    }
    Log::Info("Textures loading time: {:.3f}", (clock.RealTime() - start).count());
}

} // namespace dishwave::store
