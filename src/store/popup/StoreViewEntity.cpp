/*
 * Reads a store item's custom data and works out which bundles a list holds and in what order. The
 * priorities from that data do both: priorityMini admits a bundle, and one of the two priorities
 * ranks it, smaller numbers first.
 */
#include "store/popup/StoreViewEntity.h"

#include "platform/device/JsonReader.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace dishwave::store {

StoreItemCustomData StoreItemCustomData::FromJson(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    // The fields are read as one: a JsonError from any of them is logged and gives up all three.
    try {
        const JsonReader data = JsonReader::Parse(text);
        return {.priorityBase = data["priorityBase"].IfPresent(&JsonReader::Int).value_or(0),
                .priorityMini = data["priorityMini"].IfPresent(&JsonReader::Int).value_or(0),
                .tag = data["tag"].TextOrEmpty()};
    } catch (const JsonError& error) {
        Log::Error("In the custom data of a store item, {}.", error.what());
        return {};
    }
}

bool StoreViewEntity::Has(BundleKind kind) const {
    return std::ranges::find(bundles, kind, &BundleItemViewEntity::kind) != bundles.end();
}

std::vector<const BundleItemViewEntity*> StoreViewEntity::Shown(bool isExpanded) const {
    // A store of nothing but coins has no short list: every bundle is shown, whatever its
    // priorityMini.
    const bool hasOnlyCoins = !Has(BundleKind::Offer) && !Has(BundleKind::ItemBanner);
    std::vector<const BundleItemViewEntity*> shown;
    for (const BundleItemViewEntity& bundle : bundles) {
        if (hasOnlyCoins || bundle.customData.priorityMini >= (isExpanded ? 0 : 1)) {
            shown.push_back(&bundle);
        }
    }
    // Among equals the short list's bundles come first, then offers before banners, then the store's order.
    std::ranges::sort(shown, {}, [&](const BundleItemViewEntity* bundle) {
        // In the short list an item banner ranks by priorityMini and the others by priorityBase,
        // so an offer with base 1 precedes a banner with mini 2. The pointer comes last because
        // this sort is not stable, and all pointers lead into one vector.
        const StoreItemCustomData& data = bundle->customData;
        const bool goesByMini = !isExpanded && bundle->kind == BundleKind::ItemBanner;
        return std::tuple(goesByMini ? data.priorityMini : data.priorityBase, !hasOnlyCoins && data.priorityMini == 0,
                          bundle->kind, bundle);
    });
    return shown;
}

} // namespace dishwave::store
