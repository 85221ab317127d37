/*
 * Checks which bundles `StoreViewEntity::Shown` returns, and in what order, by joining their
 * one-letter ids into a string.
 */
#include "store/popup/StoreViewEntity.h"

#include <gtest/gtest.h>

namespace dishwave::store {
namespace {

using enum BundleKind;

std::string Order(const StoreViewEntity& store, bool isExpanded) {
    std::string order;
    for (const BundleItemViewEntity* bundle : store.Shown(isExpanded)) {
        order += bundle->itemId;
    }
    return order;
}

TEST(Bundles, AreChosenAndOrderedByTheirPriorities) {
    // `b`, whose second number is 0, is expected only in the expanded store, and `x`, with 0 and
    // -1, in neither.
    const StoreViewEntity store{{{CoinBanner, "c", {1, 1}},
                                 {Offer, "o", {3, 1}},
                                 {ItemBanner, "a", {1, 2}},
                                 {ItemBanner, "b", {2, 0}},
                                 {Offer, "x", {0, -1}}}};
    EXPECT_EQ(Order(store, false), "cao");
    EXPECT_EQ(Order(store, true), "acbo");

    // Neither coin bundle has a second number above 0, yet the collapsed store must show both.
    const StoreViewEntity onlyCoins{{{CoinBanner, "b", {2, 0}}, {CoinBanner, "a", {1, -1}}}};
    EXPECT_EQ(Order(onlyCoins, false), "ab");
}

} // namespace
} // namespace dishwave::store
