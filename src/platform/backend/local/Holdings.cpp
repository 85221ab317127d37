#include "platform/backend/local/Holdings.h"

#include "platform/backend/local/BackendDatabase.h"
#include "platform/device/IsoTime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <utility>

namespace dishwave::inline platform {
namespace {

using Json = nlohmann::ordered_json;

// Keeps the arithmetic on dates far from an overflow.
constexpr std::chrono::hours longestTimedItem = std::chrono::days(36500);

std::int64_t Stored(UtcTime time) {
    return time.time_since_epoch().count();
}

UtcTime TimeIn(const SQLite::Column& column) {
    return UtcTime(UtcTime::duration(column.getInt64()));
}

// A count that the game could not hold is damage: cut down to size, it would be written back as if it had been won.
int CountIn(const SQLite::Column& column, std::string_view table, const std::string& item) {
    if (column.isNull()) {
        return 0;
    }
    if (column.isInteger() && std::in_range<int>(column.getInt64())) {
        return static_cast<int>(column.getInt64());
    }
    const std::string count = column.isText() ? fmt::format("'{}'", column.getString()) : column.getString();
    throw SQLite::Exception(fmt::format("in the table {}, the count of {} is {}, not a whole number from {} to {}",
                                        table, item, count, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()),
                            SQLITE_CORRUPT);
}

int ToCount(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

bool Contains(const std::string& id, std::string_view marker) {
    return id.find(marker) != std::string::npos;
}

} // namespace

Holdings::Holdings(BackendDatabase& database, const Title& title, std::string account, UtcTime now)
    : database(database), title(title), account(std::move(account)), now(now) {
    FollowClockBack();
    for (const auto& [code, currency] : title.currencies) {
        Recharge(code, currency);
    }
    database.Execute("DELETE FROM items WHERE account = ? AND expires_at <= ?", this->account, Stored(now));
}

void Holdings::Add(const std::string& id, std::int64_t amount) {
    if (title.currencies.contains(id)) {
        Balance balance = BalanceOf(id);
        balance.amount = ToCount(balance.amount + amount);
        Store(id, balance);
    } else if (Contains(id, "unlimited")) {
        AddTime(id, amount);
    } else {
        AddUses(id, amount);
    }
}

Json Holdings::ToJson() const {
    Json items = Json::array();
    auto rows = database.Query("SELECT instance, item, uses, expires_at FROM items WHERE account = ?", account);
    while (rows.executeStep()) {
        const std::string id = rows.getColumn("item").getString();
        Json item{{"ItemId", id},
                  {"ItemInstanceId", rows.getColumn("instance").getString()},
                  {"RemainingUses", CountIn(rows.getColumn("uses"), "items", id)}};
        if (!rows.isColumnNull("expires_at")) {
            item["Expiration"] = ToIsoTime(TimeIn(rows.getColumn("expires_at")));
        }
        items.push_back(std::move(item));
    }

    Json balances = Json::object();
    Json recharges = Json::object();
    for (const auto& [code, currency] : title.currencies) {
        const Balance balance = BalanceOf(code);
        balances[code] = balance.amount;
        if (currency.recharge) {
            const auto wait = std::chrono::ceil<std::chrono::seconds>(balance.rechargesAt - now);
            recharges[code] = {{"RechargeMax", currency.recharge->max},
                               {"RechargeTime", ToIsoTime(balance.rechargesAt)},
                               {"SecondsToRecharge", wait.count()}};
        }
    }
    return {{"Inventory", items}, {"VirtualCurrency", balances}, {"VirtualCurrencyRechargeTimes", recharges}};
}

// This backend has only the device's clock. When that is set back, every deadline goes back with it, so that the
// next life is no further away than it was, and a timed item lasts no longer.
void Holdings::FollowClockBack() {
    auto row = database.Query("SELECT settled_at FROM accounts WHERE id = ?", account);
    const std::int64_t step = row.executeStep() ? (TimeIn(row.getColumn(0)) - now).count() : 0;
    if (step > 0) {
        database.Execute("UPDATE balances SET recharges_at = recharges_at - ? WHERE account = ?", step, account);
        database.Execute("UPDATE items SET expires_at = expires_at - ? WHERE account = ?", step, account);
    }
    database.Execute("UPDATE accounts SET settled_at = ? WHERE id = ?", Stored(now), account);
}

void Holdings::Recharge(const std::string& code, const Title::Currency& currency) {
    if (!currency.recharge) {
        return;
    }
    const auto [max, interval] = *currency.recharge;
    Balance balance = BalanceOf(code);
    if (balance.amount < max && balance.rechargesAt <= now) {
        const std::int64_t steps = (now - balance.rechargesAt) / interval + 1;
        balance.amount = std::min(ToCount(balance.amount + steps), max);
        balance.rechargesAt += steps * interval;
    }
    // The wait begins only when the balance drops below the maximum.
    if (balance.amount >= max) {
        balance.rechargesAt = now + interval;
    }
    Store(code, balance);
}

Holdings::Balance Holdings::BalanceOf(const std::string& code) const {
    auto row =
        database.Query("SELECT amount, recharges_at FROM balances WHERE account = ? AND code = ?", account, code);
    if (row.executeStep()) {
        return {CountIn(row.getColumn(0), "balances", code), TimeIn(row.getColumn(1))};
    }
    const Title::Currency& currency = title.currencies.at(code);
    return {currency.startingBalance, now + currency.recharge.value_or(Title::Recharge()).interval};
}

void Holdings::Store(const std::string& code, const Balance& balance) {
    database.Execute("REPLACE INTO balances VALUES (?, ?, ?, ?)", account, code, balance.amount,
                     Stored(balance.rechargesAt));
}

void Holdings::AddUses(const std::string& item, std::int64_t amount) {
    auto row = database.Query("SELECT uses FROM items WHERE account = ? AND item = ?", account, item);
    const int uses = ToCount((row.executeStep() ? CountIn(row.getColumn(0), "items", item) : 0) + amount);
    database.Execute("INSERT INTO items (account, item, uses) VALUES (?, ?, ?) "
                     "ON CONFLICT DO UPDATE SET uses = excluded.uses",
                     account, item, uses);
    database.Execute("DELETE FROM items WHERE account = ? AND uses = 0", account);
}

void Holdings::AddTime(const std::string& item, std::int64_t amount) {
    const std::chrono::minutes unit = Contains(item, "1_h") ? 1h : 1min;
    const std::int64_t most = longestTimedItem / unit;
    auto row = database.Query("SELECT expires_at FROM items WHERE account = ? AND item = ?", account, item);
    const UtcTime from = row.executeStep() ? TimeIn(row.getColumn(0)) : now;
    const UtcTime until = std::min<UtcTime>(from + std::clamp(amount, -most, most) * unit, now + longestTimedItem);
    // One that is cut short goes when the account is next settled.
    database.Execute("INSERT INTO items (account, item, uses, expires_at) VALUES (?, ?, 1, ?) "
                     "ON CONFLICT DO UPDATE SET expires_at = excluded.expires_at",
                     account, item, Stored(until));
}

} // namespace dishwave::inline platform
