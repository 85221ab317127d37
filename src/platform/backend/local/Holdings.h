// What one player owns at one moment: currencies, counted items, and timed items that run out.
// Making it settles the account first: due lives arrive and expired items go. It lives inside one transaction.
// A stored count that is no int is damage, which every call that reads it refuses with an SQLite::Exception.
#pragma once

#include "platform/backend/local/Title.h"

#include <nlohmann/json_fwd.hpp>

namespace dishwave::inline platform {

class BackendDatabase;

class Holdings {
public:
    Holdings(BackendDatabase& database, const Title& title, std::string account, UtcTime now);

    // A negative amount takes away. An id with "unlimited" in it counts minutes, or hours if it also has "1_h".
    // Counts stop at zero and at the largest int: a refusal would block the player's other changes for good.
    void Add(const std::string& id, std::int64_t amount);

    // The data of GetUserInventory.
    [[nodiscard]] nlohmann::ordered_json ToJson() const;

private:
    struct Balance {
        int amount = 0;
        UtcTime rechargesAt;
    };

    void FollowClockBack();
    void Recharge(const std::string& code, const Title::Currency& currency);
    [[nodiscard]] Balance BalanceOf(const std::string& code) const;
    void Store(const std::string& code, const Balance& balance);
    void AddUses(const std::string& item, std::int64_t amount);
    void AddTime(const std::string& item, std::int64_t amount);

    BackendDatabase& database;
    const Title& title;
    std::string account;
    UtcTime now;
};

} // namespace dishwave::inline platform
