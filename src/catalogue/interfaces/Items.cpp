/*
 * Extends the item list with entries for the boosters, and filters boosters, checks their ids and
 * derives their template paths.
 */
#include "catalogue/interfaces/Items.h"

#include "catalogue/interfaces/KnownItems.h"

namespace dishwave::catalogue {
namespace {

// Two items and three boosters make eleven entries. The own items stay in front, so GetItemById,
// which returns the first match, prefers them if an id occurs twice.
std::vector<Item> WithBoosters(std::vector<Item> items, const BoostersCollection& boosters) {
    for (const Booster& booster : boosters.AllItems()) {
        for (const std::string& id : {booster.id, booster.unlimitedId, booster.unlimited1HId}) {
            items.push_back({.id = id, .name = {}, .sprite = booster.sprite, .itemType = ItemType::Booster});
        }
    }
    return items;
}

} // namespace

TemplatePath BoosterTemplate(const Booster& booster, bool countOnly) {
    const std::string folder = countOnly ? "Boosters/BoosterInventory/" : "Boosters/";
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole id is kept.
    return folder + "booster_" + booster.id.substr(booster.id.rfind('/') + 1);
}

// The pointers lead into this collection and hold only while it lives.
std::vector<const Booster*> BoostersCollection::GetAllBoosters(bool isPreLevel) const {
    std::vector<const Booster*> boosters;
    for (const Booster& booster : AllItems()) {
        if (booster.isPreLevel == isPreLevel) {
            boosters.push_back(&booster);
        }
    }
    return boosters;
}

// Problems are returned, not thrown. One gap can give several messages: an empty unlimited1HId
// fails all three tests, an empty unlimitedId the first two.
std::vector<std::string> BoostersCollection::CheckForErrors() const {
    std::vector<std::string> errors;
    for (const Booster& booster : AllItems()) {
        if (booster.unlimitedId.empty() || booster.unlimited1HId.empty()) {
            errors.push_back("Booster " + booster.id + " dont filled with unlimited versions");
        }
        if (!IsTimedItem(booster.unlimitedId) || !IsTimedItem(booster.unlimited1HId)) {
            errors.push_back("Booster " + booster.id + " dont contains unlimited marker");
        }
        if (!IsOneHourItem(booster.unlimited1HId)) {
            errors.push_back("Booster " + booster.id + " dont contains OneHour marker");
        }
    }
    return errors;
}

ItemsCollection::ItemsCollection(std::vector<Item> items, const BoostersCollection& boostersCollection)
    : ClientCollection(WithBoosters(std::move(items), boostersCollection)) {}

} // namespace dishwave::catalogue
