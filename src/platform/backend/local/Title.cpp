/*
 * Builds the Title that the local backend works from out of the shipped backend/title.json. Load
 * reads the currencies before the bundles, because AddBundle looks up each id of a bundle's
 * contents among them to tell money from items. Each bundle ends up as two entries, one for the
 * catalog and one for the store, with the same id and price.
 */
#include "platform/backend/local/Title.h"

#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/JsonReader.h"

namespace dishwave::inline platform {
namespace {

int AtLeast(int least, const JsonReader& number) {
    return static_cast<int>(number.Between(least, std::numeric_limits<int>::max()));
}

Title::Recharge ReadRecharge(const JsonReader& recharge) {
    return {.max = AtLeast(1, recharge["max"]), .interval = std::chrono::seconds(AtLeast(1, recharge["seconds"]))};
}

void AddBundle(Title& title, const JsonReader& bundle) {
    CatalogItemBundle contents;
    for (const auto& [id, amount] : bundle["contents"].Required().Members()) {
        if (title.currencies.contains(id)) {
            contents.bundledVirtualCurrencies.emplace_back(id, AtLeast(1, amount));
        } else {
            // An id that is no known currency is taken for an item and repeated once per unit: an
            // amount of 3 adds it three times.
            contents.bundledItems.insert(contents.bundledItems.end(), AtLeast(1, amount), id);
        }
    }
    const std::string id = bundle["id"].NonEmptyText();
    const CurrencyAmounts price = {{"RM", AtLeast(0, bundle["cents"])}};
    title.catalog.push_back(
        {id, bundle["class"].Text(), bundle["name"].TextOrEmpty(), bundle["picture"].TextOrEmpty(), contents, price});
    title.store.push_back({id, bundle["customData"].Source(), price});
}

} // namespace

Title Title::Load(const Folders& folders) {
    Title title;
    const std::string file = folders.assets / "backend/title.json";
    const bool isShipped = ReadJsonFile(file, [&title](const JsonReader& content) {
        // This has to come before the bundles: with the map still empty, AddBundle would file
        // every currency as an item.
        for (const auto& [code, currency] : content["currencies"].Required().Members()) {
            title.currencies[code] = {.startingBalance = AtLeast(0, currency["startingBalance"]),
                                      .recharge = currency["recharge"].IfPresent(&ReadRecharge)};
        }
        for (const auto& [key, value] : content["titleData"].Members()) {
            title.titleData[key] = value.Text();
        }
        // Only the names are kept; the contract beside each one is not read here.
        for (const auto& [name, contract] : content["functions"].Required().Members()) {
            title.functions.insert(name);
        }
        title.catalogVersion = content["catalogVersion"].TextOrEmpty();
        title.storeId = content["storeId"].TextOrEmpty();
        for (const JsonReader& bundle : content["bundles"].Elements()) {
            AddBundle(title, bundle);
        }
    });
    // Without this check an absent file would pass for a title with no currencies, functions or
    // bundles.
    if (!isShipped) {
        throw FileError(file + " is missing.");
    }
    return title;
}

} // namespace dishwave::inline platform
