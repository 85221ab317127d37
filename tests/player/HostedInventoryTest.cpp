// The inventory over real HTTP, before a hosted title on a loopback server.
#include "platform/backend/BackendClient.h"
#include "platform/backend/Envelope.h"
#include "platform/backend/local/LocalBackend.h"
#include "platform/device/Folders.h"
#include "player/PlayerTest.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace dishwave::test {
namespace {

using namespace testing;

// What the title's function answers to the second batch of changes, every time that it comes.
struct SecondBatch {
    std::string name;
    HttpResponse answer;
    // The backend has said that it did nothing with the batch, and would say so again.
    bool isRefused;
    bool isPlayerTold;

    friend void PrintTo(const SecondBatch& batch, std::ostream* stream) { *stream << batch.name; }
};

class HostedInventoryTest : public PlayerTest, public WithParamInterface<SecondBatch> {
protected:
    HostedInventoryTest() {
        server.set_keep_alive_max_count(1);
        server.Post("/DISHWAVE(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const HttpResponse answer = Answer({.path = request.matches[1],
                                                .headers = {request.headers.begin(), request.headers.end()},
                                                .body = request.body});
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        });
        const int port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        hostedTitle = "http://127.0.0.1:" + std::to_string(port) + "/{titleId}/";
        Launch();
        Load();
    }

    ~HostedInventoryTest() override {
        Kill();
        server.stop();
    }

    // The ids of the batches that came, in their order, each as often as it came.
    std::vector<std::string> BatchesSent() {
        const std::scoped_lock lock(guard);
        return batchesSent;
    }

    // A change that the title makes by itself.
    void Gift(const nlohmann::ordered_json& item) {
        const auto sent = Get<BackendClient>().ExecuteFunction(
            "UpdateInventory", {{"Items", nlohmann::ordered_json::array({item})}, {"BatchId", "gift"}});
        ASSERT_FALSE(Finish(sent)->error);
    }

    std::atomic<bool> isSpoiling = true;

private:
    HttpResponse Answer(const BackendRequest& request) {
        const std::scoped_lock lock(guard);
        if (request.Operation() == "ExecuteFunction") {
            const std::string batch = nlohmann::json::parse(request.body)["FunctionParameter"]["BatchId"];
            if (std::ranges::find(batchesSent, batch) == batchesSent.end()) {
                batchIds.push_back(batch);
            }
            batchesSent.push_back(batch);
            if (isSpoiling && batchIds.size() > 1 && batch == batchIds[1]) {
                return GetParam().answer;
            }
        }
        return title.Answer(request);
    }

    TemporaryFolder titleFolder;
    const Clock titleClock;
    LocalBackend title{Folders{ShippedAssets(), titleFolder.Path()}, titleClock};
    std::mutex guard;
    std::vector<std::string> batchIds;
    std::vector<std::string> batchesSent;
    httplib::Server server;
    std::jthread serving;
};

TEST_P(HostedInventoryTest, ARefusedBatchIsDroppedAndOneWithoutAnswerIsSentAgainUntilItArrives) {
    const SecondBatch& second = GetParam();
    const int coins = BackendCount("CO");
    Transact({{"CO", 100}});
    Sync();
    Transact({{"CO", -50}});
    Sync();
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

    // A line that comes back brings what had no answer; a function that refused still would.
    isSpoiling = second.isRefused;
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
}

const auto functionFailed = HttpResponse{HttpResponse::ok, R"({"code":200,"status":"OK","data":{"FunctionResult":null,)"
                                                           R"("Error":{"Error":"CloudScriptAPIRequestError",)"
                                                           R"("Message":"CO would fall below zero."}}})"};

INSTANTIATE_TEST_SUITE_P(
    Answers, HostedInventoryTest,
    Values(SecondBatch{"FunctionFailed", functionFailed, true, false},
           SecondBatch{"InvalidParams", Envelope::Failure({BackendErrorCode::InvalidParams, "Bad items."}), true, true},
           SecondBatch{"ServiceUnavailable", Envelope::Failure({BackendErrorCode::ServiceUnavailable, "Busy."}), false,
                       true},
           SecondBatch{"BadGateway", {.status = 502, .body = "<html>Bad Gateway</html>"}, false, true}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace dishwave::test
