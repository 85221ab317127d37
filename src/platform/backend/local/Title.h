// What the local backend knows about the game, the same for every player: assets/backend/title.json.
#pragma once

#include "platform/backend/BackendRecords.h"

#include <set>

namespace dishwave::inline platform {

struct Folders;

struct Title {
    // One unit comes every interval while the balance is below the maximum.
    struct Recharge {
        int max = 0;
        std::chrono::seconds interval{};
    };

    struct Currency {
        int startingBalance = 0;
        std::optional<Recharge> recharge;
    };

    // Throws a FileError that names the file and the field.
    static Title Load(const Folders& folders);

    std::map<std::string, Currency> currencies;
    TextMap titleData;
    // The names of the functions that it runs.
    std::set<std::string> functions;

    std::string catalogVersion;
    std::string storeId;
    // Every bundle is in both.
    std::vector<CatalogItem> catalog;
    std::vector<StoreItem> store;
};

} // namespace dishwave::inline platform
