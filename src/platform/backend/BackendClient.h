// The game's line to the backend that holds the player's account. Every call ends in a later frame with a result or
// an error; none throws and none waits for ever. The client keeps the login's tickets and adds them to later calls.
#pragma once

#include "platform/backend/BackendRecords.h"
#include "platform/backend/BackendResult.h"
#include "platform/tasks/Task.h"

#include <nlohmann/json_fwd.hpp>

namespace dishwave::inline platform {

class IBackendTransport;
class JsonReader;
struct BackendRequest;
struct Settings;

template <class T>
using BackendCall = Task<BackendResult<T>>;

class BackendClient : public FlowOwner {
public:
    BackendClient(IBackendTransport& transport, const Settings& settings);

    // The title of all later calls; at first that of the settings. It goes into a host name, so anything but letters
    // and digits is refused with false.
    bool SetTitleId(const std::string& id);
    [[nodiscard]] const std::string& TitleId() const { return titleId; }

    // Creates the account when there is none. When a later call's tickets have expired, the client logs in again with
    // the same id and repeats the call.
    BackendCall<LoginResult> LoginWithCustomID(const std::string& customId);
    BackendCall<UtcTime> GetTime();
    // A key without a value is absent from the result.
    BackendCall<TextMap> GetTitleData(const std::vector<std::string>& keys);
    BackendCall<TextMap> GetUserData(const std::string& playFabId);
    // Replaces the values of these keys, privately, and keeps all others.
    BackendCall<UpdateUserDataResult> UpdateUserData(const TextMap& data);
    BackendCall<UserInventory> GetUserInventory();

    // "UpdateInventory" takes {"Items":[{"itemId":"CO","amount":-5}],"BatchId":"..."} and applies all of it or nothing.
    // A batch id that was applied before succeeds and changes nothing. No count goes below zero or overflows. Items
    // that it will never apply it refuses with the result {"refused":"<why>"}.
    BackendCall<ExecuteFunctionResult> ExecuteFunction(const std::string& functionName,
                                                       const nlohmann::ordered_json& parameter);

    BackendCall<std::vector<StoreItem>> GetStoreItems(const std::string& catalogVersion, const std::string& storeId);
    BackendCall<std::vector<CatalogItem>> GetCatalogItems(const std::string& catalogVersion);
    BackendCall<ValidatePurchaseResult> ValidateGooglePlayPurchase(const ValidatePurchaseRequest& request);

private:
    [[nodiscard]] BackendRequest ClientRequest(const std::string& operation, const nlohmann::ordered_json& body) const;

    template <class T>
    BackendCall<T> Call(BackendRequest request, std::function<T(const JsonReader&)> read);
    void RenewTickets(BackendRequest& request) const;

    IBackendTransport& transport;
    std::string titleId;
    std::string sessionTicket;
    std::string entityToken;
    // The custom id of the last login that succeeded.
    std::string loggedInAs;
};

} // namespace dishwave::inline platform
