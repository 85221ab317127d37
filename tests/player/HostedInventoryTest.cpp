// The inventory over real HTTP, before a hosted title on a loopback server.
#include "platform/backend/BackendClient.h"
#include "platform/backend/Envelope.h"
#include "platform/backend/local/LocalBackend.h"
#include "platform/device/Folders.h"
#include "player/PlayerTest.h"
#include "player/interfaces/ITitleData.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace dishwave::test {
namespace {

using namespace testing;

using Json = nlohmann::ordered_json;

// An answer of the service's own, as its documentation gives them.
HttpResponse ServiceError(int status, BackendErrorCode code, const Json& more = Json::object()) {
    Json body{{"code", status},
              {"status", "Error"},
              {"error", ToString(code)},
              {"errorCode", static_cast<int>(code)},
              {"errorMessage", "From the service."}};
    body.update(more);
    return {status, body.dump()};
}

// The service's answer to a caller that goes too fast, with the pause it asks for in a header, the body, or both.
HttpResponse Throttled(const std::string& header, const Json& body = Json::object()) {
    HttpResponse answer = ServiceError(429, BackendErrorCode::APIClientRequestRateLimitExceeded, body);
    answer.retryAfter = header;
    return answer;
}

constexpr auto timeout = "CloudScriptAzureFunctionsExecutionTimeLimitExceeded";

// The function's runner failed: the function may have run to its end, or not at all.
HttpResponse RunnerError(const std::string& error) {
    const Json data{{"FunctionResult", nullptr}, {"Error", {{"Error", error}, {"Message", "The function failed."}}}};
    return {HttpResponse::ok, Json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump()};
}

HttpResponse FunctionResult(const Json& result) {
    return {HttpResponse::ok, Json{{"code", 200}, {"status", "OK"}, {"data", {{"FunctionResult", result}}}}.dump()};
}

// The game before a hosted title. The title is the local backend behind a loopback server, whose function's answers a
// test may take over.
class HostedTitle : public PlayerTest {
protected:
    // The answer to a call in place of the title's; none lets the title answer. A call of the function names its batch.
    using Spoiler = std::function<std::optional<HttpResponse>(const BackendRequest&, const std::string& batchId)>;

    HostedTitle() {
        server.set_keep_alive_max_count(1);
        server.Post("/DISHWAVE(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const HttpResponse answer = Answer({.path = request.matches[1],
                                                .headers = {request.headers.begin(), request.headers.end()},
                                                .body = request.body});
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
            if (!answer.retryAfter.empty()) {
                response.set_header("Retry-After", answer.retryAfter);
            }
        });
        const int port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        hostedTitle = "http://127.0.0.1:" + std::to_string(port) + "/{titleId}/";
        Launch();
        Load();
    }

    ~HostedTitle() override {
        Kill();
        server.stop();
    }

    void Spoil(Spoiler spoiler, const std::string& operation = "ExecuteFunction") {
        const std::scoped_lock lock(guard);
        spoilers[operation] = std::move(spoiler);
    }

    // The title gives that answer to the next calls of an operation, then answers itself again.
    void SpoilNext(const std::string& operation, HttpResponse answer, int times) {
        Spoil(
            [answer = std::move(answer), times](const BackendRequest&, const std::string&) mutable {
                return times-- > 0 ? std::optional(answer) : std::nullopt;
            },
            operation);
    }

    // Since the title began.
    int Calls(const std::string& operation) {
        const std::scoped_lock lock(guard);
        return calls[operation];
    }

    // Plays until an operation has been called that often, and says how long that took.
    Seconds TimeUntilCalls(const std::string& operation, int times) {
        const Seconds start = loop->GetClock().RealTime();
        while (Calls(operation) < times) {
            if (loop->GetClock().RealTime() - start > 20min) {
                throw std::runtime_error(operation + " was not called in time.");
            }
            loop->Tick(0.1s);
        }
        return loop->GetClock().RealTime() - start;
    }

    // The ids of the batches that came, in their order, each as often as it came.
    std::vector<std::string> BatchesSent() {
        const std::scoped_lock lock(guard);
        return batchesSent;
    }

    // A change that the title makes by itself.
    void Gift(const Json& item) {
        const auto sent = Get<BackendClient>().ExecuteFunction("UpdateInventory",
                                                               {{"Items", Json::array({item})}, {"BatchId", "gift"}});
        ASSERT_FALSE(Finish(sent)->error);
    }

    // The title carries out the call, and then its answer is lost on the way.
    HttpResponse AnswerAndLose(const BackendRequest& request, HttpResponse lost) {
        title.Answer(request);
        return lost;
    }

private:
    HttpResponse Answer(const BackendRequest& request) {
        const std::scoped_lock lock(guard);
        ++calls[request.Operation()];
        std::string batch;
        if (request.Operation() == "ExecuteFunction") {
            batch = Json::parse(request.body)["FunctionParameter"]["BatchId"];
            batchesSent.push_back(batch);
        }
        if (const auto spoiler = spoilers.find(request.Operation()); spoiler != spoilers.end()) {
            if (auto answer = spoiler->second(request, batch)) {
                return *answer;
            }
        }
        return title.Answer(request);
    }

    TemporaryFolder titleFolder;
    const Clock titleClock;
    LocalBackend title{Folders{ShippedAssets(), titleFolder.Path()}, titleClock};
    std::mutex guard;
    std::map<std::string, Spoiler> spoilers;
    std::map<std::string, int> calls;
    std::vector<std::string> batchesSent;
    httplib::Server server;
    std::jthread serving;
};

// What the title's function answers to the second batch of changes, every time that it comes.
struct SecondBatch {
    std::string name;
    HttpResponse answer;
    // The backend has said that it did nothing with the batch, and would say so again.
    bool isRefused;
    bool isPlayerTold;
    // What the game logs of the answer; nothing of the function's own refusal.
    std::string logged;
    // How long the title asked the game to wait before it sends the batch again.
    Seconds pause{};

    friend void PrintTo(const SecondBatch& batch, std::ostream* stream) { *stream << batch.name; }
};

class HostedInventoryTest : public HostedTitle, public WithParamInterface<SecondBatch> {
protected:
    HostedInventoryTest() {
        Spoil([this, ids = std::vector<std::string>()](const BackendRequest&, const std::string& batch) mutable {
            if (std::ranges::find(ids, batch) == ids.end()) {
                ids.push_back(batch);
            }
            return isSpoiling && ids.size() > 1 && batch == ids[1] ? std::optional(GetParam().answer) : std::nullopt;
        });
    }

    std::atomic<bool> isSpoiling = true;
};

TEST_P(HostedInventoryTest, ARefusedBatchIsDroppedAndOneWithoutAnswerIsSentAgainUntilItArrives) {
    const SecondBatch& second = GetParam();
    if (!second.logged.empty()) {
        log.Expect(second.logged);
    }
    const int coins = BackendCount("CO");
    Transact({{"CO", 100}});
    Sync();
    Transact({{"CO", -50}});
    Sync();
    const Seconds answered = loop->GetClock().RealTime();
    const int kept = second.isRefused ? 0 : -50;
    EXPECT_EQ(Count("CO"), coins + 100 + kept);
    EXPECT_EQ(BackendCount("CO"), coins + 100);

    // While a batch is in doubt, the copy that the game has is the only one that it can count on.
    Gift({{"itemId", "HA"}, {"amount", 3}});
    Reload();
    EXPECT_EQ(Count("HA"), second.isRefused ? 3 : 0);
    Transact({{"CO", 7}});
    Sync();
    EXPECT_EQ(Count("CO"), coins + 107 + kept);

    // A line that comes back brings what had no answer by itself, once the pause that the title asked for is over and
    // not before; a function that refused still would.
    isSpoiling = second.isRefused;
    const auto triesOfSecond = [this] {
        const auto sent = BatchesSent();
        return std::ranges::count(sent, sent[1]);
    };
    const auto tries = triesOfSecond();
    Pass(answered + second.pause - loop->GetClock().RealTime() - 1s);
    EXPECT_EQ(triesOfSecond(), tries);
    Pass(10s);
    EXPECT_EQ(triesOfSecond() > tries, !second.isRefused);
    Sync();
    EXPECT_EQ(Count("CO"), coins + 107 + kept);
    EXPECT_EQ(BackendCount("CO"), coins + 107 + kept);
    EXPECT_EQ(Count("HA"), 3);
    EXPECT_EQ(Read(ledgerFile), R"({"processedItems":[],"inventory":[]})");

    // The game's three batches and the gift, and only the one without an answer went more than once.
    const auto sent = BatchesSent();
    ASSERT_EQ(std::set(sent.begin(), sent.end()).size(), 4);
    EXPECT_EQ(std::ranges::count(sent, sent[1]) > 1, !second.isRefused);
    EXPECT_EQ(screen.popups.empty(), !second.isPlayerTold);
    EXPECT_THAT(screen.popups, Each("ErrorPopup"));
    EXPECT_EQ(log.Has("refused the changes"), second.isRefused);
}

using enum BackendErrorCode;

constexpr auto throttled =
    "Error while working with inventory: APIClientRequestRateLimitExceeded (1199): From the service.";

INSTANTIATE_TEST_SUITE_P(
    Answers, HostedInventoryTest,
    Values(SecondBatch{"FunctionRefused", FunctionResult({{"refused", "CO would fall below zero."}}), true, false},
           SecondBatch{"InvalidParams", ServiceError(400, InvalidParams), true, true,
                       "Error while working with inventory: InvalidParams (1000): From the service."},
           SecondBatch{"InvalidRequest", ServiceError(400, InvalidRequest), true, true,
                       "Error while working with inventory: InvalidRequest (1071): From the service."},
           SecondBatch{"RunnerTimedOut", RunnerError(timeout), false, true,
                       "Error while purchasing items.\nError: CloudScriptAzureFunctionsExecutionTimeLimitExceeded: The "
                       "function failed."},
           SecondBatch{"RunnerHttpError", RunnerError("CloudScriptAzureFunctionsHTTPRequestError"), false, true,
                       "Error while purchasing items.\nError: CloudScriptAzureFunctionsHTTPRequestError: The function "
                       "failed."},
           SecondBatch{"ConcurrentEdit", ServiceError(400, ConcurrentEditError), false, true,
                       "Error while working with inventory: ConcurrentEditError (1133): From the service."},
           SecondBatch{"DownstreamUnavailable", ServiceError(400, DownstreamServiceUnavailable), false, true,
                       "Error while working with inventory: DownstreamServiceUnavailable (1127): From the service."},
           SecondBatch{"Conflict", ServiceError(409, Unknown), false, true,
                       "Error while working with inventory: Unknown (1): From the service."},
           SecondBatch{"Throttled", Throttled("", {{"retryAfterSeconds", 8}}), false, true, throttled, 8s},
           SecondBatch{"ThrottledInHeader", Throttled("30"), false, true, throttled, 30s},
           SecondBatch{"ThrottledInBody", Throttled("", {{"retryAfter", 30}}), false, true, throttled, 30s},
           SecondBatch{"ThrottledThreeWays", Throttled("30", {{"retryAfterSeconds", 8}, {"retryAfter", "soon"}}), false,
                       true, throttled, 30s},
           SecondBatch{"GatewayBusy",
                       {.status = 503, .body = "<html>Busy</html>", .retryAfter = "30"},
                       false,
                       true,
                       "Error while working with inventory: ServiceUnavailable (1123): The backend answered HTTP 503.",
                       30s},
           SecondBatch{"ServiceUnavailable", ServiceError(503, ServiceUnavailable), false, true,
                       "Error while working with inventory: ServiceUnavailable (1123): From the service."},
           SecondBatch{"BadGateway",
                       {.status = 502, .body = "<html>Bad Gateway</html>"},
                       false,
                       true,
                       "Error while working with inventory: ServiceUnavailable (1123): The backend answered HTTP 502."},
           // A pause beyond the game's own longest between tries is cut to that, not waited out nor ignored.
           SecondBatch{"ThrottledForADay", Throttled("86400"), false, true, throttled, 5min},
           SecondBatch{"ThrottledForLonger", Throttled("", {{"retryAfterSeconds", 100000}}), false, true, throttled,
                       5min}),
    [](const auto& info) { return info.param.name; });

class HostedTitleTest : public HostedTitle {};

TEST_F(HostedTitleTest, AnExpiredEntityTokenIsRenewedAndTheBatchSentAgain) {
    const int coins = BackendCount("CO");
    Spoil([calls = 0](const BackendRequest&, const std::string&) mutable {
        return ++calls == 1 ? std::optional(ServiceError(401, EntityTokenExpired)) : std::nullopt;
    });
    Transact({{"CO", 5}});
    Sync();
    EXPECT_EQ(BackendCount("CO"), coins + 5);
    EXPECT_EQ(Calls("LoginWithCustomID"), 2);
    EXPECT_THAT(BatchesSent(), SizeIs(2));
    EXPECT_THAT(screen.popups, IsEmpty());
}

// The function fails for as long as it likes, having applied the first batch, while the rest of the service answers.
TEST_F(HostedTitleTest, ABatchInDoubtLocksNobodyOutAndArrivesOnceWhenTheFunctionAnswers) {
    log.Expect("Error while working with inventory: ServiceUnavailable (1123): From the service.");
    const int coins = BackendCount("CO");
    std::atomic<bool> isDown = true;
    Spoil([&, calls = 0](const BackendRequest& request, const std::string&) mutable {
        if (!isDown) {
            return std::optional<HttpResponse>();
        }
        const HttpResponse unavailable = ServiceError(503, ServiceUnavailable);
        return std::optional(++calls == 1 ? AnswerAndLose(request, unavailable) : unavailable);
    });
    Transact({{"CO", 40}});
    Sync();
    Kill();

    Launch();
    Load();
    EXPECT_EQ(Count("CO"), coins + 40);
    Transact({{"CO", -15}});
    Sync();
    EXPECT_EQ(Count("CO"), coins + 25);
    EXPECT_EQ(BackendCount("CO"), coins + 40);

    // The batch goes again by itself, and the next sync point takes what came after it.
    isDown = false;
    Pass(10min, 1s);
    EXPECT_EQ(BackendCount("CO"), coins + 40);
    EXPECT_EQ(Count("CO"), coins + 25);
    Sync();
    EXPECT_EQ(BackendCount("CO"), coins + 25);
    EXPECT_EQ(Count("CO"), coins + 25);
    EXPECT_EQ(Read(ledgerFile), R"({"processedItems":[],"inventory":[]})");
}

// Failures of the service with the pause that each asks for, as the game takes it.
const std::vector<std::pair<HttpResponse, Seconds>> askedPauses = {
    {ServiceError(503, ServiceUnavailable), 0s},
    {Throttled("60"), 60s},
    {Throttled("", {{"retryAfterSeconds", 86400}}), 5min},
};

TEST_F(HostedTitleTest, TitleDataIsAskedForAgainAtOnceButNeverBeforeThePauseAsked) {
    log.Expect("Error when trying to get title data for keys minimumClientVersion. Retrying...");
    for (const auto& [answer, pause] : askedPauses) {
        SpoilNext("GetTitleData", answer, 2);
        const int calls = Calls("GetTitleData");
        const auto titleData = Get<player::ITitleData>().GetTitleData({"minimumClientVersion"});
        const Seconds waited = TimeUntilCalls("GetTitleData", calls + 3);
        EXPECT_THAT(Finish(titleData), ElementsAre(Key("minimumClientVersion"))) << answer.body;
        EXPECT_GE(waited, 2 * pause) << answer.body;
        EXPECT_LT(waited, 2 * pause + 1s) << answer.body;
    }
}

TEST_F(HostedTitleTest, TheProfileGoesUpAtItsNextPassButNeverBeforeThePauseAsked) {
    log.Expect("Error while working with user profile: From the service.");
    int levels = 0;
    for (const auto& [answer, pause] : askedPauses) {
        SpoilNext("UpdateUserData", answer, 1);
        const int calls = Calls("UpdateUserData");
        Profile().SetGenericData({++levels});
        TimeUntilCalls("UpdateUserData", calls + 1);
        const Seconds waited = TimeUntilCalls("UpdateUserData", calls + 2);
        const Seconds due = std::max<Seconds>(pause, 1s);
        EXPECT_GE(waited, due) << answer.body;
        EXPECT_LT(waited, due + 1s) << answer.body;
        Pass(1s);
        EXPECT_EQ(BackendRecord("GenericData"), fmt::format(R"({{"levelsCompleted":{}}})", levels));
    }
}

} // namespace
} // namespace dishwave::test
