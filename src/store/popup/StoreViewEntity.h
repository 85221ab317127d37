// The store's bundles as its popup shows them, and the order in which it does.
#pragma once

#include "catalogue/interfaces/SeveralItem.h"
#include "platform/scene/Sprite.h"

#include <vector>

namespace dishwave::store {

struct StoreItemCustomData {
    // What is missing or unreadable counts as 0, or as no tag.
    static StoreItemCustomData FromJson(const std::string& text);

    int priorityBase = 0;
    // Above 0 the bundle is in the short list, at 0 only in the long one, and below 0 in neither.
    int priorityMini = 0;
    std::string tag;
};

struct PicturedItem {
    catalogue::SeveralItem item;
    Sprite sprite;
};

enum class BundleKind { Offer, ItemBanner, CoinBanner };

struct BundleItemViewEntity {
    BundleKind kind{};
    std::string itemId;
    StoreItemCustomData customData;
    // Empty when the bundle cannot be bought.
    std::string cost;
    int coinReward = 0;
    Sprite coinTexture;
    std::vector<PicturedItem> items;
    std::string displayName;
    bool isPopular = false;
    bool isBestValue = false;
};

struct StoreViewEntity {
    [[nodiscard]] bool Has(BundleKind kind) const;
    // The short list, or the long one, from top to bottom.
    [[nodiscard]] std::vector<const BundleItemViewEntity*> Shown(bool isExpanded) const;

    // In the store's order.
    std::vector<BundleItemViewEntity> bundles;
};

} // namespace dishwave::store
