// The game on a line that drops requests, and before a backend that talks nonsense.
#include "Endurance.h"
#include "driver/Campaign.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "services/common/NetworkLoadingIndicatorView.h"

namespace dishwave::test {
namespace {

using namespace navigation;

class BadLine : public SeededEndurance {
protected:
    // Fails the test when the curtain or the spinner stays for longer than a run of time-outs explains.
    void WatchCovers() {
        static constexpr int framesBetweenLooks = 30;
        static constexpr Seconds patience = 90s;
        Listen(game->Stepped, [this, frames = 0, covered = Seconds()]() mutable {
            if (++frames % framesBetweenLooks != 0) {
                return;
            }
            const bool isCovered = game->IsOpen(NavigationRoutes::LevelLoadingPopup.path) ||
                                   game->GetStage().FindView<services::NetworkLoadingIndicatorView>();
            covered = isCovered ? covered + framesBetweenLooks * game->Host().GetFrameRate().Interval() : 0s;
            longestCover = std::max(longestCover, covered);
            if (covered > patience) {
                throw driver::DriverError("The screen stays covered. Open:" + game->DescribeOpenRoutes());
            }
        });
    }

    // On a sound line, the next start finishes every purchase, and the backend ends up with all there is.
    void ExpectNothingLost(int levels) {
        options.prepare = {};
        Restart();
        ReturnToLobby();
        game->Finish(Inventory().SyncCachedInventory(""));
        EXPECT_EQ(LevelsCompleted(), levels);
        ExpectExactBalances();
    }

    Seconds longestCover{};
};

class FaultyCampaign : public BadLine {};

TEST_P(FaultyCampaign, EndsWithExactBalancesAndNothingCoveringTheScreen) {
    constexpr double spoiltShare = 0.2;
    const int levels = Sized(4, 75);
    int requests = 0;
    options.prepare = [&](Container& root) {
        auto& line = root.Resolve<LocalTransport>();
        line.InjectAtRandom(seed, spoiltShare);
        Listen(line.Sending, [&] { ++requests; });
    };
    LaunchAsNewPlayer();
    WatchCovers();
    game->Tap("acceptButton");
    game->WaitFor([&] { return Inventory().IsInitialized(); }, "the inventory");
    books.Open(Owned());

    for (int level = 1; level <= levels; ++level) {
        driver::PlayCampaign(*game, level);
        TryToBuyCoins();
    }
    ReturnToLobby();

    ExpectNothingLost(levels);
    EXPECT_GT(books.Purchases(), 0);
    fmt::print("{} levels, {} requests, {} transactions, {} purchases, covered for {:.1f} s at most\n", levels,
               requests, books.Transactions(), books.Purchases(), longestCover.count());
}

INSTANTIATE_TEST_SUITE_P(Seed, FaultyCampaign, Seeds(1, 4));

class MalformedAnswers : public BadLine {
protected:
    std::string Spoil(const std::string& body) {
        constexpr float notJsonShare = 0.2F;
        if (random.Value() < notJsonShare) {
            const std::string texts[] = {"", body.substr(0, body.size() / 2), "<html>Welcome!</html>", "\xff\xfe{"};
            return random.Pick(texts);
        }
        Json answer = Json::parse(body);
        Json& part = PickPart(random.Value() < notJsonShare ? answer : answer["data"]);
        const Json strangers[] = {"seven", -7, 1e300, true, Json::array({7}), Json::object({{"seven", {7}}})};
        const Json original = part;
        while (part.type() == original.type() || (part.is_number_integer() && original.is_number())) {
            part = random.Pick(strangers);
        }
        return answer.dump();
    }

private:
    Json& PickPart(Json& whole) {
        constexpr float descentShare = 0.8F;
        if (!whole.is_structured() || whole.empty() || random.Value() > descentShare) {
            return whole;
        }
        return PickPart(*std::next(whole.begin(), random.Range(0, static_cast<int>(whole.size()))));
    }
};

TEST_P(MalformedAnswers, NeitherStopTheGameNorResetThePlayer) {
    constexpr float spoiltShare = 0.5F;
    constexpr int won = 2;
    StartAs({.levelOrder = won + 1, .items = {{catalogue::KnownItems::Coin, 900}, {"booster/inLevel/wild", 4}}});
    books.Open(Owned());
    int spoilt = 0;
    options.prepare = [&](Container& root) {
        Listen(root.Resolve<LocalTransport>().Answering, [&](const BackendRequest&, HttpResponse& response) {
            if (random.Value() < spoiltShare) {
                response.body = Spoil(response.body);
                ++spoilt;
            }
        });
    };
    game->Restart();
    WatchCovers();

    ReturnToLobby();
    ASSERT_EQ(LevelsCompleted(), won);
    ExpectExactBalances();
    TryToBuyCoins();
    driver::PlayCampaign(*game, won + 1);

    ExpectNothingLost(won + 1);
    fmt::print("{} answers spoilt\n", spoilt);
}

INSTANTIATE_TEST_SUITE_P(Seed, MalformedAnswers, Seeds(3, 100));

class UnreadableRecord : public Endurance {};

TEST_F(UnreadableRecord, IsNotStartedAfreshInSilence) {
    options.prepare = [this](Container& root) {
        Listen(root.Resolve<LocalTransport>().Answering, [](const BackendRequest& request, HttpResponse& response) {
            if (request.Operation() == "GetUserData") {
                response.body = R"({"code": 200, "data": {"Data": {"WorldProgression": {"Value": "{broken"}}}})";
            }
        });
    };
    LaunchAs({});
    game->Until(NavigationRoutes::ErrorPopup.path);
    EXPECT_THAT(TextOf("message"), testing::HasSubstr("saved game was damaged"));
    game->Tap("okButton");
    game->Until(NavigationRoutes::LobbyScene.path);
}

} // namespace
} // namespace dishwave::test
