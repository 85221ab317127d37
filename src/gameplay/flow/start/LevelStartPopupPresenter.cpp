/*
 * Takes the player from the popup to the running level. The level is settled in the constructor,
 * and AfterSpawn connects the buttons, fills in the targets and keeps the task that builds the
 * booster row. A tap on play goes through Play, which checks for a life, to StartLevel, which
 * waits for that row, counts the attempt, sets up the level's configuration, spends the boosters
 * and moves to the gameplay scene. The first launch skips Play and its check. Two flags steer the
 * buttons and the closing: isStarting holds off a second start, and isCloseClicked tells OnClose
 * that the player chose to leave.
 */
#include "gameplay/flow/start/LevelStartPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/flow/curtain/LeaveLevel.h"
#include "platform/log/Log.h"
#include "player/interfaces/Missions.h"
#include "player/interfaces/UnlimitedLives.h"

namespace dishwave::gameplay {

using namespace navigation;
using namespace player;

// The level on offer is worked out once, here, and held as a const member, so a later change of
// the stored progression does not change which level this popup starts. The world collection is
// needed just for that and is not kept.
LevelStartPopupPresenter::LevelStartPopupPresenter(
    std::shared_ptr<PreLevelBoosterChoice> boosterChoice, IUserProfile& userProfile, IInventory& inventory,
    IUnbiasedTime& unbiasedTime, const catalogue::WorldCollection& worlds, const catalogue::ItemsCollection& items,
    GoalsAndLimitsModel& goalsAndLimits, LevelConfigModel& levelConfig, LevelReports& reports)
    : boosterChoice(std::move(boosterChoice)), userProfile(userProfile), inventory(inventory),
      unbiasedTime(unbiasedTime), items(items), goalsAndLimits(goalsAndLimits), levelConfig(levelConfig),
      reports(reports), offered(CurrentLevel::Of(userProfile.GetWorldProgression(), worlds)) {}

std::string LevelStartPopupPresenter::PopupViewPrefabKey() const {
    return offered.level.isHard ? "Popups/StartPopups/PopupBaseMain-StartLevelHard"
                                : "Popups/StartPopups/PopupBaseMain-StartLevelNormal";
}

LevelStartViewEntity LevelStartPopupPresenter::GetViewEntity() {
    const WorldProgression progression = userProfile.GetWorldProgression();
    const MissionProgressInfo mission = FindMission(progression, std::to_string(progression.levelProgress.level));
    return {
        .isRestarting = IsRestarting(),
        .levelOrder = offered.level.order,
        .currentMission = mission,
        .currencyItemSprite = ToShown(mission.reward, items).icon,
        .hardLevelReward = ToShown(offered.world.hardLevelReward, items),
        .currentTime = unbiasedTime.Now(),
    };
}

// Nothing is awaited, so the opening of the popup does not wait on a result from the booster
// choice.
Task<> LevelStartPopupPresenter::BeforeSpawn() {
    boosterChoice->ReadAheadIcons(offered.level);
    co_return;
}

void LevelStartPopupPresenter::AfterSpawn() {
    Listen(popupView->OnStartLevelClick, [this] { TaskHelpers::Run(Play()); });
    Listen(popupView->OnCloseClick, [this] {
        // Closing is ignored while a start is under way, since StartLevel may by then have counted
        // the attempt and spent the boosters.
        if (!isStarting) {
            isCloseClicked = true;
            Close();
        }
    });

    if (IsRestarting()) {
        popupView->SetRestartTargetIcons(goalsAndLimits);
    } else {
        popupView->SetDefaultTargetsIcons(offered.level);
    }
    // The task is kept, not awaited, because AfterSpawn is no coroutine. It has to be stored
    // before the first launch is run below, since ChosenBoosters dereferences it.
    boosterOffer = OfferBoosters();

    // The loader passes the device's own flag, which is 0 until the first launch is over.
    if (GetRouteParameter(NavigationParams::FirstLaunch, 1) == 0) {
        TaskHelpers::Run(RunLevel1ForFirstGameLaunch());
    }
}

// This level takes no life, and so needs none.
Task<> LevelStartPopupPresenter::RunLevel1ForFirstGameLaunch() {
    // Hidden before the wait for a frame, so that the popup is neither seen nor tapped in between.
    popupView->SetVisibleView(false);
    // A change of scene closes only the windows that have finished opening.
    co_await NextFrame();
    co_await StartLevel(true);
}

Task<> LevelStartPopupPresenter::Play() {
    // The exchange raises the flag and returns its old value: the first tap reads false and goes
    // on, a second one reads true and stops. IsClosing comes first, so a closing popup leaves the
    // flag alone.
    if (IsClosing() || std::exchange(isStarting, true)) {
        co_return;
    }
    // Unlimited lives are looked up just when the count is zero. This is a check, and takes no
    // life away.
    if (co_await inventory.GetCount(catalogue::KnownItems::Life) > 0 || co_await HasUnlimitedLives(inventory)) {
        co_await StartLevel(false);
    } else {
        analytics->SendEvent(AnalyticEventNames::NoLives, AnalyticParametersNames::Place, CurrentWindowName());
        co_await navigation->Navigate(NavigationRoutes::BuyLivesPopup);
        // Lowered on refusal alone, which lets the player try again with another tap. After a
        // successful check it stays raised, and both buttons stay idle.
        isStarting = false;
    }
}

Task<> LevelStartPopupPresenter::StartLevel(bool isFirstLaunch) {
    // Read once, so that the configuration, the spending and the report work from the same choice.
    // The wait also covers a tap that comes before the booster row is built.
    const PreLevelBoosters chosen = co_await ChosenBoosters();
    SetMissionStarted();
    levelConfig.ResetForConfig(offered.level, chosen);
    boosterChoice->Spend(chosen);
    // The gameplay scene gets true here for a first launch, whereas this popup reads the same
    // parameter as a number, with 0 for a first launch.
    co_await navigation->Navigate(NavigationRoutes::GameplayScene,
                                  {.parameters = {{NavigationParams::FirstLaunch, isFirstLaunch}}});
    reports.SendLevelStarted(chosen);
}

// Reported when it happens, so that closing the popup before Play leaves no failure behind.
Task<bool> LevelStartPopupPresenter::OfferBoosters() {
    try {
        co_await boosterChoice->SpawnBoosters(&offered.level, popupView);
    } catch (const std::exception& error) {
        Log::Error("The boosters could not be offered: {}", error.what());
        co_return false;
    }
    co_return true;
}

// A row that could not be built was never shown, so the player has chosen nothing from it, and the level is worth
// playing all the same.
Task<PreLevelBoosters> LevelStartPopupPresenter::ChosenBoosters() {
    if (!co_await *boosterOffer) {
        co_return PreLevelBoosters();
    }
    co_return co_await boosterChoice->GetChosen();
}

void LevelStartPopupPresenter::SetMissionStarted() {
    analytics->AddUserProperty(AnalyticUserProperties::TotalAttempts, 1);
    // This is a copy, so the counts changed below reach the profile only through
    // SetWorldProgression at the end.
    WorldProgression progression = userProfile.GetWorldProgression();
    const auto mission =
        std::ranges::find(progression.missionsProgress, offered.level.id, &MissionProgressInfo::levelId);
    // A level without a mission record still counts as an attempt. For a mission limited by tries,
    // going from 0 to 1 here is what makes MissionLabelView hide its reward next time.
    if (mission != progression.missionsProgress.end()) {
        ++mission->missionTriesCount;
    }
    ++progression.levelProgress.attempt;
    userProfile.SetWorldProgression(progression);
}

Task<> LevelStartPopupPresenter::OnClose() {
    boosterChoice->EndFlows();
    // Both conditions matter: a popup that closes because the level starts must not leave it, and
    // one closed before a first attempt has no level to leave.
    if (isCloseClicked && IsRestarting()) {
        co_await LeaveLevel(*navigation, true);
    }
    co_await PopupPresenter::OnClose();
}

bool LevelStartPopupPresenter::IsRestarting() const {
    return GetRouteParameter<bool>(NavigationParams::IsRestarting);
}

} // namespace dishwave::gameplay
