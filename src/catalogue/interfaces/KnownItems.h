// The item ids that the code knows by name, and what an id says about its item. Ids are compared exactly.
#pragma once

#include <array>
#include <string_view>

namespace dishwave::catalogue {

namespace KnownItems {

inline constexpr auto Coin = "CO";
inline constexpr auto Star = "ST";
inline constexpr auto Life = "LI";
inline constexpr auto Hammer = "HA";

inline constexpr auto LifeUnlimited = "currency/life_unlimited";
inline constexpr auto LifeUnlimited1H = "currency/life_unlimited/1_h";

inline constexpr auto BoosterX2Coins = "booster/preLevel/x2_coins";
inline constexpr auto BoosterX2CoinsUnlimited = "booster/preLevel/x2_coins_unlimited";
inline constexpr auto BoosterFailShield = "booster/preLevel/fail_shield";
inline constexpr auto BoosterFailShieldUnlimited = "booster/preLevel/fail_shield_unlimited";
inline constexpr auto BoosterAntiLevel = "booster/preLevel/anti_level";
inline constexpr auto BoosterAntiLevelUnlimited = "booster/preLevel/anti_level_unlimited";
inline constexpr auto BoosterAntiRecipes = "booster/preLevel/anti_recipes";
inline constexpr auto BoosterAntiRecipesUnlimited = "booster/preLevel/anti_recipes_unlimited";
inline constexpr auto BoosterAntiGameCard = "booster/preLevel/anti_game_card";
inline constexpr auto BoosterAntiGameCardUnlimited = "booster/preLevel/anti_game_card_unlimited";

inline constexpr auto BoosterUndo = "booster/inLevel/undo";
inline constexpr auto BoosterUndoUnlimited = "booster/inLevel/undo_unlimited";
inline constexpr auto BoosterWild = "booster/inLevel/wild";
inline constexpr auto BoosterWildUnlimited = "booster/inLevel/wild_unlimited";
inline constexpr auto BoosterMaxLoyalty = "booster/inLevel/maxLoyalty";
inline constexpr auto BoosterMaxLoyaltyUnlimited = "booster/inLevel/maxLoyalty_unlimited";

// Kinds of deck cards; never in the inventory.
inline constexpr auto IngredientCard = "card/ingredient";
inline constexpr auto WildCard = "card/wild";
inline constexpr auto JackpotCard = "card/jackpot";

} // namespace KnownItems

namespace KnownItemsCollections {

inline constexpr auto LifeUnlimited =
    std::to_array<std::string_view>({KnownItems::LifeUnlimited, KnownItems::LifeUnlimited1H});

// The timed items whose expiry the inventory watches.
inline constexpr auto UnlimitedItems = std::to_array<std::string_view>({
    KnownItems::LifeUnlimited,
    KnownItems::LifeUnlimited1H,
    KnownItems::BoosterX2CoinsUnlimited,
    KnownItems::BoosterFailShieldUnlimited,
    KnownItems::BoosterAntiLevelUnlimited,
    KnownItems::BoosterAntiRecipesUnlimited,
    KnownItems::BoosterAntiGameCardUnlimited,
    KnownItems::BoosterUndoUnlimited,
    KnownItems::BoosterWildUnlimited,
    KnownItems::BoosterMaxLoyaltyUnlimited,
});

} // namespace KnownItemsCollections

inline constexpr auto UnlimitedMarker = "unlimited";
inline constexpr auto OneHourMarker = "1_h";
inline constexpr auto WorldIdPrefix = "world/";
inline constexpr auto DefaultWorldsSequenceId = "worldsSequences/default";

// Two capital letters: a balance of the backend's, not an item in its inventory.
constexpr bool IsVirtualCurrency(std::string_view itemId) {
    const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    return itemId.size() == 2 && isCapital(itemId[0]) && isCapital(itemId[1]);
}

// Owned until an expiry time instead of being counted.
constexpr bool IsTimedItem(std::string_view itemId) {
    return itemId.find(UnlimitedMarker) != std::string_view::npos;
}

// A timed item whose amounts count hours instead of minutes.
constexpr bool IsOneHourItem(std::string_view itemId) {
    return itemId.find(OneHourMarker) != std::string_view::npos;
}

} // namespace dishwave::catalogue
