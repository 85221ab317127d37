/*
 * Exercises the backend client against a real local backend, first within the process and then
 * over HTTP on the loopback interface. Start builds a new container on the same data folder, so
 * calling it again stands for a restarted game that finds its saved database. Change sends one
 * batch of inventory changes, and the balances read afterwards show whether it was applied. Faults
 * injected into the LocalTransport, or answers rewritten by a subscriber, imitate a bad line.
 * Calls that need an account must come after a login, and direct edits of the database after the
 * container is gone.
 */
#include "platform/InstallServices.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/Envelope.h"
#include "platform/backend/local/BackendDatabase.h"
#include "platform/backend/local/LocalBackend.h"
#include "platform/backend/local/LocalTransport.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/Launch.h"
#include "platform/device/Network.h"
#include "platform/di/Container.h"
#include "platform/host/HeadlessHost.h"
#include "support/LoopTest.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace dishwave::test {
namespace {

using Json = nlohmann::ordered_json;
using Code = BackendErrorCode;

// Keeps the folder and clock for the whole test while the container comes and goes. The container
// is declared last and so destroyed first, before the folders it works in.
class BackendTest : public LoopTest {
protected:
    void Start(const std::string& backendUrl = {}) {
        // This destroys the previous container before the new one is built, so references resolved
        // from the old one must not be kept across a Start.
        root.emplace();
        InstallServices(*root, folders, clock, {.backendUrl = backendUrl}, Host::Headless);
        root->Start();
    }

    LoginResult StartAndLogIn() {
        Start();
        // The result is dereferenced unchecked, so this suits tests in which the login has to
        // succeed.
        return *Finish(Client().LoginWithCustomID("device"));
    }

    // The changes form a list and not a map because their order is kept and one id may occur twice
    // in a batch. Sending the same batch id again must not apply the changes again.
    BackendResult<ExecuteFunctionResult> Change(const std::vector<std::pair<std::string, int>>& changes,
                                                const Json& batchId = {}) {
        Json items = Json::array();
        for (const auto& [id, amount] : changes) {
            items.push_back({{"itemId", id}, {"amount", amount}});
        }
        return Finish(Client().ExecuteFunction("UpdateInventory", {{"Items", items}, {"BatchId", batchId}}));
    }

    BackendClient& Client() { return root->Resolve<BackendClient>(); }
    LocalTransport& Line() { return root->Resolve<LocalTransport>(); }
    UserInventory Owned() { return *Finish(Client().GetUserInventory()); }
    int Balance(const std::string& code) { return Owned().virtualCurrency.at(code); }
    // Moves the clock without running the loop; a negative step sets it back.
    void Jump(std::chrono::minutes step) { clock.SetUtcNow(clock.UtcNow() + step); }

    TemporaryFolder temporary;
    Folders folders{ShippedAssets(), temporary.Path()};
    Clock& clock = loop.GetClock();
    std::optional<Container> root;
};

TEST_F(BackendTest, AnAccountIsKeptAndIsItsOwnersAlone) {
    log.Expect("The saved game belongs to a device id that is lost");
    const LoginResult first = StartAndLogIn();
    EXPECT_TRUE(first.newlyCreated);
    // A key with a quote in it has to be stored and returned like any other text.
    EXPECT_TRUE(Finish(Client().UpdateUserData({{"A", "1"}, {"'; DROP", "2"}})));
    EXPECT_TRUE(Finish(Client().UpdateUserData({{"A", "3"}})));

    Start();
    // A restart drops the login, so reads and changes alike are refused until the client logs in
    // again.
    EXPECT_EQ(Finish(Client().GetTime()).Error().code, Code::NotAuthenticated);
    EXPECT_EQ(Change({{"CO", 1}}).Error().code, Code::NotAuthenticated);
    EXPECT_TRUE(Finish(Client().LoginWithCustomID("stranger")));
    EXPECT_FALSE(Finish(Client().GetUserData(first.playFabId)));

    EXPECT_FALSE(StartAndLogIn().newlyCreated);
    // The second update replaced A and left the other key alone, so an update merges into the
    // stored data.
    EXPECT_EQ(*Finish(Client().GetUserData(first.playFabId)), (TextMap{{"A", "3"}, {"'; DROP", "2"}}));
    // A key that does not exist is left out of the answer and does not make the call fail.
    EXPECT_EQ(Finish(Client().GetTitleData({"minimumClientVersion", "absent"}))->size(), 1);
}

TEST_F(BackendTest, ABatchIsAppliedWholeAndOnce) {
    StartAndLogIn();
    const int coins = Balance("CO");
    for (const BackendFault fault : {BackendFault::Fail, BackendFault::Stall, BackendFault::LoseAnswer}) {
        Line().Inject("ExecuteFunction", fault);
        EXPECT_FALSE(Change({{"CO", -7}, {"undo", 2}}, "batch"));
        // All three faults look like failures to the caller, but with LoseAnswer the batch has
        // been applied. Only the balance tells them apart.
        EXPECT_EQ(Balance("CO"), fault == BackendFault::LoseAnswer ? coins - 7 : coins);
    }
    StartAndLogIn();
    // The same batch is sent once more after a restart. It now succeeds, and the checks below
    // still find 7 coins gone and 2 undos, so the backend remembered the id across the restart.
    EXPECT_FALSE(Change({{"CO", -7}, {"undo", 2}}, "batch")->error);
    // The function's own no is an answer, which says why; an Error would leave open whether it ran.
    const auto refused = Change({{"CO", 100}, {"", 1}});
    EXPECT_FALSE(refused->error);
    EXPECT_THAT(refused->functionResult, testing::StartsWith(R"({"refused":)"));
    // The refused batch also held 100 coins, and none of them arrived: one bad change holds back
    // the rest.
    EXPECT_EQ(Balance("CO"), coins - 7);
    EXPECT_EQ(Owned().inventory.at(0).remainingUses, 2);

    // Sums stop at the ends of the range. Twice INT_MAX leaves INT_MAX coins, and taking 5 undos
    // from 2 leaves none, which removes the item.
    EXPECT_TRUE(Change({{"CO", INT_MAX}, {"CO", INT_MAX}, {"undo", -5}}));
    EXPECT_EQ(Balance("CO"), INT_MAX);
    EXPECT_TRUE(Owned().inventory.empty());

    root->Resolve<Network>().isOn = false;
    EXPECT_EQ(Change({{"CO", -1}}).Error().code, Code::ConnectionError);
    EXPECT_FALSE(Finish(Line().Ping("", 5s)).IsSuccess());
}

// A batch that is refused is dropped, and any other error has it sent again: only the backend's own word that it did
// nothing, and would do nothing again, may count as a refusal.
TEST_F(BackendTest, OnlyTheBackendsOwnFinalNoIsARefusal) {
    StartAndLogIn();
    // Builds an error body by hand, so that the HTTP status and the error code can be paired
    // freely.
    const auto answer = [](int status, Code code) {
        return HttpResponse{status, Json{{"code", status}, {"errorCode", static_cast<int>(code)}}.dump()};
    };
    const HttpResponse refused = Envelope::Failure({Code::InvalidParams, "No."});
    // Each case gives the altered answers by operation and whether the error must count as a
    // refusal. Invalid input and a used receipt are final. Busy, conflicting, throttled or
    // unauthenticated calls may succeed later, and a page of HTML is not the backend's word at
    // all.
    const std::vector<std::pair<std::map<std::string, HttpResponse>, bool>> cases = {
        {{{"ExecuteFunction", refused}}, true},
        {{{"ExecuteFunction", Envelope::Failure({Code::ReceiptAlreadyUsed, "Used."})}}, true},
        {{{"ExecuteFunction", answer(400, Code::InvalidRequest)}}, true},
        {{{"ExecuteFunction", Envelope::Failure({Code::ServiceUnavailable, "Busy."})}}, false},
        {{{"ExecuteFunction", answer(400, Code::ConcurrentEditError)}}, false},
        {{{"ExecuteFunction", answer(400, Code::DataUpdateRateExceeded)}}, false},
        {{{"ExecuteFunction", answer(409, Code::Unknown)}}, false},
        {{{"ExecuteFunction", answer(500, Code::Unknown)}}, false},
        {{{"ExecuteFunction", {.status = 404, .body = "<html>Not here</html>"}}}, false},
        {{{"ExecuteFunction", answer(408, Code::Unknown)}}, false},
        {{{"ExecuteFunction", answer(429, Code::Unknown)}}, false},
        {{{"ExecuteFunction", answer(400, Code::NotAuthenticated)}}, false},
        // The login that renews the tickets is refused, and the call itself is never answered.
        {{{"ExecuteFunction", Envelope::Failure({Code::NotAuthenticated, "Expired."})}, {"LoginWithCustomID", refused}},
         false},
    };
    for (const auto& [answers, isRefusal] : cases) {
        const auto tampering = Line().Answering.Subscribe([&](const BackendRequest& request, HttpResponse& response) {
            // Operations without an entry keep their real answer, so a login that renews the
            // tickets works unless the case replaces it too.
            if (answers.contains(request.Operation())) {
                response = answers.at(request.Operation());
            }
        });
        const auto result = Change({{"CO", 1}}, "batch");
        // The next line reads the error, which exists only if the call failed, so the test stops
        // here otherwise.
        ASSERT_FALSE(result);
        EXPECT_EQ(result.Error().isRefusal, isRefusal) << answers.begin()->second.body;
    }
    // When no answer arrives the batch may or may not have run, so it must stay eligible for
    // another try.
    for (const BackendFault fault : {BackendFault::Stall, BackendFault::LoseAnswer}) {
        Line().Inject("ExecuteFunction", fault);
        EXPECT_FALSE(Change({{"CO", 1}}, "batch").Error().isRefusal);
    }

    // The pause that a throttled caller is asked for, in a header or the body: the longest, and a long one cut to the
    // game's own longest pause between tries.
    const auto throttled = [](const std::string& header, Json body) {
        // A body left out arrives as null, which update turns into an object, so the cases with a
        // header alone work too.
        body.update({{"code", 429}, {"errorCode", static_cast<int>(Code::APIClientRequestRateLimitExceeded)}});
        return HttpResponse{.status = 429, .body = body.dump(), .retryAfter = header};
    };
    // Text that is no number and negative values count as no pause. The header takes whole
    // seconds, so 8.5 there gives 0s, while the body may hold 2.5. Of 5, 8 and 2.5 the result is
    // 8s. The cap is 5 minutes: 300 passes unchanged, and 86400, 1e30 and a number too long for an
    // integer are all cut to it.
    const std::vector<std::pair<HttpResponse, Seconds>> pauses = {
        {throttled("", {{"retryAfterSeconds", 8}}), 8s},
        {throttled("", {{"retryAfterSeconds", -3}}), 0s},
        {throttled("", {{"retryAfterSeconds", "soon"}}), 0s},
        {throttled("", {{"retryAfter", 12}}), 12s},
        {throttled("30", {}), 30s},
        {throttled("30", {{"retryAfterSeconds", 8}, {"retryAfter", 12}}), 30s},
        {throttled("5", {{"retryAfterSeconds", 8}, {"retryAfter", 2.5}}), 8s},
        {throttled("soon", {{"retryAfter", 12}}), 12s},
        {throttled("-3", {{"retryAfter", 100000}}), 5min},
        {throttled("", {{"retryAfterSeconds", 1e30}}), 5min},
        {throttled("", {{"retryAfter", 2.5}}), 2.5s},
        {throttled("8.5", {}), 0s},
        {throttled("300", {}), 300s},
        {throttled("86400", {}), 5min},
        {throttled("100000", {}), 5min},
        {throttled("99999999999999999999", {}), 5min},
        {throttled("Wed, 21 Oct 2015 07:28:00 GMT", {}), 0s},
    };
    for (const auto& [answer, retryAfter] : pauses) {
        const auto tampering =
            Line().Answering.Subscribe([&](const BackendRequest&, HttpResponse& response) { response = answer; });
        const auto result = Change({{"CO", 1}}, "batch");
        EXPECT_EQ(result.Error().retryAfter, retryAfter) << answer.retryAfter << " " << answer.body;
        EXPECT_EQ(result.Error().code, Code::APIClientRequestRateLimitExceeded);
        EXPECT_FALSE(result.Error().isRefusal);
    }
}

TEST_F(BackendTest, LivesRechargeWhileClosedAndAfterTheClockSteppedBack) {
    StartAndLogIn();
    EXPECT_EQ(Balance("LI"), 5);
    Jump(20min);
    // The 20 minutes spent at full lives earn nothing. The recharge starts with this change, which
    // is why 29 minutes later there is still no life.
    EXPECT_TRUE(Change({{"LI", -5}}));
    Jump(29min);
    EXPECT_EQ(Balance("LI"), 0);

    Jump(41min);
    StartAndLogIn();
    // 29 + 41 = 70 minutes have passed since the lives were spent. At 30 minutes each that makes 2
    // lives, with 10 minutes gone towards the third.
    EXPECT_EQ(Balance("LI"), 2);

    Jump(-1000h);
    // Setting the clock back must neither take lives nor stretch the wait: the 20 minutes that
    // were left are still 20 minutes.
    EXPECT_NEAR(Owned().virtualCurrencyRechargeTimes.at("LI").secondsToRecharge, 20 * 60, 1);
    Jump(20min);
    EXPECT_EQ(Balance("LI"), 3);
    Jump(100h);
    // 100 hours would be enough for 200 lives, but the recharge stops at 5.
    EXPECT_EQ(Balance("LI"), 5);
}

TEST_F(BackendTest, TimedItemsAreExtendedAndRunOut) {
    StartAndLogIn();
    EXPECT_TRUE(Change({{"wild_unlimited", 30}, {"life_unlimited/1_h", 2}}));
    const UtcTime granted = clock.UtcNow();
    Jump(10min);
    // The extension is added to the old end and not to the present: 30 + 15 gives 45 minutes after
    // the first grant, although 10 have passed.
    EXPECT_TRUE(Change({{"wild_unlimited", 15}}));
    const auto endsAfter = [granted](auto span) { return testing::Field(&ItemInstance::expiration, granted + span); };
    EXPECT_THAT(Owned().inventory, testing::UnorderedElementsAre(endsAfter(45min), endsAfter(2h)));
    // 10 + 35 reaches the 45 minutes exactly, and at that moment the item is already gone.
    Jump(35min);
    EXPECT_THAT(Owned().inventory, testing::ElementsAre(endsAfter(2h)));
    // So many hours lie beyond any sensible date; the change must still succeed and the item must
    // stay.
    EXPECT_TRUE(Change({{"life_unlimited/1_h", INT_MAX}}));
    EXPECT_EQ(Owned().inventory.size(), 1);
}

TEST_F(BackendTest, AnAnswerThatMakesNoSenseIsAnError) {
    StartAndLogIn();
    const auto wrapped = [](const std::string& data) { return R"({"code":200,"data":)" + data + "}"; };
    std::string body = wrapped(R"({"Unknown":1})");
    // The body is captured by reference, so each later assignment to it changes the next answer
    // without a new subscription.
    const auto tampering =
        Line().Answering.Subscribe([&body](const BackendRequest&, HttpResponse& response) { response.body = body; });
    // A field the client does not know is ignored, and absent ones read as empty, so this answer
    // is still valid.
    EXPECT_TRUE(Owned().inventory.empty());

    // The list covers text that is not JSON, JSON of the wrong shape and values out of range, such
    // as 2^64 - 1 coins. The 100000 open brackets must end as an error too, and not exhaust the
    // stack through nesting.
    for (const std::string& nonsense :
         std::vector<std::string>{"", "<html>", "[]", "1e999", std::string(100000, '['), wrapped("null"), wrapped("7"),
                                  wrapped(R"({"Inventory":{}})"), wrapped(R"({"VirtualCurrency":{"CO":"5"}})"),
                                  wrapped(R"({"VirtualCurrency":{"CO":18446744073709551615}})"),
                                  wrapped(R"({"Inventory":[{"ItemId":"a","Expiration":"soon"}]})")}) {
        body = nonsense;
        EXPECT_EQ(Finish(Client().GetUserInventory()).Error().code, Code::MalformedAnswer) << body.substr(0, 80);
    }
}

TEST_F(BackendTest, ADamagedDatabaseIsRestoredOrRefusedButNeverReset) {
    // One reason for each kind of damage below, in the same order: an empty file, one filled with
    // x, and the first half of a sound one.
    for (const auto* reason : {"it is empty", "file is not a database", "database disk image is malformed"}) {
        log.Expect(fmt::format("*/backend.db is damaged and was set aside as */damaged/backend.db*: {}", reason));
    }
    log.Expect("*/backend.db-wal is damaged and was set aside as */damaged/backend.db-wal: it belongs to a damaged "
               "database");
    log.Expect("The saved game was restored from its spare copy, as it was when the game last started or ended.");
    const auto file = folders.data / "backend.db";
    StartAndLogIn();
    EXPECT_TRUE(Change({{"HA", 9}}));
    // Ending the game closes the database, so the file read next is complete and the spare copy
    // holds the 9 hammers.
    root.reset();
    const std::string sound = *ReadFile(file);
    for (const std::string& damaged : {std::string(), std::string(5000, 'x'), sound.substr(0, sound.size() / 2)}) {
        WriteFileAtomically(file, damaged);
        StartAndLogIn();
        EXPECT_EQ(Balance("HA"), 9);
        root.reset();
    }

    WriteFileAtomically(file, std::string(5000, 'x'));
    // With the spare gone there is nothing to restore from. Start then has to throw and leave the
    // damaged file in place, byte for byte, instead of beginning a new game over it.
    RemoveFile(folders.data / "backend.db.spare");
    EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<FileError>(testing::HasSubstr("backend.db is damaged")));
    EXPECT_EQ(ReadFile(file), std::string(5000, 'x'));
}

// A count that the game cannot hold is refused, and left as it was found rather than cut down and written back.
TEST_F(BackendTest, ACountBeyondTheGamesRangeIsRefusedAndKept) {
    StartAndLogIn();
    // Brings the coins to 0 and creates the undo row, since the UPDATE statements below change
    // rows that exist and add none.
    EXPECT_TRUE(Change({{"CO", -Balance("CO")}, {"undo", 1}}));
    // The container has to be gone before the test opens the database file itself.
    root.reset();
    struct Place {
        const char* table;
        const char* column;
        const char* key;
        const char* item;
    };
    // As it is stored, and as SQL quotes it.
    const std::vector<std::pair<std::string, std::string>> counts = {
        {"9223372036854775807", "9223372036854775807"},   {"2147483648", "2147483648"}, {"1.5e300", "1.5e+300"},
        {"-9223372036854775808", "-9223372036854775808"}, {"'lots'", "'lots'"},
    };
    for (const Place& place : {Place{"balances", "amount", "code", "CO"}, Place{"items", "uses", "item", "undo"}}) {
        const std::string where = fmt::format("WHERE {} = '{}'", place.key, place.item);
        const auto store = [&](const std::string& count) {
            // The database is a temporary object, closed again at the end of the statement and so
            // before the game starts on it.
            BackendDatabase(folders.data)
                .Execute(fmt::format("UPDATE {} SET {} = {} {}", place.table, place.column, count, where).c_str());
        };
        for (const auto& [count, quoted] : counts) {
            store(count);
            StartAndLogIn();
            const auto owned = Finish(Client().GetUserInventory());
            ASSERT_FALSE(owned) << count;
            // The whole inventory is refused for one bad count, and the message names the table,
            // the item and the stored value, so that the row can be found.
            EXPECT_EQ(owned.Error().code, Code::ServiceUnavailable);
            EXPECT_THAT(owned.Error().message,
                        testing::AllOf(testing::HasSubstr(place.table), testing::HasSubstr(place.item),
                                       testing::HasSubstr(" " + quoted + ",")));
            // A change to the same item must fail as well; adding 1 would otherwise write a new
            // number over the stored one.
            EXPECT_EQ(Change({{place.item, 1}}).Error().code, Code::ServiceUnavailable);
            root.reset();

            BackendDatabase database(folders.data);
            // SQLite's quote keeps the type visible: text comes back in quotes and a number
            // without, so a silent conversion would show.
            auto kept =
                database.Query(fmt::format("SELECT quote({}) FROM {} {}", place.column, place.table, where).c_str());
            ASSERT_TRUE(kept.executeStep());
            EXPECT_EQ(kept.getColumn(0).getString(), quoted);
        }
        // Puts a sound count back, so that the next place is tested alone and the last lines can
        // begin from 1: 1 + 2 = 3.
        store("1");
    }
    StartAndLogIn();
    EXPECT_TRUE(Change({{"CO", 2}, {"undo", 2}}));
    EXPECT_EQ(Balance("CO"), 3);
    EXPECT_EQ(Owned().inventory.at(0).remainingUses, 3);
}

// The same client over real HTTP, with a local backend behind a loopback server.
class HostedBackendTest : public BackendTest {
protected:
    void SetUp() override {
        // Once for the process, as the game does: a Qt that ends with the test would leave later ones without it.
        HeadlessHost::StartQtWithoutDisplay();
        // Each connection carries one request and is then closed.
        server.set_keep_alive_max_count(1);
        // The pattern accepts a single title id and passes on the path behind it. A client set to
        // another id finds no such route.
        server.Post("/DISHWAVE(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const HttpResponse answer = hosted->Answer({.path = request.matches[1],
                                                        .headers = {request.headers.begin(), request.headers.end()},
                                                        .body = request.body});
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        });
        server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(500ms); });
        // The port is bound before the thread starts, so the address is known and connections can
        // already queue when the client begins.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        Start(address + "/{titleId}/");
        pace = loop.Starting.Subscribe([this] { root->Resolve<Http>().KeepPace(FrameLoop::frameDuration); });
    }

    void TearDown() override {
        BackendTest::TearDown();
        // The client goes first, while its server still runs. Stopping the server then lets the
        // serving thread return; its destructor joins it and would otherwise wait forever.
        root.reset();
        server.stop();
    }

    // A clock apart from the loop's, which the time answers below are compared with.
    const Clock serverClock;
    // Made anew, it keeps the accounts and forgets every ticket, as a hosted title does when they expire.
    std::optional<LocalBackend> hosted{std::in_place, folders, serverClock};
    httplib::Server server;
    std::jthread serving;
    std::string address;
    Subscription pace;
};

TEST_F(HostedBackendTest, CallsTicketsErrorsAndTimeOutsCrossTheWire) {
    EXPECT_EQ(Finish(Client().GetTime()).Error().code, Code::NotAuthenticated);
    ASSERT_TRUE(Finish(Client().LoginWithCustomID("device")));
    EXPECT_EQ(*Finish(Client().GetTime()), serverClock.UtcNow());
    EXPECT_FALSE(Change({{"HA", 3}}, "batch")->error);
    EXPECT_EQ(Balance("HA"), 3);

    // The title id becomes part of the address, so one that could change where calls go is
    // refused, while a plain word is accepted.
    EXPECT_FALSE(Client().SetTitleId("evil.example/"));
    EXPECT_TRUE(Client().SetTitleId("OTHER"));
    EXPECT_EQ(Finish(Client().GetTime()).Error().code, Code::ServiceUnavailable);

    Http& http = root->Resolve<Http>();
    // The server takes 500ms to answer and the client waits 50ms, so the call must end as timed
    // out.
    EXPECT_EQ(Finish(http.Get(address + "/slow", 50ms)).failure, HttpResponse::TimedOut().failure);
    EXPECT_FALSE(Finish(http.Get("http://127.0.0.1:1/", 5s)).IsAnswered());
    // A request that timed out or found no server must not be left counted as running.
    EXPECT_FALSE(http.IsBusy());
}

TEST_F(HostedBackendTest, ExpiredTicketsAreRenewedByALoginAndTheCallIsRepeated) {
    ASSERT_TRUE(Finish(Client().LoginWithCustomID("device")));
    EXPECT_FALSE(Change({{"HA", 3}}, "first")->error);

    hosted.emplace(folders, serverClock);
    // The new backend does not know the old ticket. The client has to log in again and repeat the
    // call without the caller noticing.
    EXPECT_EQ(*Finish(Client().GetTime()), serverClock.UtcNow());
    hosted.emplace(folders, serverClock);
    EXPECT_FALSE(Change({{"HA", 2}}, "second")->error);
    // 3 + 2 = 5 shows that the repeated change was applied once, and that the first survived the
    // new backend.
    EXPECT_EQ(Balance("HA"), 5);
}

} // namespace
} // namespace dishwave::test
