#include "platform/backend/local/LocalBackend.h"

#include "platform/backend/Envelope.h"
#include "platform/backend/local/BackendDatabase.h"
#include "platform/backend/local/Holdings.h"
#include "platform/device/Folders.h"
#include "platform/device/IsoTime.h"
#include "platform/device/LossNote.h"
#include "platform/device/Secrets.h"

#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dishwave::inline platform {
namespace {

std::string NewAccountId() {
    constexpr std::size_t length = 16;
    std::string id = SecureToken().substr(0, length);
    std::ranges::transform(id, id.begin(), [](unsigned char digit) { return std::toupper(digit); });
    return id;
}

} // namespace

LocalBackend::LocalBackend(const Folders& folders, const Clock& clock)
    : clock(clock), dataFolder(folders.data), title(Title::Load(folders)), tillKey(folders.data),
      database(std::make_unique<BackendDatabase>(folders.data)) {}

LocalBackend::~LocalBackend() = default;

HttpResponse LocalBackend::Answer(const BackendRequest& request) {
    try {
        SQLite::Transaction transaction(database->Connection());
        const Json data = Dispatch(request);
        transaction.commit();
        return Envelope::Success(data);
    } catch (const BackendError& refusal) {
        return Envelope::Failure(refusal);
    } catch (const JsonError& error) {
        return Envelope::Failure({BackendErrorCode::InvalidParams, fmt::format("In the request, {}.", error.what())});
    } catch (const SQLite::Exception& error) {
        return Envelope::Failure(
            {BackendErrorCode::ServiceUnavailable, fmt::format("Cannot use the saved game: {}.", error.what())});
    }
}

LocalBackend::Json LocalBackend::Dispatch(const BackendRequest& request) {
    struct Operation {
        Json (LocalBackend::*run)(const Call&);
        // Where its ticket comes; null when it needs none.
        const char* header = BackendRequest::ticketHeader;
    };
    static const std::map<std::string, Operation> operations = {
        {"/Client/LoginWithCustomID", {&LocalBackend::LoginWithCustomID, nullptr}},
        {"/Client/GetTime", {&LocalBackend::GetTime}},
        {"/Client/GetTitleData", {&LocalBackend::GetTitleData}},
        {"/Client/GetUserData", {&LocalBackend::GetUserData}},
        {"/Client/UpdateUserData", {&LocalBackend::UpdateUserData}},
        {"/Client/GetUserInventory", {&LocalBackend::GetUserInventory}},
        {"/Client/GetStoreItems", {&LocalBackend::GetStoreItems}},
        {"/Client/GetCatalogItems", {&LocalBackend::GetCatalogItems}},
        {"/Client/ValidateGooglePlayPurchase", {&LocalBackend::ValidateGooglePlayPurchase}},
        {"/CloudScript/ExecuteFunction", {&LocalBackend::ExecuteFunction, BackendRequest::entityTokenHeader}},
    };

    if (!operations.contains(request.path)) {
        throw BackendError{BackendErrorCode::InvalidParams, fmt::format("There is no operation {}.", request.path)};
    }
    const auto [run, header] = operations.at(request.path);
    const std::string account = header != nullptr ? Authenticate(request, header) : "";
    return (this->*run)({account, JsonReader::Parse(request.body)});
}

std::string LocalBackend::Authenticate(const BackendRequest& request, const std::string& header) const {
    if (const auto ticket = request.headers.find(header); ticket != request.headers.end()) {
        if (const auto known = accountsByTicket.find(*ticket); known != accountsByTicket.end()) {
            return known->second;
        }
    }
    throw BackendError{BackendErrorCode::NotAuthenticated, fmt::format("The call has no valid {}.", header)};
}

std::string LocalBackend::IssueTicket(const std::string& header, const std::string& account) {
    std::string ticket = SecureToken();
    accountsByTicket[{header, ticket}] = account;
    return ticket;
}

LocalBackend::Json LocalBackend::LoginWithCustomID(const Call& call) {
    const std::string fingerprint = Fingerprint(call.body["CustomId"].NonEmptyText());
    auto row = database->Query("SELECT id FROM accounts WHERE custom_id_fingerprint = ?", fingerprint);
    const bool isNew = !row.executeStep();
    const std::string account = isNew ? NewAccountId() : row.getColumn(0).getString();
    if (isNew) {
        if (!call.body["CreateAccount"].IfPresent(&JsonReader::Flag).value_or(false)) {
            throw BackendError{BackendErrorCode::InvalidParams, "There is no account with this custom id."};
        }
        // Only one device ever calls, so this one has forgotten who it was.
        if (database->Query("SELECT 1 FROM accounts").executeStep()) {
            LossNote::Leave(dataFolder, "The saved game belongs to a device id that is lost; a new one is begun.");
        }
        database->Execute("INSERT INTO accounts (id, custom_id_fingerprint) VALUES (?, ?)", account, fingerprint);
    }
    return {{"PlayFabId", account},
            {"SessionTicket", IssueTicket(BackendRequest::ticketHeader, account)},
            {"NewlyCreated", isNew},
            {"EntityToken", {{"EntityToken", IssueTicket(BackendRequest::entityTokenHeader, account)}}}};
}

LocalBackend::Json LocalBackend::GetTime(const Call& /*call*/) {
    return {{"Time", ToIsoTime(clock.UtcNow())}};
}

LocalBackend::Json LocalBackend::GetTitleData(const Call& call) {
    TextMap data = title.titleData;
    if (const auto keys = call.body["Keys"].List(&JsonReader::Text); !keys.empty()) {
        std::erase_if(data, [&keys](const auto& entry) { return std::ranges::count(keys, entry.first) == 0; });
    }
    return {{"Data", data}};
}

LocalBackend::Json LocalBackend::GetUserData(const Call& call) {
    if (const JsonReader owner = call.body["PlayFabId"]; owner.IsPresent() && owner.Text() != call.account) {
        owner.Refuse("must be the caller's own, since user data is private");
    }
    Json data = Json::object();
    auto rows = database->Query("SELECT key, value FROM user_data WHERE account = ?", call.account);
    while (rows.executeStep()) {
        data[rows.getColumn(0).getString()]["Value"] = rows.getColumn(1).getString();
    }
    return {{"Data", data}, {"DataVersion", DataVersionOf(call.account)}};
}

LocalBackend::Json LocalBackend::UpdateUserData(const Call& call) {
    for (const auto& [key, value] : call.body["Data"].Members()) {
        database->Execute("REPLACE INTO user_data VALUES (?, ?, ?)", call.account, key, value.Text());
    }
    database->Execute("UPDATE accounts SET data_version = data_version + 1 WHERE id = ?", call.account);
    return {{"DataVersion", DataVersionOf(call.account)}};
}

LocalBackend::Json LocalBackend::GetUserInventory(const Call& call) {
    return Holdings(*database, title, call.account, clock.UtcNow()).ToJson();
}

LocalBackend::Json LocalBackend::ExecuteFunction(const Call& call) {
    if (const JsonReader name = call.body["FunctionName"]; !title.functions.contains(name.Text())) {
        name.Refuse("names no function of the title");
    }
    // The function's own no to changes that it will never apply is an answer like any other. An `Error` instead would
    // be the runner's, which leaves open whether the function ran.
    try {
        return {{"FunctionResult", UpdateInventory(call.account, call.body["FunctionParameter"])}};
    } catch (const JsonError& error) {
        return {{"FunctionResult", {{"refused", error.what()}}}};
    }
}

LocalBackend::Json LocalBackend::UpdateInventory(const std::string& account, const JsonReader& parameter) {
    // All is read before anything is changed, because a function that fails is still a call that commits.
    std::map<std::string, std::int64_t> changes;
    for (const JsonReader& item : parameter["Items"].Required().Elements()) {
        changes[item["itemId"].NonEmptyText()] += item["amount"].Int();
    }
    const auto batch = parameter["BatchId"].IfPresent(&JsonReader::NonEmptyText);

    const bool isNew =
        !batch || database->Execute("INSERT OR IGNORE INTO applied_batches VALUES (?, ?)", account, *batch) > 0;
    if (isNew) {
        Holdings holdings(*database, title, account, clock.UtcNow());
        for (const auto& [id, amount] : changes) {
            holdings.Add(id, amount);
        }
    }
    return {{"Applied", isNew}};
}

std::int64_t LocalBackend::DataVersionOf(const std::string& account) const {
    auto row = database->Query("SELECT data_version FROM accounts WHERE id = ?", account);
    row.executeStep();
    return row.getColumn(0).getInt64();
}

} // namespace dishwave::inline platform
