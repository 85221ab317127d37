/*
 * Follows the queue of visitors in the lobby, whose boards show missions and whose rewards fly to
 * the player. Tests place missions in the saved progression, start the game, let the queue come to
 * rest and then read boards, coins and stored missions. Time matters throughout: rewards are paid
 * while icons fly, and time limits run on while the player is elsewhere. Restarts and changes of
 * scene in the middle check that a reward is paid exactly once and that nothing of a left lobby
 * remains.
 */
#include "lobby/rewards/FlyRewardsAnimationHandler.h"
#include "lobby/world/WorldView.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace catalogue;
using namespace navigation;
using namespace player;
using namespace testing;
using enum MissionType;

// With these amounts the balance tells how often the reward was paid: 100 for never, 170 for once,
// 240 for twice.
constexpr int coins = 100;
constexpr int reward = 70;
constexpr Seconds untilQueueRests = 8s;

MissionProgressInfo Mission(int level, MissionType type, std::chrono::seconds timeLeft = 1h) {
    // The mission is dated ten seconds back and its target is that age plus the time left. An hour
    // left gives 3610 seconds; -5 gives a target of 5 seconds, which ran out five seconds ago.
    constexpr auto age = 10s;
    return {.levelId = std::to_string(level),
            .missionType = type,
            .targetValue = static_cast<int>((age + timeLeft).count()),
            .reward = {KnownItems::Coin, reward},
            .generatedTime = JsonDateTime::From(Clock().UtcNow() - age)};
}

class Visitors : public Journey {
protected:
    void StartAtLevel6(std::vector<MissionProgressInfo> missions, const std::string& lastLevelId = {}) {
        StartAs({.levelOrder = 6, .items = {{KnownItems::Coin, coins}}, .adjustProgression = [=](auto& progression) {
                     progression.lastLevelId = lastLevelId;
                     progression.missionsProgress = missions;
                 }});
    }

    // Its time has run out since.
    void StartAfterWinningTimeMission() {
        // The limit is over, but the win was noted before, so the reward is still owed.
        MissionProgressInfo won = Mission(5, TimeLimit, -5s);
        won.isRewardWon = true;
        StartAtLevel6({won}, "5");
    }

    // Looked up anew on each call, because a restart or a change of scene builds another world
    // view.
    std::vector<lobby::WorldVisitorViewContainer>& Queue() {
        return game->GetStage().FindView<lobby::WorldView>()->visitorItems;
    }
    bool HasBoard(int place) { return Queue().at(place).visitorView->hintTableView.IsActive(); }
    // The entry is found by position, level 6 at index 5, so the stored list must also hold
    // entries for the levels before it. at() throws if it is shorter.
    MissionProgressInfo Stored(int level) { return Profile().GetWorldProgression().missionsProgress.at(level - 1); }
};

TEST_F(Visitors, WalkInOnceAndShowTheirBoardsOnArrival) {
    // Clearing the flag makes the visitors walk in; after the restart below they must already
    // stand in place with their boards.
    StartAs({.levelOrder = 6, .adjustProgression = [](auto& p) { p.levelProgress.isCameVisitors = false; }});
    EXPECT_FALSE(HasBoard(0));
    game->Wait(untilQueueRests);
    for (const auto& place : Queue()) {
        EXPECT_LT(place.visitorView.LocalPosition().Length(), 0.01);
    }
    EXPECT_TRUE(HasBoard(0));
    EXPECT_FALSE(HasBoard(1)) << "level 7 has no mission";
    const std::size_t generated = Events("client special generated").size();
    EXPECT_GT(generated, 0);

    Restart();
    EXPECT_TRUE(HasBoard(0));
    // The count must stay as it was, so the restart has generated no missions anew.
    EXPECT_THAT(Events("client special generated"), SizeIs(generated));
}

TEST_F(Visitors, TheServedOnePaysWhenItsIconLandsAndTheQueueMovesUp) {
    StartAfterWinningTimeMission();
    // Kept as handles to the objects themselves, since the places in the queue will hold other
    // visitors after it has moved up.
    const Transform served = Queue()[0].visitorView;
    const Transform next = Queue()[1].visitorView;
    EXPECT_EQ(Count(KnownItems::Coin), coins);

    game->Wait(untilQueueRests);
    EXPECT_EQ(Count(KnownItems::Coin), coins + reward);
    EXPECT_FALSE(served.Exists());
    // The visitor of level 6 has taken the first place, so the one of level 8 now stands at index
    // 2.
    EXPECT_EQ(Queue()[0].visitorView, next);
    EXPECT_TRUE(HasBoard(2)) << "the visitor of level 8 has come";

    Restart();
    game->Wait(untilQueueRests);
    EXPECT_EQ(Count(KnownItems::Coin), coins + reward);
}

TEST_F(Visitors, ARewardInFlightSurvivesTheEndOfTheGame) {
    StartAfterWinningTimeMission();
    ASSERT_EQ(Count(KnownItems::Coin), coins);
    // The first restart interrupts the flight and must still pay the reward; the second must not
    // pay it again.
    for (int start = 0; start < 2; ++start) {
        Restart();
        game->Wait(untilQueueRests);
        EXPECT_EQ(Count(KnownItems::Coin), coins + reward);
    }
}

TEST_F(Visitors, ARewardInFlightIsPaidAsSoonAsThePlayerTurnsAway) {
    StartAfterWinningTimeMission();
    Open(NavigationRoutes::StorePopup);
    // Checked without any waiting: leaving the lobby's view pays at once. The check after the
    // pause shows that the interrupted flight does not pay a second time.
    EXPECT_EQ(Count(KnownItems::Coin), coins + reward);
    game->Wait(untilQueueRests);
    EXPECT_EQ(Count(KnownItems::Coin), coins + reward);
}

TEST_F(Visitors, NoBoardPromisesWhatCannotBeHad) {
    // At first the visitors of levels 5 and 6 hold the first two places. Once the served one has
    // gone, level 6 is in front and may show its current try, while level 7 behind it may not yet.
    StartAtLevel6({Mission(5, FirstTryLimit), Mission(6, CurrentTryLimit), Mission(7, CurrentTryLimit)}, "5");
    EXPECT_FALSE(HasBoard(0)) << "served, but the mission was not won";
    EXPECT_FALSE(HasBoard(1)) << "the current try is not yet this visitor's";

    game->Wait(untilQueueRests);
    EXPECT_TRUE(HasBoard(0));
    EXPECT_EQ(TextOf("conditionSubTitle"), "CURRENT TRY");
    EXPECT_FALSE(HasBoard(1));
    EXPECT_EQ(Count(KnownItems::Coin), coins);
}

TEST_F(Visitors, ATimeMissionRunsOutOnceThoughItsVisitorArrivedTwice) {
    StartAtLevel6({Mission(6, TimeLimit, 20s)}, "5");
    int stops = 0;
    // The visitor of level 6 starts at index 1, behind the served one, and arrives a second time
    // when the queue moves up. A timer started at both arrivals would stop twice.
    const Subscription counting = Queue()[1].visitorView->hintTableView->OnStopTimer.Subscribe([&] { ++stops; });
    game->Wait(untilQueueRests);
    // Of the 20 seconds 8 have been waited, and the start took a little more, so 9 to 11 seconds
    // may be left.
    EXPECT_THAT(TextOf("conditionSubTitle"), MatchesRegex("00:00:(09|1[01])"));
    EXPECT_EQ(Stored(6).missionType, TimeLimit);

    // By now 28 seconds have passed, so the limit is over and the mission must be stored as one
    // without reward.
    game->Wait(20s);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Stored(6).missionType, WithoutReward);
}

// A loss keeps missions as they were, so a time limit may have run out meanwhile. Its board breaks at once, under the
// mission's name rather than under whatever the board last said.
TEST_F(Visitors, ATimeMissionThatRanOutDuringALostLevelSaysWhatWasLost) {
    // The neighbours have no reward, so the text read below can only come from the board of level
    // 7.
    StartAtLevel6({Mission(6, WithoutReward), Mission(7, TimeLimit, 30s), Mission(8, WithoutReward)});
    Open(NavigationRoutes::EmptyScene);
    // Forty seconds outside the lobby outlast the 30 that the mission had left.
    game->Wait(40s);
    Open(NavigationRoutes::LobbyScene, {.parameters = {{NavigationParams::Lose, true}}});
    game->Wait(0.5s);
    EXPECT_TRUE(HasBoard(1));
    EXPECT_EQ(TextOf("conditionSubTitle"), "TIME LIMIT");

    game->Wait(untilQueueRests);
    EXPECT_EQ(Stored(7).missionType, WithoutReward);
}

TEST_F(Visitors, RewardsFromTheLevelFlyInTheirOrder) {
    LaunchAs({.cachedRewards = {{KnownItems::BoosterUndo, 1}, {"CO", 50}, {"ST", 2}, {"HA", 3}, {"CO", 5}}});
    game->Until("Lobby");
    std::vector<std::string> started;
    int landed = 0;
    const auto handler = game->GetStage().FindView<lobby::FlyRewardsAnimationHandler>();
    const Subscription starts = handler->OnRewardFlyStart.Subscribe([&](const auto& id) { started.push_back(id); });
    const Subscription ends = handler->OnRewardFlyEnds.Subscribe([&] { ++landed; });

    game->Wait(4s);
    // The order of flight is not the order of the list. Both coin rewards share one flight and so
    // do the three hammers, while the two stars fly one by one, which makes five flights.
    EXPECT_THAT(started, ElementsAre("HA", "CO", "ST", "ST", KnownItems::BoosterUndo));
    EXPECT_EQ(landed, 5);
    EXPECT_THAT(game->GetStage().FindViews<lobby::FlyReward>(), IsEmpty());
}

TEST_F(Visitors, AWorldThatTheCatalogueLacksGivesWayToTheFirstUnfinishedOne) {
    StartAs({.levelOrder = 22, .adjustProgression = [](auto& p) { p.currentWorld = "world/closed"; }});
    EXPECT_EQ(Profile().GetWorldProgression().currentWorld, "world/trattoria");
    EXPECT_TRUE(Queue()[0].visitorView.Exists());
}

TEST_F(Visitors, ALobbyLeftWhileItsVisitorsAreMadeLeavesNoneOfThem) {
    StartAtLevel6({});
    const auto visitors = [&] { return game->GetStage().FindViews<lobby::VisitorView>(); };
    const auto before = visitors();
    // The task is kept but not waited for, so the test can act while the lobby is still being
    // built.
    const Task<> lobby = game->Get<INavigation>().Navigate(NavigationRoutes::LobbyScene);
    game->WaitFor(
        [&] {
            // The old lobby's visitors may still be there, so it is not enough to find some. There
            // must be fewer than before, and the first must not be one of the old; only then is
            // the new queue half made.
            const auto now = visitors();
            return !now.empty() && now.size() < before.size() && std::ranges::find(before, now.front()) == before.end();
        },
        "the new lobby to have made some of its visitors");

    Open(NavigationRoutes::EmptyScene);
    // Gives work that was still under way time to add a late visitor, which the last check would
    // then find.
    game->Wait(1s);
    EXPECT_THAT(visitors(), IsEmpty());
}

} // namespace
} // namespace dishwave::test
