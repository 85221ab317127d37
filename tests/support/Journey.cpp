/*
 * Launches the game with the player that a test asks for, then lets the test wait for windows and
 * read labels and telemetry. A launch wraps the test's own `prepare` in one that first writes the
 * player's records and items straight to the backend. The waits and reads go through `game`, which
 * is empty until a launch. The list of expected errors is shared between `log` and the driver, so
 * both judge an error alike.
 */
#include "support/Journey.h"

#include "catalogue/interfaces/GameSettings.h"
#include "catalogue/interfaces/Worlds.h"
#include "platform/backend/local/LocalBackend.h"
#include "platform/device/DeviceId.h"
#include "platform/device/Preferences.h"
#include "player/storage/RecordJson.h"

#include <fstream>

namespace dishwave::test {

using namespace catalogue;
using namespace navigation;
using namespace player;

namespace {

// Writes to the device's account at the local backend, past the game and without a frame's wait.
class Account {
public:
    Account(Container& root, LocalBackend& backend) : backend(backend) {
        // This first call goes out with no headers. The two tickets that it returns accompany
        // every later one, so nothing can be stored before it.
        const auto login = Call("/Client/LoginWithCustomID",
                                {{"CustomId", root.Resolve<DeviceId>().Value()}, {"CreateAccount", true}});
        headers[BackendRequest::ticketHeader] = login["SessionTicket"];
        headers[BackendRequest::entityTokenHeader] = login["EntityToken"]["EntityToken"];
    }

    template <class Record>
    void Store(const Record& record) {
        Call("/Client/UpdateUserData", {{"Data", {{NameOf(record), ToText(record)}}}});
    }

    // For an item that the account has not touched yet.
    void SetCount(const std::string& itemId, int count) {
        // The backend takes a change, not a total, and is not asked what the account owns. With a
        // starting balance of 100, a count of 900 sends 800; an item that is no currency counts
        // from 0.
        const auto& currencies = backend.GetTitle().currencies;
        const int owned = currencies.contains(itemId) ? currencies.at(itemId).startingBalance : 0;
        const nlohmann::json change{{"itemId", itemId}, {"amount", count - owned}};
        Call("/CloudScript/ExecuteFunction", {{"FunctionName", "UpdateInventory"},
                                              {"FunctionParameter", {{"Items", nlohmann::json::array({change})}}}});
    }

private:
    nlohmann::json Call(const std::string& path, const nlohmann::json& body) {
        const HttpResponse response = backend.Answer({.path = path, .headers = headers, .body = body.dump()});
        // A refused write stops the launch here, rather than leaving the test to play on as a
        // half-prepared player.
        if (!response.IsSuccess()) {
            throw std::runtime_error("The player cannot be prepared: " + response.body);
        }
        return nlohmann::json::parse(response.body)["data"];
    }

    LocalBackend& backend;
    HttpHeaders headers;
};

// Marks the worlds on the way as completed.
WorldProgression AdvanceTo(int levelOrder, Account& account, Container& root) {
    const auto& sequence = root.Resolve<WorldsSequenceCollection>().Require(DefaultWorldsSequenceId);
    for (const std::string& worldId : sequence.worldsId) {
        // `levelOrder` counts over all worlds, while the progress takes its level from the id. A
        // world is marked as completed only after the search has passed all its levels, so the
        // player's own world never is.
        for (const Level& level : root.Resolve<WorldCollection>().Require(worldId).levelConfigsDto) {
            if (level.order == levelOrder) {
                return {.currentWorld = worldId,
                        .levelProgress = {.isCameVisitors = true, .level = std::stoi(level.id)}};
            }
        }
        account.SetCount(worldId, 1);
    }
    throw std::invalid_argument("The campaign has no level " + std::to_string(levelOrder) + ".");
}

void Prepare(const ReturningPlayer& player, Container& root, LocalBackend& title) {
    auto& preferences = root.Resolve<Preferences>();
    preferences.SetInt(NavigationParams::GDPRVersionKey, root.Resolve<GameSettings>().gDPRVersion);
    preferences.SetInt(NavigationParams::FirstLaunch, 1);

    Account account(root, title);
    WorldProgression progression = AdvanceTo(player.levelOrder, account, root);
    // The test's adjustment must come after `AdvanceTo`, which builds the record, and before
    // `Store`, which sends it.
    if (player.adjustProgression) {
        player.adjustProgression(progression);
    }
    account.Store(progression);
    account.Store(GenericData{.levelsCompleted = player.levelOrder - 1});
    account.Store(CachedRewards{player.cachedRewards});
    account.Store(player.settings);
    // The map holds each id once, as `SetCount` needs: it reckons from the starting balance, so a
    // second call for an item would add to the first.
    for (const auto& [itemId, count] : player.items) {
        account.SetCount(itemId, count);
    }
}

} // namespace

void Journey::Launch(std::optional<ReturningPlayer> player) {
    // The wrapper goes into a copy, because it calls `options.prepare` itself. Put into `options`,
    // it would call itself without end.
    driver::DriverOptions rigged = options;
    rigged.prepare = [this, player](Container& root) mutable {
        LocalBackend& title = hostedTitle != nullptr ? *hostedTitle : root.Resolve<LocalBackend>();
        // The exchange empties the captured player, so only the first run writes it. A restart
        // finds the account as the game left it, while the title data and the test's own `prepare`
        // are applied again.
        if (const auto unprepared = std::exchange(player, std::nullopt)) {
            Prepare(*unprepared, root, title);
        }
        if (titleData) {
            title.GetTitle().titleData = *titleData;
        }
        if (options.prepare) {
            options.prepare(root);
        }
    };
    game.emplace(std::move(rigged));
}

Journey::Journey() {
    options.expectedErrors = log.ExpectedErrors();
}

void Journey::ExpectErrors(const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) {
        log.Expect(pattern);
    }
}

void Journey::LaunchAsNewPlayer() {
    Launch(std::nullopt);
}

void Journey::LaunchAs(const ReturningPlayer& player) {
    Launch(player);
}

void Journey::StartAs(const ReturningPlayer& player) {
    LaunchAs(player);
    WaitForLoader();
}

void Journey::Restart(Seconds closedFor) {
    game->Restart(closedFor);
    WaitForLoader();
}

void Journey::WaitForLoader() {
    constexpr Seconds closingMotion = 0.25s;
    // The loader must be seen open first: `UntilClosed` alone would return at once if it had not
    // appeared yet.
    game->Until(NavigationRoutes::LobbyLoading.path);
    UntilClosed(NavigationRoutes::LobbyLoading.path);
    game->Wait(closingMotion);
}

void Journey::Open(Route route, NavigateRequest request) {
    game->Finish(game->Get<INavigation>().Navigate(route, std::move(request)));
}

void Journey::UntilClosed(std::string_view path) {
    game->WaitFor([&] { return !game->IsOpen(path); }, "the route " + std::string(path) + " to close");
}

std::string Journey::TextOf(const std::string& name) {
    const std::vector<Transform> labels = game->GetStage().FindObjects(name);
    // A missing label throws with its name, whereas `TextsOf` returns an empty list for it.
    if (labels.empty()) {
        throw driver::DriverError("No \"" + name + "\" is shown.");
    }
    return Label(labels.front()).Text();
}

std::vector<std::string> Journey::TextsOf(const std::string& name) {
    std::vector<std::string> texts;
    for (const Transform& label : game->GetStage().FindObjects(name)) {
        texts.push_back(Label(label).Text());
    }
    return texts;
}

std::vector<Journey::Json> Journey::Events(const std::string& name) const {
    std::vector<Json> events;
    for (const Json& event : Telemetry("analytics", "LogEvent")) {
        if (event["name"] == name) {
            // An event without properties still counts, as an empty object, so the size of the
            // result is the number of events.
            events.push_back(event.value("properties", Json::object()));
        }
    }
    return events;
}

std::vector<Journey::Json> Journey::Telemetry(const std::string& service, const std::string& call) const {
    std::vector<Json> calls;
    // Calls in the `.old.jsonl` file come before those in the current one. A file that does not
    // exist yields no lines and is passed over.
    for (const char* extension : {".old.jsonl", ".jsonl"}) {
        std::ifstream file(game->DataFolder() / "telemetry" / (service + extension));
        for (std::string line; std::getline(file, line);) {
            // A line that is not valid JSON throws. One without a "call" compares as null and is
            // skipped.
            if (Json record = Json::parse(line); record["call"] == call) {
                calls.push_back(std::move(record));
            }
        }
    }
    return calls;
}

} // namespace dishwave::test
