/*
 * Sends the backend's operations as JSON and turns the answers into records. Each operation builds
 * a request, in most cases through ClientRequest, and hands it to Call with a reader for the
 * answer's data. Call sends it, opens the envelope and ends in the record or an error. The login's
 * reader stores both tickets and the custom id in the client; requests built afterwards carry a
 * ticket, and Call uses the id to log in again when the tickets are refused.
 */
#include "platform/backend/BackendClient.h"

#include "platform/backend/Envelope.h"
#include "platform/backend/IBackendTransport.h"
#include "platform/backend/InventoryJson.h"
#include "platform/device/Settings.h"
#include "platform/device/Url.h"
#include "platform/log/Log.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace dishwave::inline platform {
namespace {

using Json = nlohmann::ordered_json;

// A ticket goes into a header, where a line break would begin another.
std::string ReadTicket(const JsonReader& ticket) {
    // ClientRequest takes an empty session ticket to mean that there is no login, so an empty one
    // must not be stored.
    std::string text = ticket.NonEmptyText();
    if (text.find_first_of("\r\n") != std::string::npos) {
        ticket.Refuse("must be one line");
    }
    return text;
}

// A key whose value is not present is left out, so that the caller can tell it from a key with an
// empty text.
TextMap ReadTitleData(const JsonReader& data) {
    TextMap values;
    for (const auto& [key, value] : data["Data"].Members()) {
        if (value.IsPresent()) {
            values[key] = value.Text();
        }
    }
    return values;
}

// Here each value sits one level deeper than in title data: {"Data":{"a":{"Value":"1"}}} gives "a"
// the text "1".
TextMap ReadUserData(const JsonReader& data) {
    TextMap values;
    for (const auto& [key, record] : data["Data"].Members()) {
        if (const JsonReader value = record["Value"]; value.IsPresent()) {
            values[key] = value.Text();
        }
    }
    return values;
}

FunctionError ReadFunctionError(const JsonReader& error) {
    return {.error = error["Error"].TextOrEmpty(), .message = error["Message"].TextOrEmpty()};
}

// The amounts go into a list, not a map, because a map would sort them by code and lose the order
// of the answer.
CurrencyAmounts ReadAmounts(const JsonReader& amounts) {
    CurrencyAmounts list;
    for (const auto& [code, amount] : amounts.Members()) {
        list.emplace_back(code, amount.Whole<std::uint32_t>());
    }
    return list;
}

StoreItem ReadStoreItem(const JsonReader& item) {
    // A hosted store passes on custom data as it was entered there: an object, or the text of one.
    const JsonReader customData = item["CustomData"];
    // Both forms end as the same kind of JSON text: the object {"a":1} is taken as its source, and
    // a string that holds {"a":1} as its content.
    return {.itemId = item["ItemId"].Text(),
            .customData = customData.IsText() ? customData.Text() : customData.Source(),
            .virtualCurrencyPrices = ReadAmounts(item["VirtualCurrencyPrices"])};
}

CatalogItemBundle ReadBundle(const JsonReader& bundle) {
    return {.bundledItems = bundle["BundledItems"].List(&JsonReader::Text),
            .bundledVirtualCurrencies = ReadAmounts(bundle["BundledVirtualCurrencies"])};
}

// Only the id is required as a text. The other texts may be missing and are then empty, and an
// item without a bundle leaves the optional unset.
CatalogItem ReadCatalogItem(const JsonReader& item) {
    return {.itemId = item["ItemId"].Text(),
            .itemClass = item["ItemClass"].TextOrEmpty(),
            .displayName = item["DisplayName"].TextOrEmpty(),
            .itemImageUrl = item["ItemImageUrl"].TextOrEmpty(),
            .bundle = item["Bundle"].IfPresent(&ReadBundle),
            .virtualCurrencyPrices = ReadAmounts(item["VirtualCurrencyPrices"])};
}

// An error answer is refused only for its ticket when it says so; a success or a garbled answer is not.
bool RefusesTicket(const HttpResponse& response) {
    // Opening a garbled success throws. That is swallowed here because Call opens the same
    // response again and reports it there.
    try {
        const auto data = Envelope::Open(response);
        return !data && (data.Error().code == BackendErrorCode::NotAuthenticated ||
                         data.Error().code == BackendErrorCode::EntityTokenExpired);
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace

// The transport is kept by reference and must outlive the client; the title id is copied, so later
// changes to the settings do not reach it.
BackendClient::BackendClient(IBackendTransport& transport, const Settings& settings)
    : transport(transport), titleId(settings.titleId) {}

bool BackendClient::SetTitleId(const std::string& id) {
    if (!IsLettersAndDigits(id)) {
        return false;
    }
    titleId = id;
    return true;
}

// "GetTime" becomes the path "/Client/GetTime". The title id and the ticket are copied in now, so
// a request that is already built does not follow later changes.
BackendRequest BackendClient::ClientRequest(const std::string& operation, const Json& body) const {
    BackendRequest request{.titleId = titleId, .path = "/Client/" + operation, .body = ToJsonText(body)};
    if (!sessionTicket.empty()) {
        request.headers[BackendRequest::ticketHeader] = sessionTicket;
    }
    return request;
}

// The request and the reader are taken by value because the coroutine goes on after its caller's
// arguments are gone, and the request may have to be sent twice.
template <class T>
BackendCall<T> BackendClient::Call(BackendRequest request, std::function<T(const JsonReader&)> read) {
    HttpResponse response = co_await transport.Send(request);
    // A hosted title's tickets expire after a while. The client logs in again, once, and asks again.
    if (!request.headers.empty() && !loggedInAs.empty() && RefusesTicket(response)) {
        Log::Info("The backend no longer takes the login's tickets, so the game logs in again.");
        if (const auto login = co_await LoginWithCustomID(loggedInAs); !login) {
            // The login was turned down, not the call, which may yet be made.
            co_return BackendError{login.Error().code, login.Error().message};
        }
        // The request still holds the tickets that were refused. The second answer is not checked
        // for a refused ticket, so one call logs in again at most once.
        RenewTickets(request);
        response = co_await transport.Send(request);
    }
    // A JsonError from the envelope or from the reader ends the call as MalformedAnswer instead of
    // reaching the caller as an exception.
    try {
        const auto data = Envelope::Open(response);
        if (!data) {
            // The error is passed on whole, with its refusal flag and the pause that the backend
            // asked for.
            co_return data.Error();
        }
        co_return read(*data);
    } catch (const JsonError& error) {
        co_return BackendError{BackendErrorCode::MalformedAnswer,
                               fmt::format("In the answer to {}, {}.", request.Operation(), error.what())};
    }
}

BackendCall<LoginResult> BackendClient::LoginWithCustomID(const std::string& customId) {
    BackendRequest request =
        ClientRequest("LoginWithCustomID", {{"TitleId", titleId}, {"CustomId", customId}, {"CreateAccount", true}});
    // ClientRequest adds the old ticket when there was a login before. Without headers Call never
    // tries to renew, which also keeps a login made inside Call from starting another one without
    // end.
    request.headers.clear();
    // The id is captured by value, since the reader runs after the caller's string may be gone.
    return Call<LoginResult>(request, [this, customId](const JsonReader& data) {
        LoginResult login{.playFabId = data["PlayFabId"].NonEmptyText(),
                          .newlyCreated = data["NewlyCreated"].IfPresent(&JsonReader::Flag).value_or(false),
                          .customId = customId};
        // Both tickets are read before either is assigned. If reading one throws, the client keeps
        // the old pair and the old id, and never a mix of two logins.
        std::tie(sessionTicket, entityToken) =
            std::pair(ReadTicket(data["SessionTicket"]), ReadTicket(data["EntityToken"]["EntityToken"]));
        loggedInAs = customId;
        return login;
    });
}

void BackendClient::RenewTickets(BackendRequest& request) const {
    // Only headers that the request already has get a new value, so each request keeps the kind of
    // ticket it was built with.
    for (auto& [header, value] : request.headers) {
        if (header == BackendRequest::ticketHeader) {
            value = sessionTicket;
        } else if (header == BackendRequest::entityTokenHeader) {
            value = entityToken;
        }
    }
}

BackendCall<UtcTime> BackendClient::GetTime() {
    // An explicit empty object is sent as {}; a default Json would be sent as null.
    return Call<UtcTime>(ClientRequest("GetTime", Json::object()),
                         [](const JsonReader& data) { return data["Time"].Time(); });
}

BackendCall<TextMap> BackendClient::GetTitleData(const std::vector<std::string>& keys) {
    return Call<TextMap>(ClientRequest("GetTitleData", {{"Keys", keys}}), &ReadTitleData);
}

BackendCall<TextMap> BackendClient::GetUserData(const std::string& playFabId) {
    return Call<TextMap>(ClientRequest("GetUserData", {{"PlayFabId", playFabId}}), &ReadUserData);
}

BackendCall<UpdateUserDataResult> BackendClient::UpdateUserData(const TextMap& data) {
    return Call<UpdateUserDataResult>(
        ClientRequest("UpdateUserData", {{"Data", data}, {"Permission", "Private"}}),
        [](const JsonReader& answer) { return UpdateUserDataResult{answer["DataVersion"].Whole<std::int64_t>()}; });
}

BackendCall<UserInventory> BackendClient::GetUserInventory() {
    return Call<UserInventory>(ClientRequest("GetUserInventory", Json::object()), &ReadUserInventory);
}

BackendCall<ExecuteFunctionResult> BackendClient::ExecuteFunction(const std::string& functionName,
                                                                  const Json& parameter) {
    const Json body{
        {"FunctionName", functionName}, {"FunctionParameter", parameter}, {"GeneratePlayStreamEvent", true}};
    // This is built without ClientRequest because both the path and the ticket differ: the
    // function call carries the entity token, not the session ticket.
    const BackendRequest request{.titleId = titleId,
                                 .path = "/CloudScript/ExecuteFunction",
                                 .headers = {{BackendRequest::entityTokenHeader, entityToken}},
                                 .body = ToJsonText(body)};
    return Call<ExecuteFunctionResult>(request, [](const JsonReader& data) {
        // A function that failed still counts as a call that succeeded. Callers must look at the
        // result's own error as well as at the BackendResult.
        return ExecuteFunctionResult{data["FunctionResult"].Source(), data["Error"].IfPresent(&ReadFunctionError)};
    });
}

BackendCall<std::vector<StoreItem>> BackendClient::GetStoreItems(const std::string& catalogVersion,
                                                                 const std::string& storeId) {
    return Call<std::vector<StoreItem>>(
        ClientRequest("GetStoreItems", {{"CatalogVersion", catalogVersion}, {"StoreId", storeId}}),
        [](const JsonReader& data) { return data["Store"].List(&ReadStoreItem); });
}

BackendCall<std::vector<CatalogItem>> BackendClient::GetCatalogItems(const std::string& catalogVersion) {
    return Call<std::vector<CatalogItem>>(
        ClientRequest("GetCatalogItems", {{"CatalogVersion", catalogVersion}}),
        [](const JsonReader& data) { return data["Catalog"].List(&ReadCatalogItem); });
}

BackendCall<ValidatePurchaseResult> BackendClient::ValidateGooglePlayPurchase(const ValidatePurchaseRequest& request) {
    const Json body{{"CurrencyCode", request.currencyCode},
                    {"PurchasePrice", request.purchasePrice},
                    {"ReceiptJson", request.receiptJson},
                    {"Signature", request.signature}};
    return Call<ValidatePurchaseResult>(ClientRequest("ValidateGooglePlayPurchase", body), [](const JsonReader& data) {
        // Only the number of fulfillments is kept: a list of two gives 2, whatever is in them.
        return ValidatePurchaseResult{data["Fulfillments"].Elements().size()};
    });
}

} // namespace dishwave::inline platform
