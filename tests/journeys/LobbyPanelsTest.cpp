/*
 * Checks what the lobby's counters, timers, popups and dishes show against the inventory, the
 * profile and the clock behind them. A test starts a prepared player, taps its way through the
 * panels, and moves the clock or restarts the game where time or saving matters. Labels are read
 * as the player sees them, and the stored counts are read beside them, since the two may differ
 * while rewards are still on their way.
 */
#include "lobby/panels/LobbyTopPanelView.h"
#include "lobby/showcase/ShowcaseItems.h"
#include "platform/device/IsoTime.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace testing;
using namespace catalogue::KnownItems;
using lobby::LobbyTopPanelView;

class LobbyPanels : public Journey {
protected:
    // Looked up at each call, since a restart or a new lobby replaces the view and a kept
    // reference would point to the old one.
    LobbyTopPanelView& TopPanel() { return *game->GetStage().FindView<LobbyTopPanelView>(); }
    std::string CoinsShown() { return Label(TopPanel().coinsPanel->IconTransform()).Text(); }
    std::string HammersShown() { return Label(TopPanel().hammersPanel->IconTransform()).Text(); }

    void OpenBy(const std::string& button, std::string_view path) {
        game->Tap(button);
        game->Until(path);
        game->Wait(0.5s);
    }

    // Leaves the game running, but skips the time in one frame.
    void Skip(Seconds time) {
        game->GetClock().Advance(time);
        game->Wait(3s);
    }

    // Every time that the backend tells is moved by `shift`, as by a backend whose clock is that far from the device's.
    static void ShiftTimes(Json& answer, std::chrono::minutes shift) {
        // Goes down through objects and arrays alike, so a time is found at any depth. Under these
        // keys only strings are moved, and a null stays as it is. With a shift of -60 minutes,
        // 12:00 becomes 11:00.
        for (auto& [key, value] : answer.items()) {
            if (value.is_string() && (key == "Time" || key == "RechargeTime" || key == "Expiration")) {
                value = ToIsoTime(ParseIsoTime(value).value() + shift);
            } else if (value.is_structured()) {
                ShiftTimes(value, shift);
            }
        }
    }

    void StartAfterLastLevel(int levelOrder) {
        StartAs({.levelOrder = levelOrder,
                 .adjustProgression = [](auto& progression) { ++progression.levelProgress.level; }});
    }
};

TEST_F(LobbyPanels, CountersLeaveRewardsOutUntilTheyLand) {
    StartAs({.items = {{Coin, 12'300}, {Hammer, 1}}, .cachedRewards = {{Coin, 200}, {Hammer, 3}}});
    EXPECT_EQ(CoinsShown(), "12,300");
    EXPECT_EQ(HammersShown(), "1");
    // Time for the rewards to land: 12,300 + 200 coins and 1 + 3 hammers.
    game->Wait(3s);
    EXPECT_EQ(CoinsShown(), "12,500");
    EXPECT_EQ(HammersShown(), "4");
}

TEST_F(LobbyPanels, ComingBackEmptyHandedDoesNotFreezeTheHammers) {
    StartAs({.items = {{Hammer, 2}}});
    // The list of rewards is there but empty, so nothing will ever land. The counter must not wait
    // for it, and has to follow the two hammers down to zero when they are spent.
    Open(navigation::NavigationRoutes::LobbyScene,
         {.parameters = {{navigation::NavigationParams::CachedRewards, std::vector<catalogue::SeveralItem>()}}});
    EXPECT_TRUE(IsShown("upgradeButtonNotification"));
    game->Tap("upgradeButton");
    game->Tap("autoUpgradeButton");
    game->Tap("backButton");
    game->Wait(1s);
    EXPECT_EQ(HammersShown(), "0");
    EXPECT_FALSE(IsShown("upgradeButtonNotification"));
}

TEST_F(LobbyPanels, WithoutLivesThePlayerWaitsForOneToRecharge) {
    StartAs({.items = {{Life, 0}}});
    EXPECT_THAT(TextOf("timerText"), StartsWith("29:"));
    game->Wait(0.5s);
    OpenBy("playButton", "LevelStartPopup");
    OpenBy("playButton", "BuyLivesPopup");
    EXPECT_EQ(TextOf("heartsAmount"), "0");

    // A life takes half an hour. The popup and the panel behind it have separate labels, and both
    // have to follow.
    Skip(30min);
    EXPECT_EQ(TextOf("heartsAmount"), "1");
    EXPECT_EQ(TextOf("heartsCount"), "1");
    game->Tap("closeButton");
    UntilClosed("BuyLivesPopup");

    // Two hours are four more lives, which with the one already there makes the full five.
    Restart(2h);
    EXPECT_EQ(TextOf("heartsCount"), "5");
    EXPECT_EQ(TextOf("timerText"), "Full");
    game->Tap("heartsTimerFrameView");
    game->Wait(0.5s);
    EXPECT_FALSE(game->IsOpen("BuyLivesPopup"));
}

TEST_F(LobbyPanels, ARefillIsPaidOnceHoweverOftenItIsTapped) {
    StartAs({.items = {{Life, 2}, {Coin, 1000}}});
    OpenBy("heartsTimerFrameView", "BuyLivesPopup");
    // Both taps have to wait for the inventory, and so see the same two lives.
    const Vec2 buy = game->FindTappable("buyButton").Position();
    // The reload keeps the inventory busy while both presses arrive.
    const Task<> loading = game->Get<player::IInventoryDebug>().ForceLoadInventory();
    for (int tap = 0; tap < 2; ++tap) {
        game->Host().Press(buy);
        game->Host().Release(buy);
    }
    UntilClosed("BuyLivesPopup");
    EXPECT_EQ(TextOf("timerText"), "Full");

    // The counts are read after a restart, so they are what was saved: 1000 - 400 coins, and three
    // lives added to two.
    Restart();
    EXPECT_EQ(Count(Life), 5);
    EXPECT_EQ(Count(Coin), 600);
    EXPECT_THAT(Events("lives refilled"), ElementsAre(Json{{"currency LI", 3}, {"currency CO", -400}}));
}

TEST_F(LobbyPanels, ARefillLeadsToTheStoreWithoutCoinsAndChargesNothingWhenFull) {
    // One coin short of the price of 400.
    StartAs({.items = {{Life, 4}, {Coin, 399}}});
    OpenBy("heartsTimerFrameView", "BuyLivesPopup");
    OpenBy("buyButton", "StorePopup");
    EXPECT_THAT(Events("no coins"), ElementsAre(Json{{"place", "BuyLivesPopup"}}));
    game->Tap("closeButton");
    UntilClosed("StorePopup");

    // The player can now pay, but with six lives has nothing to refill. The button then only
    // closes the popup and leaves the 400 coins alone.
    game->Finish(Inventory().MakeInventoryTransaction({{Coin, 1}, {Life, 2}}));
    game->Tap("buyButton");
    UntilClosed("BuyLivesPopup");
    EXPECT_EQ(Count(Life), 6);
    EXPECT_EQ(Count(Coin), 400);
}

TEST_F(LobbyPanels, UnlimitedLivesCountDownAndThenGiveWayToTheRealOnes) {
    // The number of unlimited lives is their time in minutes. While it runs, the count of real
    // lives is hidden and the popup for buying more stays shut.
    StartAs({.items = {{Life, 1}, {LifeUnlimited, 10}}});
    EXPECT_FALSE(IsShown("heartsCount"));
    EXPECT_THAT(TextOf("timerText"), StartsWith("09:"));
    game->Tap("heartsTimerFrameView");
    game->Wait(0.5s);
    EXPECT_FALSE(game->IsOpen("BuyLivesPopup"));

    Skip(10min);
    EXPECT_EQ(TextOf("heartsCount"), "1");
    EXPECT_TRUE(IsShown("plusImage"));
}

TEST_F(LobbyPanels, CountdownsRunOnTheBackendsClockWhereverTheDevicesStands) {
    // Held outside the hook, which returns before the first answer arrives. Each round assigns a
    // new subscription in place of the last.
    Subscription shifting;
    for (const std::chrono::minutes deviceAhead : {60min, -60min, 10min}) {
        SCOPED_TRACE("the device " + std::to_string(deviceAhead.count()) + " min ahead");
        options.prepare = [&shifting, deviceAhead](Container& root) {
            shifting =
                root.Resolve<LocalTransport>().Answering.Subscribe([=](const BackendRequest&, HttpResponse& answer) {
                    Json body = Json::parse(answer.body);
                    // A device that is 60 minutes ahead sees the backend's times 60 minutes in the
                    // past, hence the minus.
                    ShiftTimes(body, -deviceAhead);
                    answer.body = body.dump();
                });
        };
        // The next life is half an hour away, the end of the unlimited ones ten minutes.
        StartAs({.items = {{Life, 0}, {LifeUnlimited, 10}}});
        EXPECT_THAT(TextOf("timerText"), StartsWith("09:"));
        Open(navigation::NavigationRoutes::BuyLivesPopup);
        game->Wait(0.5s);
        EXPECT_THAT(TextOf("timerText"), StartsWith("29:"));

        game->Tap("closeButton");
        UntilClosed("BuyLivesPopup");
        Skip(10min);
        EXPECT_EQ(TextOf("heartsCount"), "0");
        // Ten minutes of the thirty are gone: the unlimited lives have ended, and the next real
        // one is just under twenty minutes away. A countdown on the device's own clock would be
        // off by the shift.
        EXPECT_THAT(TextOf("timerText"), StartsWith("19:"));
    }
}

TEST_F(LobbyPanels, SettingsSurviveARestart) {
    // Sounds start off and music on, and one tap on each swaps them.
    StartAs({.settings = {.isSoundsOn = false, .isHapticOn = false}});
    OpenBy("settingsButton", "SettingsPopup");
    EXPECT_FALSE(IsShown("hapticPanel"));
    game->Tap("musicToggle");
    game->Tap("soundToggle");
    game->Tap("closeButton");

    Restart();
    // The haptic setting has no panel here to change it, and must still be saved as it was.
    EXPECT_EQ(Profile().GetSettingsData(), (player::SettingsData{.isMusicOn = false, .isHapticOn = false}));
    OpenBy("settingsButton", "SettingsPopup");
    EXPECT_FALSE(Toggle(game->FindTappable("musicToggle")).IsOn());
    EXPECT_TRUE(Toggle(game->FindTappable("soundToggle")).IsOn());
}

TEST_F(LobbyPanels, SettingsHandThePlayersIdToSupport) {
    StartAs({});
    OpenBy("settingsButton", "SettingsPopup");
    game->Tap("settingsSupport");
    EXPECT_THAT(TextOf("userInfoText"), AllOf(HasSubstr(Profile().UserId()), HasSubstr("copied")));
    game->Tap("supportButton");
    EXPECT_TRUE(log.Has("?subject=Support%20User%20ID%20" + Profile().UserId() + "&body="));
    EXPECT_THAT(Events("support pressed"), ElementsAre(Json{{"place", "SettingsPopup"}}));
}

TEST_F(LobbyPanels, TheHammerCounterLeadsToTheNextLevel) {
    StartAs({.levelOrder = 23});
    EXPECT_EQ(TextOf("playButtonLevelText"), "23");
    OpenBy("hammersFrameView", "UpgradeProposalPopup");
    OpenBy("playButton", "LevelStartPopup");
    EXPECT_FALSE(game->IsOpen("UpgradeProposalPopup"));
}

TEST_F(LobbyPanels, WhenAWorldsLevelsRunOutPlayingMeansUpgrading) {
    StartAfterLastLevel(20);
    EXPECT_EQ(TextOf("playButtonLevelText"), "20");
    // Either way leads to the upgrades, and backButton returns to the lobby for the next round.
    for (const std::string button : {"playButton", "finalBlock"}) {
        game->Tap(button);
        game->Tap("backButton");
    }
    OpenBy("hammersFrameView", "UpgradeProposalPopup");
    game->Tap("playButton");
    game->Tap("backButton");
    // The log covers the whole test, so this also catches a start popup that opened and closed
    // again.
    EXPECT_FALSE(log.Has("LevelStartPopup"));
}

TEST_F(LobbyPanels, AfterTheLastLevelASignStandsInForThePlayButton) {
    StartAfterLastLevel(75);
    EXPECT_FALSE(game->FindTappable("playButton"));
    game->Wait(2s);
    EXPECT_FALSE(IsShown("toolTip"));
    game->Tap("buttonUnderConstruction");
    EXPECT_TRUE(IsShown("toolTip"));
}

TEST_F(LobbyPanels, ADishExplainsItselfUntilTheStripIsScrolled) {
    StartAs({.levelOrder = 3});
    // Counted from zero, this is the fourth dish, which the player at level 3 has not unlocked
    // yet.
    const auto dish = game->GetStage().FindViews<lobby::RecipeLobbyView>().at(3);
    game->Tap(dish);
    EXPECT_EQ(TextOf("tooltipText"), "Reach level 4 to unlock the new recipe");
    // The drag begins on the dish itself, so the touch that scrolls is not taken for another tap
    // on it.
    game->Drag(dish.Position(), dish.Position() - Vec2{300, 0}, 0.3s);
    game->Wait(1s);
    EXPECT_FALSE(IsShown("tooltipText"));
}

// A binding that builds an array or an object each time that it follows a clip leaves garbage in every frame, and
// collecting it takes a frame's time now and then.
TEST_F(LobbyPanels, AtRestTheLobbyLeavesTheScriptsNoGarbage) {
    StartAs({.items = {{Hammer, 1}}});
    // The lobby is still moving when it opens. Only after that is the memory of the scripts
    // measured.
    game->Wait(3s);
    const std::size_t before = game->GetStage().ScriptBytes();
    game->Wait(4s);
    // Leaves room for a small allocation now and then. Garbage made in each frame would add up to
    // more within the four seconds.
    EXPECT_LT(game->GetStage().ScriptBytes(), before + 16 * 1024);
}

TEST_F(LobbyPanels, ALobbyLeftWhileItsDishesAreMadeLeavesNoneOfThem) {
    StartAs({.levelOrder = 3});
    const auto dishes = [&] { return game->GetStage().FindViews<lobby::RecipeLobbyView>(); };
    const auto before = dishes();
    // Not awaited, so that frames can pass while the new lobby is being built.
    const Task<> lobby = game->Get<navigation::INavigation>().Navigate(navigation::NavigationRoutes::LobbyScene);
    game->WaitFor(
        [&] {
            const auto now = dishes();
            // True only halfway: there are some dishes, fewer than before, and the first is not
            // one of the old lobby's.
            return !now.empty() && now.size() < before.size() && std::ranges::find(before, now.front()) == before.end();
        },
        "the new lobby to have made some of its dishes");

    Open(navigation::NavigationRoutes::EmptyScene);
    game->Wait(1s);
    // Dishes that were still to be made must not turn up after their lobby has gone.
    EXPECT_THAT(dishes(), IsEmpty());
}

} // namespace
} // namespace dishwave::test
