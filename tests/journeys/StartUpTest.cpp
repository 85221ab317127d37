#include "catalogue/interfaces/GameSettings.h"
#include "platform/device/Preferences.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace navigation;
using testing::ElementsAre;
using testing::IsEmpty;
namespace KnownItems = catalogue::KnownItems;

constexpr auto loader = "LobbyLoadingPopup";
constexpr auto upgradeLink = "https://dishwave.example/newer";

// Stands in for a window that the start-up hands over to, so that these journeys end where the start-up does.
class Destination final : public INavigationRoutePresenter {
public:
    explicit Destination(std::map<std::string_view, RouteParameters>& arrivals) : arrivals(arrivals) {}

    Task<> Open(Route route, RouteParameters parameters, PopupLayer /*popupLayer*/, INavigation* opener) override {
        arrivals[route.path] = parameters;
        navigation = opener;
        co_return;
    }
    void Close() override { navigation->Closed(*this, {}); }

private:
    std::map<std::string_view, RouteParameters>& arrivals;
    INavigation* navigation = nullptr;
};

class StartUp : public Journey {
protected:
    StartUp() {
        options.prepare = [this](Container& root) {
            for (const Route route : {NavigationRoutes::LevelStartPopup, NavigationRoutes::LobbyScene}) {
                root.Unbind<INavigationRoutePresenter>(route.ToString());
                root.BindFactory<INavigationRoutePresenter>([this] { return std::make_shared<Destination>(arrivals); },
                                                            route.ToString());
            }
        };
    }

    void RequireVersions(const std::string& minimum, const std::string& recommended) {
        options.launch.version = "1.9";
        titleData = TextMap{{"minimumClientVersion", minimum},
                            {"recommendedClientVersion", recommended},
                            {"clientUpgradeUrl", upgradeLink}};
    }

    std::map<std::string_view, RouteParameters> arrivals;
};

TEST_F(StartUp, ANewPlayerConsentsOnceAndIsLedToTheFirstLevel) {
    LaunchAsNewPlayer();
    game->Until("GDPRPopup");
    game->Wait(1s);
    const Button accept(game->FindTappable("acceptButton"));
    accept.Click();
    accept.Click();
    game->Until("LevelStartPopup");

    EXPECT_EQ(std::ranges::count(log.Lines(), "Policy Accepted!"), 1);
    EXPECT_EQ(std::any_cast<int>(arrivals.at("LevelStartPopup").at("FirshLaunch")), 0);
    EXPECT_EQ(Profile().GetWorldProgression().currentWorld, "world/grill");
    EXPECT_TRUE(Profile().GetWorldProgression().levelProgress.isCameVisitors);
    EXPECT_EQ(TextOf("progressText"), "100%");

    game->Wait(3s);
    EXPECT_TRUE(game->IsOpen(loader)) << "It stays until the level's curtain lifts.";
    game->Get<INavigation>().OnCloseWindowHandler(NavigationRoutes::LevelLoadingPopup);
    UntilClosed(loader);
    EXPECT_FALSE(game->IsOpen("GDPRPopup"));
    EXPECT_THAT(Telemetry("attribution", "SendEvent").back().dump(), testing::HasSubstr("loading_completed"));
    EXPECT_EQ(Telemetry("crash", "SetUserId").at(0)["userId"], Profile().UserId());

    Restart();
    EXPECT_TRUE(game->IsOpen("Lobby"));
    EXPECT_EQ(std::ranges::count(log.Lines(), "#Navigation# [Popup] GDPRPopup opened!"), 1);
}

TEST_F(StartUp, NothingIsSentUntilTheCurrentTermsAreAccepted) {
    StartAs({});
    game->Get<Preferences>().SetInt("PolicyVersion", game->Get<catalogue::GameSettings>().gDPRVersion - 1);
    game->Restart();
    std::vector<std::string> requests;
    const auto listening =
        Line().Sending.Subscribe([&](const BackendRequest& request) { requests.push_back(request.Operation()); });

    game->Until("GDPRPopup");
    game->Wait(30s);
    EXPECT_THAT(requests, IsEmpty());

    game->Tap("acceptButton");
    WaitForLoader();
    EXPECT_EQ(requests.at(0), "LoginWithCustomID");
    EXPECT_TRUE(game->IsOpen("Lobby"));
}

TEST_F(StartUp, BothPoliciesOpenFromTheirLinks) {
    LaunchAsNewPlayer();
    game->Until("GDPRPopup");
    game->Wait(1s);
    const Rect text = game->GetStage().FindObjects("policyText").at(0).WorldBounds();
    const float lastLine = text.min.y + 30;
    game->TapAt({text.min.x + text.Size().x / 2, text.max.y - 30});
    EXPECT_FALSE(log.Has("Opened "));

    game->TapAt({text.min.x + text.Size().x * 0.25F, lastLine});
    EXPECT_EQ(log.Lines().back(), "Opened https://dishwave.example/terms");
    game->TapAt({text.min.x + text.Size().x * 0.75F, lastLine});
    EXPECT_EQ(log.Lines().back(), "Opened https://dishwave.example/privacy");
}

TEST_F(StartUp, AReinstalledGameOpensInTheLobbyWhereThePlayerLeftOff) {
    LaunchAs({.levelOrder = 23});
    game->Get<Preferences>().DeleteKey("FirshLaunch");
    WaitForLoader();

    EXPECT_THAT(arrivals.at("Lobby"), IsEmpty());
    EXPECT_EQ(Profile().GetWorldProgression().currentWorld, "world/trattoria");
    EXPECT_EQ(Profile().GetWorldProgression().levelProgress.level, 3);
    EXPECT_EQ(Count("world/grill"), 1);
}

TEST_F(StartUp, AFirstLaunchWithoutALifeOpensInTheLobby) {
    LaunchAs({.levelOrder = 1, .items = {{KnownItems::Life, 0}}});
    game->Get<Preferences>().DeleteKey("FirshLaunch");
    WaitForLoader();
    EXPECT_TRUE(game->IsOpen("Lobby"));
}

TEST_F(StartUp, CachedRewardsArePaidOnceAndShownInTheLobby) {
    const std::vector<catalogue::SeveralItem> rewards{{KnownItems::Coin, 30}, {KnownItems::Hammer, 2}};
    StartAs({.items = {{KnownItems::Coin, 100}}, .cachedRewards = rewards});
    EXPECT_EQ(std::any_cast<std::vector<catalogue::SeveralItem>>(arrivals.at("Lobby").at("CachedRewards")), rewards);

    Restart();
    EXPECT_THAT(arrivals.at("Lobby"), IsEmpty());
    EXPECT_EQ(Count(KnownItems::Coin), 130);
    EXPECT_EQ(Count(KnownItems::Hammer), 2);
}

TEST_F(StartUp, OfflineItSaysSoAndGoesOnByItselfWhenTheNetworkIsBack) {
    LaunchAs({});
    SetNetwork(false);
    game->Until("ConnectionErrorPopup");
    game->Wait(25s);
    EXPECT_EQ(TextOf("progressText"), "98%");
    EXPECT_THAT(Events("error happened"), ElementsAre(Json{{"error type", "reconnect"}}));

    game->Tap("closeButton");
    UntilClosed("ConnectionErrorPopup");
    game->Until("ConnectionErrorPopup");

    SetNetwork(true);
    WaitForLoader();
    EXPECT_TRUE(game->IsOpen("Lobby"));
    EXPECT_FALSE(game->IsOpen("ConnectionErrorPopup"));
}

TEST_F(StartUp, AStallAfterTheLoginIsExplainedAndEndsByItself) {
    LaunchAs({});
    Line().Inject("GetUserData", BackendFault::Fail, 100);
    game->Until("ErrorPopup");
    game->Tap("okButton");

    SetNetwork(false);
    game->Until("ConnectionErrorPopup");

    Line().ClearFaults();
    SetNetwork(true);
    WaitForLoader();
    EXPECT_TRUE(game->IsOpen("Lobby"));
    EXPECT_FALSE(game->IsOpen("ConnectionErrorPopup"));
}

TEST_F(StartUp, AVersionBelowTheMinimumGoesNoFurther) {
    RequireVersions("1.10", "2.0");
    LaunchAs({});
    game->Until("ForceUpgradeAppPopup");
    const std::string progress = TextOf("progressText");
    game->Tap("upgradeButton");
    game->Wait(5s);

    EXPECT_TRUE(log.Has(std::string("Opened ") + upgradeLink));
    EXPECT_TRUE(game->IsOpen("ForceUpgradeAppPopup"));
    EXPECT_FALSE(IsShown("closeButton"));
    EXPECT_EQ(TextOf("progressText"), progress);
    EXPECT_THAT(arrivals, IsEmpty());
}

TEST_F(StartUp, AVersionBelowTheRecommendedOneIsOfferedTheUpdateOverTheLobby) {
    RequireVersions("1.9.0", "1.9.1");
    StartAs({});
    EXPECT_TRUE(game->IsOpen("Lobby"));

    game->Tap("upgradeButton");
    EXPECT_TRUE(log.Has(std::string("Opened ") + upgradeLink));
    EXPECT_TRUE(game->IsOpen("UpgradeAppPopup"));
    game->Tap("closeButton");
    EXPECT_FALSE(game->IsOpen("UpgradeAppPopup"));
}

TEST_F(StartUp, WithoutVersionsInTheTitleDataNoUpdateIsAskedFor) {
    titleData = TextMap();
    StartAs({});
    EXPECT_TRUE(game->IsOpen("Lobby"));
    EXPECT_FALSE(game->IsOpen("UpgradeAppPopup"));
}

} // namespace
} // namespace dishwave::test
