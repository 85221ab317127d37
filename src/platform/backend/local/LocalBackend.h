// A backend inside the game, so that a single player needs no internet. It answers the same calls as a hosted one,
// and each call is one transaction: carried out whole, or not at all.
//
// A new operation is a member like the others and a line in the table of Dispatch.
#pragma once

#include "platform/backend/IBackendTransport.h"
#include "platform/backend/local/Title.h"
#include "platform/billing/TillKey.h"

#include <nlohmann/json_fwd.hpp>

namespace dishwave::inline platform {

class BackendDatabase;
class JsonReader;

class LocalBackend {
public:
    // Throws a FileError when the title or the saved game cannot be used.
    LocalBackend(const Folders& folders, const Clock& clock);
    ~LocalBackend();

    HttpResponse Answer(const BackendRequest& request);

    // As loaded from the assets; a change holds until the game ends.
    Title& GetTitle() { return title; }

private:
    using Json = nlohmann::ordered_json;

    struct Call {
        // Whose ticket came with it.
        const std::string& account;
        const JsonReader& body;
    };

    Json Dispatch(const BackendRequest& request);
    [[nodiscard]] std::string Authenticate(const BackendRequest& request, const std::string& header) const;
    std::string IssueTicket(const std::string& header, const std::string& account);

    // An operation returns the data of its answer. To refuse, it throws a BackendError or a JsonError.
    Json LoginWithCustomID(const Call& call);
    Json GetTime(const Call& call);
    Json GetTitleData(const Call& call);
    Json GetUserData(const Call& call);
    Json UpdateUserData(const Call& call);
    Json GetUserInventory(const Call& call);
    Json ExecuteFunction(const Call& call);
    Json GetStoreItems(const Call& call);
    Json GetCatalogItems(const Call& call);
    Json ValidateGooglePlayPurchase(const Call& call);

    Json UpdateInventory(const std::string& account, const JsonReader& parameter);
    [[nodiscard]] std::int64_t DataVersionOf(const std::string& account) const;

    const Clock& clock;
    std::filesystem::path dataFolder;
    Title title;
    TillKey tillKey;
    std::unique_ptr<BackendDatabase> database;
    // By the header that it is good for, and the ticket. Tickets are never stored, so they end with the game.
    std::map<std::pair<std::string, std::string>, std::string> accountsByTicket;
};

} // namespace dishwave::inline platform
