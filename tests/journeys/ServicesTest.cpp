/*
 * Checks three services at work in a running game: the popup that asks to reconnect, the spinner
 * for network requests, and the tag that tells the push service when lives will be full. The popup
 * and the spinner are asked for through their interfaces and give back a task or a request that
 * the test holds while it drives the game. The tag is read from the recorded telemetry after the
 * inventory has changed.
 */
#include "framework/interfaces/TimestampHelper.h"
#include "services/interfaces/INetworkLoadingIndicator.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace navigation;
namespace KnownItems = catalogue::KnownItems;

class Services : public Journey {
protected:
    // Returns while the popup is still open. The answer arrives as the test taps and lets time
    // pass.
    Task<bool> AskToReconnect() {
        return game->Get<INavigation>().NavigateAndWaitForClose<bool>(NavigationRoutes::ConnectionErrorPopup,
                                                                      {.popupLayer = PopupLayer::Top});
    }

    // The returned source is the request itself: the spinner stays until it is completed, failed
    // or destroyed, so a caller that ignores it keeps nothing on screen.
    CompletionSource<> ShowSpinner() {
        return game->Get<services::INetworkLoadingIndicator>().RequestLoadingShowing("Test", PopupLayer::Normal);
    }

    std::size_t SpinnersShown() {
        // The spinner follows its requests with a frame's delay, so some time must pass before the
        // stage is searched.
        game->Wait(0.1s);
        return game->GetStage().FindObjects("spinner").size();
    }

    // Reads the latest tag, so at least one must have been sent before.
    std::int64_t LifeTag() const { return Telemetry("push", "SendTag").back()["value"]; }
};

TEST_F(Services, TheConnectionPopupAnswersTrueOnlyOnceARetryGetsThrough) {
    options.startsGame = false;
    LaunchAsNewPlayer();
    SetNetwork(false);

    const Task<bool> givenUp = AskToReconnect();
    game->Tap("retryButton");
    // Clicks the button object directly, without a touch, while the retry is under way. The popup
    // must ignore it, which is why the task is still open after the retry has failed.
    Button(game->GetStage().FindObjects("closeButton").at(0)).Click();
    EXPECT_EQ(SpinnersShown(), 1);
    game->Wait(2s);
    EXPECT_EQ(SpinnersShown(), 0);
    EXPECT_FALSE(givenUp.IsDone());
    game->Tap("closeButton");
    EXPECT_FALSE(game->Finish(givenUp));

    const Task<bool> reconnected = AskToReconnect();
    game->Tap("retryButton");
    // Lets the second retry fail before the network returns, so that success has to come from the
    // third tap.
    game->Wait(2s);
    SetNetwork(true);
    game->Tap("retryButton");
    EXPECT_TRUE(game->Finish(reconnected));
    EXPECT_EQ(SpinnersShown(), 0);
}

TEST_F(Services, OneSpinnerStaysUntilTheLastRequestEndsHoweverItEnds) {
    options.startsGame = false;
    LaunchAsNewPlayer();

    const auto completed = ShowSpinner();
    const auto failed = ShowSpinner();
    // Held in an optional so that the request can be destroyed at a chosen moment without a
    // result.
    std::optional dropped = ShowSpinner();
    completed.SetResult();
    failed.SetFailure(std::make_exception_ptr(std::runtime_error("No luck.")));
    // The failure reaches whoever reads the task. For the spinner it is just another end of a
    // request.
    EXPECT_THROW(failed.GetTask().Result(), std::runtime_error);
    EXPECT_EQ(SpinnersShown(), 1);
    dropped.reset();
    EXPECT_EQ(SpinnersShown(), 0);

    const auto later = ShowSpinner();
    EXPECT_EQ(SpinnersShown(), 1);
}

// It shows a frame after it is asked for, but no touch passes to what it covers meanwhile.
TEST_F(Services, ASpinnerTakesTouchesFromTheFrameThatAsksForIt) {
    LaunchAs({});
    game->Until("Lobby");
    game->Wait(2s);
    const Transform play = game->GetStage().FindObjects("playButton").at(0);
    ASSERT_TRUE(game->TakesTouch(play));

    std::optional spinner = ShowSpinner();
    // No frame has passed since the request, so the touch is blocked before the spinner can be
    // seen.
    EXPECT_FALSE(game->TakesTouch(play));
    game->Step();
    EXPECT_FALSE(game->TakesTouch(play));
    EXPECT_EQ(SpinnersShown(), 1);
    spinner.reset();
    game->Step();
    EXPECT_TRUE(game->TakesTouch(play));
}

TEST_F(Services, ThePushServiceLearnsWhenLivesWillBeFull) {
    constexpr std::int64_t oneLife = 1800;
    constexpr std::int64_t unlimitedLivesMark = 328'500'000;
    LaunchAs({.items = {{KnownItems::Life, 2}}});
    // Two lives are there and three are missing, so they are full after 3 * 1800 = 5400 seconds.
    // The time is taken before the loader runs, hence the tolerance of one second below.
    const std::int64_t full = TimestampHelper::ToUnixTimestamp(game->GetClock().UtcNow()) + 3 * oneLife;
    WaitForLoader();
    EXPECT_EQ(Telemetry("push", "SetExternalUserId").at(0)["userId"], Profile().UserId());
    EXPECT_NEAR(LifeTag(), full, 1);

    // Both tasks are finished before the tag is read, so the latest tag already reflects the
    // grant.
    const auto grant = [this](const char* itemId, int amount) {
        game->Finish(Inventory().MakeInventoryTransaction(itemId, amount));
        game->Finish(Inventory().SyncCachedInventory({}));
    };
    // An hour is 3600 seconds, longer than the 1800 for one life but shorter than the 5400 until
    // all are back, and the tag does not move.
    grant(KnownItems::LifeUnlimited1H, 1);
    EXPECT_NEAR(LifeTag(), full, 1) << "They outlast the wait for the next life.";
    grant(KnownItems::LifeUnlimited, 10);
    // While lives are missing, the mark is added to the time at which they will be full.
    EXPECT_NEAR(LifeTag(), full + unlimitedLivesMark, 1);
    grant(KnownItems::Life, 3);
    // With all five lives there is no time to add, so the tag is the bare mark and can be compared
    // exactly.
    EXPECT_EQ(LifeTag(), unlimitedLivesMark);
}

} // namespace
} // namespace dishwave::test
