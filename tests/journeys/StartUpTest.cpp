/*
 * Follows the game from launch to the lobby or the first level, and through what can hold it up:
 * consent, a missing network, a failing backend and an outdated version. The tests set up the
 * profile, the title data or the faults first, then launch and watch the loader, its popups and
 * the log. LaunchAs leaves the loader for the test to drive, while StartAs and Restart bring the
 * game as far as the lobby.
 */
#include "catalogue/interfaces/GameSettings.h"
#include "lobby/rewards/FlyRewardsAnimationHandler.h"
#include "platform/device/Preferences.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace KnownItems = catalogue::KnownItems;

constexpr auto loader = "LobbyLoadingPopup";
constexpr auto upgradeLink = "https://dishwave.example/newer";

class StartUp : public Journey {
protected:
    // Counts what is on the stage at this moment, one view for each kind of reward: 30 coins and 2
    // hammers make two.
    std::size_t RewardsInFlight() { return game->GetStage().FindViews<lobby::FlyReward>().size(); }

    // Has to be called before the launch, since it sets the game's own version, 1.9, and the title
    // data it is compared with.
    void RequireVersions(const std::string& minimum, const std::string& recommended) {
        options.launch.version = "1.9";
        titleData = TextMap{{"minimumClientVersion", minimum},
                            {"recommendedClientVersion", recommended},
                            {"clientUpgradeUrl", upgradeLink}};
    }
};

TEST_F(StartUp, ANewPlayerConsentsOnceAndIsLedToTheFirstLevel) {
    LaunchAsNewPlayer();
    game->Until("GDPRPopup");
    game->Wait(1s);
    // The button is looked up once and clicked twice in a row, so the second click arrives before
    // a frame has passed. Consent must still be recorded once.
    const Button accept(game->FindTappable("acceptButton"));
    accept.Click();
    accept.Click();
    game->Until("LevelLoading");

    EXPECT_EQ(std::ranges::count(log.Lines(), "Policy Accepted!"), 1);
    EXPECT_EQ(Profile().GetWorldProgression().currentWorld, "world/grill");
    EXPECT_TRUE(Profile().GetWorldProgression().levelProgress.isCameVisitors);
    EXPECT_EQ(TextOf("progressText"), "100%");

    UntilClosed(loader);
    EXPECT_FALSE(game->IsOpen("LevelLoading")) << "The loader stays until the level's curtain lifts.";
    game->Until("Gameplay");
    EXPECT_EQ(Count(KnownItems::Life), 5) << "The first level takes no life.";
    EXPECT_FALSE(game->IsOpen("GDPRPopup"));
    EXPECT_THAT(Telemetry("attribution", "SendEvent").back().dump(), testing::HasSubstr("loading_completed"));
    EXPECT_EQ(Telemetry("crash", "SetUserId").at(0)["userId"], Profile().UserId());

    Restart();
    EXPECT_TRUE(game->IsOpen("Lobby"));
    // The log covers both runs, so a count of one means that the second start did not ask again.
    EXPECT_EQ(std::ranges::count(log.Lines(), "#Navigation# [Popup] GDPRPopup opened!"), 1);
}

TEST_F(StartUp, NothingIsSentUntilTheCurrentTermsAreAccepted) {
    StartAs({});
    // The first start has stored the current version of the terms. One version less makes the
    // player one who agreed to older terms.
    game->Get<Preferences>().SetInt("PolicyVersion", game->Get<catalogue::GameSettings>().gDPRVersion - 1);
    game->Restart();
    std::vector<std::string> requests;
    // Subscribed after the restart, so the requests of the first start are not counted, and before
    // any time passes in the new one.
    const auto listening =
        Line().Sending.Subscribe([&](const BackendRequest& request) { requests.push_back(request.Operation()); });

    game->Until("GDPRPopup");
    // Long enough for a login, or a retry of one, to show up in the list if the game did not wait
    // for consent.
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
    // The y axis points up, so the last line, with both links, lies just above min.y and the first
    // line just below max.y.
    const float lastLine = text.min.y + 30;
    // A tap on plain text must open nothing. The links are hit at a quarter and at three quarters
    // of the width of the last line.
    game->TapAt({text.min.x + text.Size().x / 2, text.max.y - 30});
    EXPECT_FALSE(log.Has("Opened "));

    game->TapAt({text.min.x + text.Size().x * 0.25F, lastLine});
    EXPECT_EQ(log.Lines().back(), "Opened https://dishwave.example/terms");
    game->TapAt({text.min.x + text.Size().x * 0.75F, lastLine});
    EXPECT_EQ(log.Lines().back(), "Opened https://dishwave.example/privacy");
}

TEST_F(StartUp, AReinstalledGameOpensInTheLobbyWhereThePlayerLeftOff) {
    LaunchAs({.levelOrder = 23});
    // Removes the device's note of an earlier launch while the account keeps its progress, so the
    // game must go by the account.
    game->Get<Preferences>().DeleteKey("FirshLaunch");
    WaitForLoader();

    EXPECT_TRUE(game->IsOpen("Lobby"));
    EXPECT_EQ(TextOf("playButtonLevelText"), "23");
    // The world the player already owns must not be granted a second time.
    EXPECT_EQ(Count("world/grill"), 1);
}

TEST_F(StartUp, AFirstLaunchWithoutALifeOpensInTheLobby) {
    // The first level is where a first launch would lead, but with no life left the player has to
    // arrive in the lobby.
    LaunchAs({.levelOrder = 1, .items = {{KnownItems::Life, 0}}});
    game->Get<Preferences>().DeleteKey("FirshLaunch");
    WaitForLoader();
    EXPECT_TRUE(game->IsOpen("Lobby"));
}

TEST_F(StartUp, CachedRewardsArePaidOnceAndShownInTheLobby) {
    StartAs({.items = {{KnownItems::Coin, 100}}, .cachedRewards = {{KnownItems::Coin, 30}, {KnownItems::Hammer, 2}}});
    EXPECT_EQ(RewardsInFlight(), 2);

    Restart();
    EXPECT_EQ(RewardsInFlight(), 0);
    // The 30 cached coins are added to the 100 once. A second payment at the restart would make
    // 160.
    EXPECT_EQ(Count(KnownItems::Coin), 130);
    EXPECT_EQ(Count(KnownItems::Hammer), 2);
}

TEST_F(StartUp, OfflineItSaysSoAndGoesOnByItselfWhenTheNetworkIsBack) {
    LaunchAs({});
    // The network goes off before the login has been tried, so the login itself fails. The star
    // stands for the changing number of seconds.
    SetNetwork(false, {"Login error: The network is off.", "Will retry auth in * seconds"});
    game->Until("ConnectionErrorPopup");
    game->Wait(25s);
    // The progress stops short of the end, and in all this time the error is reported once, not
    // once for each retry.
    EXPECT_EQ(TextOf("progressText"), "98%");
    EXPECT_THAT(Events("error happened"), ElementsAre(Json{{"error type", "reconnect"}}));

    game->Tap("closeButton");
    UntilClosed("ConnectionErrorPopup");
    // Closing the popup does not end the wait for the network: the popup comes back as long as
    // there is none.
    game->Until("ConnectionErrorPopup");

    SetNetwork(true);
    WaitForLoader();
    EXPECT_TRUE(game->IsOpen("Lobby"));
    EXPECT_FALSE(game->IsOpen("ConnectionErrorPopup"));
}

TEST_F(StartUp, AStallAfterTheLoginIsExplainedAndEndsByItself) {
    ExpectError("Error while working with user profile: The backend is busy.");
    LaunchAs({});
    // The login is let through and the call after it fails. The count is high so that retries keep
    // failing until the faults are cleared.
    Line().Inject("GetUserData", BackendFault::Fail, 100);
    game->Until("ErrorPopup");
    game->Tap("okButton");

    // The second cause is added to the first. Both have to be lifted below before the start can go
    // on.
    SetNetwork(false, {"Error while working with user profile: The network is off."});
    game->Until("ConnectionErrorPopup");

    Line().ClearFaults();
    SetNetwork(true);
    WaitForLoader();
    EXPECT_TRUE(game->IsOpen("Lobby"));
    EXPECT_FALSE(game->IsOpen("ConnectionErrorPopup"));
}

TEST_F(StartUp, AVersionBelowTheMinimumGoesNoFurther) {
    // Versions are compared number by number: 1.10 is above 1.9 because 10 is above 9, although as
    // text it would sort below.
    RequireVersions("1.10", "2.0");
    LaunchAs({});
    game->Until("ForceUpgradeAppPopup");
    const std::string progress = TextOf("progressText");
    game->Tap("upgradeButton");
    game->Wait(5s);

    EXPECT_TRUE(log.Has(std::string("Opened ") + upgradeLink));
    EXPECT_TRUE(game->IsOpen("ForceUpgradeAppPopup"));
    EXPECT_FALSE(IsShown("closeButton"));
    // The text is the same after five seconds and a trip to the upgrade link, so loading has not
    // gone on behind the popup.
    EXPECT_EQ(TextOf("progressText"), progress);
    EXPECT_FALSE(game->IsOpen("Lobby"));
}

TEST_F(StartUp, AVersionBelowTheRecommendedOneIsOfferedTheUpdateOverTheLobby) {
    // 1.9 meets a minimum of 1.9.0, as a missing part counts as zero, and lies below 1.9.1, so the
    // update is offered but not forced.
    RequireVersions("1.9.0", "1.9.1");
    StartAs({});
    EXPECT_TRUE(game->IsOpen("Lobby"));

    game->Tap("upgradeButton");
    EXPECT_TRUE(log.Has(std::string("Opened ") + upgradeLink));
    // Following the link leaves the offer open. It takes the close button to dismiss it.
    EXPECT_TRUE(game->IsOpen("UpgradeAppPopup"));
    game->Tap("closeButton");
    EXPECT_FALSE(game->IsOpen("UpgradeAppPopup"));
}

TEST_F(StartUp, WithoutVersionsInTheTitleDataNoUpdateIsAskedFor) {
    // An empty map means that there is neither a minimum nor a recommended version to compare
    // with.
    titleData = TextMap();
    StartAs({});
    EXPECT_TRUE(game->IsOpen("Lobby"));
    EXPECT_FALSE(game->IsOpen("UpgradeAppPopup"));
}

} // namespace
} // namespace dishwave::test
