// What a player can own: currencies, timed items and boosters.
#pragma once

#include "catalogue/interfaces/ClientCollection.h"

namespace dishwave::catalogue {

struct AmountForPrice {
    int price = 500;
    int amount = 1;
};

struct Booster {
    // The id of the counted booster; the next two are its timed variants.
    std::string id;
    std::string unlimitedId;
    std::string unlimited1HId;
    bool isPreLevel = false;
    int unlockLevel = 0;
    // Orders the anti-blockers in the level start popup.
    int priority = 0;
    ImagePath sprite;
    // In coins. The purchase popup sells the first two as packs; within a level they are a ladder of prices.
    std::vector<AmountForPrice> prices;
};

// The template of a pre-level booster's button, on the level start and in the purchase popup, or of the one that
// shows only its count. Both are named after the end of its id: "Boosters/booster_x2_coins" and
// "Boosters/BoosterInventory/booster_x2_coins".
[[nodiscard]] TemplatePath BoosterTemplate(const Booster& booster, bool countOnly);

class BoostersCollection : public ClientCollection<Booster> {
public:
    using ClientCollection::ClientCollection;

    [[nodiscard]] std::vector<const Booster*> GetAllBoosters(bool isPreLevel) const;
    [[nodiscard]] std::vector<std::string> CheckForErrors() const;
};

enum class ItemType { Item, Currency, Booster };

struct Item {
    std::string id;
    // A label for designers; the game never shows it.
    std::string name;
    ImagePath sprite;
    ItemType itemType{};
};

// Knows the icon of every item: its own ones first, then each booster under all three of its ids.
class ItemsCollection : public ClientCollection<Item> {
public:
    ItemsCollection() = default;
    explicit ItemsCollection(std::vector<Item> items, const BoostersCollection& boostersCollection = {});
};

} // namespace dishwave::catalogue
