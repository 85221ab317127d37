/*
 * Plays the game through its own buttons until enough levels are completed or something asked for
 * comes in sight. Each pass looks at what is open, does at most one thing about it, lets a little
 * game time go by and then checks that the campaign still gets on. Popups are answered first, then
 * a level is started or played, and only then is the lobby attended to. The campaign ends once the
 * lobby has had nothing left to do for a while, and throws a DriverError when it is stuck or
 * cannot reach what was asked.
 */
#include "driver/Campaign.h"

#include "driver/Play.h"
#include "gameplay/GameplayModuleGlobalInstaller.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "lobby/LobbyModuleGlobalInstaller.h"
#include "lobby/upgrades/WorldUpgradeModel.h"
#include "lobby/world/WorldModel.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"

#include <fmt/core.h>

#include <algorithm>

namespace dishwave::driver {
namespace {

using namespace navigation;
namespace Routes = NavigationRoutes;

// The game time between two looks, and the step in which rest is counted: 5 s of rest take 20
// looks in a row.
constexpr Seconds glance = 0.25s;
// Long enough for the rewards to land and the queue to move up.
constexpr Seconds restTime = 5s;
// How long the campaign may go without completing a level, and without playing one.
constexpr Seconds patience = 1h;
constexpr Seconds idlePatience = 5min;
constexpr Seconds nap = 10min;

// A route may have several answers, tried in order: the store's cancelButton is tapped if it can
// be, otherwise its closeButton.
struct Answer {
    Route route;
    const char* button;
};

// Those that can lie above others come first.
constexpr Answer answers[] = {
    {Routes::ConnectionErrorPopup, "retryButton"},
    {Routes::ErrorPopup, "okButton"},
    {Routes::GDPRPopup, "acceptButton"},
    {Routes::UpgradeAppPopup, "closeButton"},
    {Routes::PurchaseSuccessfulPopup, "continueButton"},
    {Routes::StorePopup, "cancelButton"},
    {Routes::StorePopup, "closeButton"},
    {Routes::PurchaseBoosterPopup, "closeButton"},
    {Routes::SettingsPopup, "closeButton"},
    {Routes::UpgradeProposalPopup, "closeButton"},
    {Routes::CompletedWorldPopup, "continueButton"},
    {Routes::CongratsWorldPopup, "continueButton"},
    {Routes::MapWordsPopup, "closeButton"},
    {Routes::LevelWinPopup, "okButton"},
    {Routes::LevelLosePopup, "closeButton"},
};

class Campaign {
public:
    Campaign(Driver& driver, int levels, std::string sight) : driver(driver), levels(levels), sight(std::move(sight)) {}

    void Play() {
        for (Seconds rested{}; rested < restTime && !IsInSight();) {
            // The order matters: the first step that acts ends the pass, so the lobby is not
            // touched while a popup still has a button to tap. Only AttendToLobby can report rest,
            // and any other outcome starts the count again from zero.
            const bool isAtRest = !AnswerPopup() && !StartLevel() && !PlayLevelAtHand() && AttendToLobby();
            rested = isAtRest ? rested + glance : 0s;
            driver.Wait(glance);
            CheckProgress();
        }
        if (!sight.empty() && !IsInSight()) {
            throw DriverError(fmt::format("\"{}\" did not come in sight.", sight));
        }
    }

private:
    // The sight may be the path of a route or the name of an object on the stage. An empty one is
    // never in sight, so the campaign then ends by resting alone.
    bool IsInSight() {
        return !sight.empty() && (driver.IsOpen(sight) || !driver.GetStage().FindObjects(sight).empty());
    }

    // A popup counts as answered only when its button could be tapped. One that is open but not
    // yet tappable lets the search go on, and is tried again in the next pass.
    bool AnswerPopup() {
        const auto isAnswered = [this](const Answer& answer) { return IsOpen(answer.route) && Tap(answer.button); };
        if (std::ranges::any_of(answers, isAnswered)) {
            return true;
        }
        if (IsOpen(Routes::BuyLivesPopup) && Tap("closeButton")) {
            // The phone is put away, and the clocks run on.
            driver.Host().Tick(nap);
            return true;
        }
        return false;
    }

    bool StartLevel() {
        return IsOpen(Routes::LevelStartPopup) && Tap(Completed() < levels ? "playButton" : "closeButton");
    }

    bool PlayLevelAtHand() {
        const auto& gameState =
            driver.Get<gameplay::GameStateModel>(gameplay::GameplayModuleGlobalInstaller().SubContainerName());
        // Serves twice: to tell whether there is a level to play at all, and to stop PlayUntil as
        // soon as the level is decided, a popup needs an answer or the sight appears.
        const auto isInterrupted = [&] {
            return !IsOpen(Routes::GameplayScene) || gameState.IsDecided() || IsInSight() ||
                   std::ranges::any_of(answers, [this](const Answer& answer) { return IsOpen(answer.route); });
        };
        if (isInterrupted()) {
            return false;
        }
        PlayUntil(driver, isInterrupted);
        // Taken after the play, so that the time spent inside a level does not count as idle.
        lastPlay = driver.GetClock().GameTime();
        return true;
    }

    // True when there is nothing left to do.
    bool AttendToLobby() {
        if (!IsOpen(Routes::LobbyScene)) {
            return false;
        }
        // While upgrading, the upgrades go on as long as they are wanted, and then the way leads
        // back to the lobby. Each tap is one pass, and the state is read afresh in the next.
        if (Lobby<lobby::WorldUpgradeModel>().IsUpgradingStateActive.Value()) {
            Tap(WantsToUpgrade() ? "autoUpgradeButton" : "backButton");
        } else if (WantsToUpgrade()) {
            Tap("upgradeButton");
        } else if (Completed() >= levels) {
            // Enough levels alone are not rest: the lobby's settingsButton must be tappable too.
            return driver.FindTappable("settingsButton").Exists();
        } else if (Lobby<lobby::WorldModel>().IsAllLevelsCompleted() &&
                   driver.FindTappable("buttonUnderConstruction")) {
            throw DriverError(fmt::format("The game ends after {} levels.", Completed()));
        } else {
            Tap("playButton");
        }
        return false;
    }

    // Completing a world skips its remaining levels, so the last upgrades wait until all have been played.
    bool WantsToUpgrade() {
        const auto& upgrades = Lobby<lobby::WorldUpgradeModel>();
        const Task<int> hammers = driver.Get<player::IInventory>().GetCount(catalogue::KnownItems::Hammer);
        // With 6 hammers and a remaining cost of 10 the upgrades go on, as they cannot complete
        // the world yet. With 10 hammers they wait until the levels are done. A count that has not
        // arrived yet means no for this pass.
        return upgrades.CanUpgradeAny() && (Lobby<lobby::WorldModel>().IsAllLevelsCompleted() ||
                                            (hammers.IsDone() && hammers.Result() < upgrades.GetRemainingCost()));
    }

    void CheckProgress() {
        const Seconds now = driver.GetClock().GameTime();
        // The exchange stores the new count whether or not it differs, so the next pass compares
        // with this one.
        if (const int completed = Completed(); completed != std::exchange(lastCompleted, completed)) {
            lastProgress = now;
        }
        // Two limits, since a campaign can fail in two ways: by losing the same level for an hour,
        // or by not getting into a level for five minutes.
        if (now - lastProgress > patience || now - lastPlay > idlePatience) {
            throw DriverError(fmt::format("The campaign is stuck after {} levels. Open:{}.", lastCompleted,
                                          driver.DescribeOpenRoutes()));
        }
    }

    bool Tap(const std::string& name) {
        const Transform button = driver.FindTappable(name);
        if (!button) {
            return false;
        }
        driver.TapAt(button.Position());
        return true;
    }

    // Counts as 0 until the profile has been loaded, so the start of the game looks like a
    // campaign with no level completed.
    int Completed() {
        const auto& profile = driver.Get<player::IUserProfile>();
        return profile.Inited() ? profile.GetGenericData().levelsCompleted : 0;
    }

    [[nodiscard]] bool IsOpen(Route route) const { return driver.IsOpen(route.path); }

    template <class Model>
    Model& Lobby() {
        return driver.Get<Model>(lobby::LobbyModuleGlobalInstaller().SubContainerName());
    }

    // The order of the members matters: the times below are initialised from the driver, and
    // lastPlay from lastProgress.
    Driver& driver;
    int levels;
    std::string sight;
    int lastCompleted = 0;
    Seconds lastProgress = driver.GetClock().GameTime();
    Seconds lastPlay = lastProgress;
};

} // namespace

// The levels are a total, not a number still to play: with 10 completed, asking for 75 plays on
// from there, and asking for 10 starts no further level.
void PlayCampaign(Driver& driver, int levels, const std::string& sight) {
    Campaign(driver, levels, sight).Play();
}

} // namespace dishwave::driver
