/*
 * Opens, closes and interrupts windows through INavigation, and checks the answers given to
 * waiters, the order of window events and what is left on the stage. Most tests use
 * SamplePresenter, whose route parameters choose its template and make it close early, prepare its
 * view or fail. The Windows fixture binds it to a route and writes each opening as '+' and each
 * closing as '-' in a journal. Tests that provoke errors take them from the log and then expect
 * the next step to throw.
 */
#include "driver/Driver.h"
#include "navigation/interfaces/BindRoute.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace dishwave::navigation {
namespace {

using namespace NavigationRoutes;
using testing::HasSubstr;

constexpr Route sample = Route::Popup("Sample");

// A real popup that does as its parameters say.
class SamplePresenter final : public PopupPresenter<PopupView> {
    [[nodiscard]] std::string PopupViewPrefabKey() const override {
        // A test can name a template that does not exist here, to make the opening itself fail.
        return GetRouteParameter<std::string>("template", "Popups/ErrorOopsPopup");
    }

    Task<> BeforeSpawn() override {
        if (GetRouteParameter<bool>("closesEarly")) {
            // The close comes a frame into the opening, before there is a view to remove.
            co_await NextFrame();
            Close();
        }
    }

    // As the world map does, to have its islands drawn before they show.
    [[nodiscard]] bool PreparesView() const override { return GetRouteParameter<bool>("prepares"); }
    // Preparation has to happen while the view is still inactive, or the player would see it
    // unfinished.
    void PrepareView() override { EXPECT_FALSE(popupView->ViewObject().IsActive()); }

    void AfterSpawn() override {
        Listen(Button(stage->FindObjects("okButton").at(0)).Clicked(), [this] {
            // The first answer is the one that counts: waiters must receive true, and the second
            // call must change nothing.
            Close(true);
            Close(false);
        });
    }

    Task<> BeforeClose() override {
        if (GetRouteParameter<bool>("failsToClose")) {
            throw std::runtime_error("The hinge is stuck.");
        }
        return PopupPresenter::BeforeClose();
    }

    Stage* stage;

public:
    explicit SamplePresenter(Stage& stage) : stage(&stage) {}
};

class Windows : public testing::Test, public Listener {
protected:
    Windows() {
        BindRoute<SamplePresenter>(game.Root(), game.Root(), sample);
        Listen(navigation.OnOpenWindowHandler, [this](Route route) { journal += '+' + std::string(route.path); });
        Listen(navigation.OnCloseWindowHandler, [this](Route route) { journal += '-' + std::string(route.path); });
        // The listeners are already attached when the first scene opens, so its entry is cleared
        // and each journal starts empty with that scene as the current window.
        game.Finish(navigation.Navigate(EmptyScene));
        journal.clear();
    }

    // The log comes before the driver because the driver's initializer asks it for the expected
    // errors; the navigation reference in turn needs the driver.
    test::LogWatch log;
    driver::Driver game{{.startsGame = false, .expectedErrors = log.ExpectedErrors()}};
    INavigation& navigation = game.Get<INavigation>();
    std::string journal;

    void ExpectClosedUnseen(const Task<>& opening);
};

TEST_F(Windows, EveryWaiterGetsTheOneAnswerOfTheOneWindow) {
    log.Expect("[Popup] Sample already was opened! New spawning skipped.");
    const Task<bool> first = navigation.NavigateAndWaitForClose<bool>(sample);
    // The second request opens no window. It joins the wait for the one already open, so a single
    // tap finishes both tasks.
    const Task<bool> second = navigation.NavigateAndWaitForClose<bool>(sample);
    EXPECT_TRUE(log.Has("[Popup] Sample already was opened! New spawning skipped."));
    EXPECT_EQ(navigation.GetCurrentWindow(), sample);
    EXPECT_EQ(navigation.GetPreviousWindow(), "Empty");
    EXPECT_FALSE(first.IsDone());

    game.Tap("okButton");
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(journal, "+Sample-Sample");
    game.Wait(1s);
    EXPECT_FALSE(game.GetStage().FindView<PopupView>());
}

TEST_F(Windows, TheTopLayerTakesTheTouchBeforeALaterPopupBelowIt) {
    const Task<bool> top = navigation.NavigateAndWaitForClose<bool>(sample, {.popupLayer = PopupLayer::Top});
    game.Finish(navigation.Navigate(ErrorPopup));
    // Both popups have a button of this name. The tap must land on the one in the top layer,
    // although the other was opened later.
    game.Tap("okButton");
    EXPECT_TRUE(top.IsDone());
    EXPECT_TRUE(game.IsOpen(ErrorPopup.path));
}

TEST_F(Windows, ASceneClosesAllButTheSurvivors) {
    game.Finish(navigation.Navigate(sample, {.dontDestroyOnSceneLoad = true}));
    game.Finish(navigation.Navigate(ErrorPopup));
    game.Finish(navigation.Navigate(EmptyScene));
    // The error popup closes first, then the old scene, and the new scene opens last. Sample has
    // no '-' because it was told to survive, and the tap below still finds its button.
    EXPECT_EQ(journal, "+Sample+ErrorPopup-ErrorPopup-Empty+Empty");
    game.Tap("okButton");
    EXPECT_FALSE(game.IsOpen(sample.path));
}

TEST_F(Windows, AWaitEndsThoughItsWindowCannotOpenAndTheRouteStaysUsable) {
    // A route that nobody bound is a dead button, and fails the run that meets it.
    EXPECT_FALSE(navigation.NavigateAndWaitForClose<bool>(BuyCoinsPopup).Result());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Route worker not found for route [Popup] BuyCoins")));
    // A logged error makes the next step throw once, even after the test has taken it; later steps
    // run normally.
    EXPECT_THROW(game.Step(), driver::DriverError);

    const NavigateRequest broken{.parameters = {{"template", std::string("Popups/Nowhere")}}};
    EXPECT_FALSE(navigation.NavigateAndWaitForClose<bool>(sample, broken).Result());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Can't found asset Popups/Nowhere"),
                                                       HasSubstr("[Popup] Sample failed to open")));
    EXPECT_THROW(game.Step(), driver::DriverError);

    // The failed opening must not leave the route marked as open, or this request would be skipped
    // as a duplicate.
    game.Finish(navigation.Navigate(sample));
    EXPECT_TRUE(game.IsOpen(sample.path));
}

TEST_F(Windows, OneThatFailsWhileClosingStillLeavesTheScreen) {
    game.Finish(navigation.Navigate(sample, {.parameters = {{"failsToClose", true}}}));
    game.Wait(1s);
    Button(game.FindTappable("okButton")).Click();
    // The errors are read straight after the click, with no step between, so the failed close is
    // reported within the click itself.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("[Popup] Sample failed while closing: The hinge is stuck."));
    EXPECT_THROW(game.Step(), driver::DriverError);

    game.Wait(1s);
    EXPECT_FALSE(game.IsOpen(sample.path));
    EXPECT_FALSE(game.GetStage().FindView<PopupView>());
}

TEST_F(Windows, OneThatClosesWhileOpeningLeavesNothingBehind) {
    game.Finish(navigation.Navigate(sample, {.parameters = {{"closesEarly", true}}}));
    EXPECT_FALSE(game.GetStage().FindView<PopupView>());
    game.Finish(navigation.Navigate(EmptyScene));
    // The opening is still announced and paired with a closing, so listeners stay balanced though
    // no view was shown.
    EXPECT_EQ(journal, "+Sample-Sample-Empty+Empty");
}

TEST_F(Windows, ATapWhileAPopupIsBeingMadeReachesNothingBelowIt) {
    // A window of the scene, below the popups' layers.
    std::ignore = game.GetStage().LoadTemplate("Popups/ErrorOopsPopup").Instantiate(game.GetStage().Canvas());
    game.Wait(1s);
    const Transform button = game.FindTappable("okButton");
    int clicks = 0;
    Listen(Button(button).Clicked(), [&] { ++clicks; });

    const Task<> opening = navigation.Navigate(sample);
    EXPECT_TRUE(game.GetStage().IsMaking());
    // The opening is not finished yet, so the old button is still what is drawn at this place; its
    // click count must stay 0.
    game.TapAt(button.Position());
    game.Finish(opening);
    EXPECT_EQ(clicks, 0);
    game.Wait(1s);
    // Once the popup is up, the button that can be tapped is its own and not the one beneath it.
    EXPECT_FALSE(driver::IsWithin(game.FindTappable("okButton"), button));
}

// A popup closed, by a scene that replaces it, in the frames before it shows.
void Windows::ExpectClosedUnseen(const Task<>& opening) {
    game.Finish(navigation.Navigate(EmptyScene));
    game.Wait(1s);
    // Whoever waits for the opening must be released even though the popup was closed before it
    // showed.
    EXPECT_TRUE(opening.IsDone());
    EXPECT_FALSE(game.IsOpen(sample.path));
    EXPECT_FALSE(game.GetStage().IsMaking());
    EXPECT_FALSE(game.GetStage().FindView<PopupView>());
    EXPECT_TRUE(game.GetStage().FindObjects("okButton").empty());
    EXPECT_EQ(journal, "+Sample-Sample-Empty+Empty");
}

TEST_F(Windows, OneClosedWhileItsViewIsBeingMadeLeavesNothingBehind) {
    ExpectClosedUnseen(navigation.Navigate(sample));
}

// A popup that prepares its view has its views started out of sight a little before it shows; a tap meanwhile is the
// shield's.
TEST_F(Windows, ATapInAnyFrameOfAnOpeningReachesNothingBelowItNorThePopupUnseen) {
    std::ignore = game.GetStage().LoadTemplate("Popups/ErrorOopsPopup").Instantiate(game.GetStage().Canvas());
    game.Wait(1s);
    const Transform button = game.FindTappable("okButton");
    int clicks = 0;
    Listen(Button(button).Clicked(), [&] { ++clicks; });

    bool hasTappedUnseen = false;
    // Each round opens the popup anew and taps one step later than the round before: at once,
    // after one step, after two. The loop ends when the making is over before the tap, so every
    // frame of the opening has been tried.
    for (int frame = 0;; ++frame) {
        const Task<bool> opening =
            navigation.NavigateAndWaitForClose<bool>(sample, {.parameters = {{"prepares", true}}});
        for (int step = 0; step < frame; ++step) {
            game.Step();
        }
        if (!game.GetStage().IsMaking()) {
            break;
        }
        // Records that some tap fell while the view existed but was still being made. Without such
        // a round the test would pass and say nothing about prepared views.
        hasTappedUnseen |= static_cast<bool>(game.GetStage().FindView<PopupView>());
        // Press and release are both sent before the next step, so the whole tap belongs to the
        // frame under test.
        game.Host().Press(button.Position());
        game.Host().Release(button.Position());
        game.Step();
        game.Wait(1s);
        EXPECT_EQ(clicks, 0) << frame;
        EXPECT_FALSE(opening.IsDone()) << frame;
        // The early tap must not have closed the popup, and a tap on the visible button must still
        // do so.
        game.Tap("okButton");
        EXPECT_TRUE(opening.IsDone()) << frame;
        game.Wait(1s);
    }
    EXPECT_TRUE(hasTappedUnseen);
}

TEST_F(Windows, OneClosedWhileItsViewIsPreparedOutOfSightLeavesNothingBehind) {
    const Task<> opening = navigation.Navigate(sample, {.parameters = {{"prepares", true}}});
    // Steps until the view exists, which for a prepared popup is before it shows, and then has the
    // new scene close it.
    while (!game.GetStage().FindView<PopupView>()) {
        game.Step();
    }
    ExpectClosedUnseen(opening);
}

} // namespace
} // namespace dishwave::navigation
