// What a level asks and promises, the boosters to choose from, and the button that starts it.
#pragma once

#include "gameplay/flow/start/MissionLabelView.h"
#include "gameplay/flow/targets/TargetViews.h"
#include "navigation/interfaces/PopupView.h"

namespace dishwave::gameplay {

// A reference in one signature is all this header needs, so the full type is included by the
// source file.
class GoalsAndLimitsModel;

// The presenter fills this with designated initializers, which C++ requires in the order of
// declaration, so a field moved here has to move there too.
struct LevelStartViewEntity {
    bool isRestarting = false;
    int levelOrder = 0;
    player::MissionProgressInfo currentMission;
    // Of the mission's reward.
    Sprite currencyItemSprite;
    // Taken from the world that the level belongs to, and filled in for normal levels as well.
    ShownReward hardLevelReward;
    // Measured against the mission's time, to hide one that has run out and to start the countdown
    // of one that has not.
    UtcTime currentTime;
};

class LevelStartPopupView final : public navigation::PopupView {
public:
    // Raised from the buttons by way of OnCreated. The presenter decides what a tap means and may
    // ignore it.
    Event<> OnStartLevelClick;
    Event<> OnCloseClick;

    void SetViewEntity(const LevelStartViewEntity& entity);
    void SetVisibleView(bool isVisible);
    // One of these two is called when the popup has spawned: this one for a fresh level, the next
    // for a retry.
    void SetDefaultTargetsIcons(const catalogue::Level& level);
    void SetRestartTargetIcons(const GoalsAndLimitsModel& lostAttempt);
    // Makes a booster's button, in whichever row has room.
    Transform SpawnBooster(const Template& button);

private:
    using TargetIcon = ViewRef<LevelStartPopupViewTargetIcon>;

    void OnCreated() override;

    Button playButton = Field("playButton");
    Label playLabel = Field("playLabel");
    Button closeButton = Field("closeButton");
    Label levelNameLabel = Field("levelNameLabel");
    Transform restartPanel = Field("restartPanel");
    Transform preLevelBoostersRoot = Field("preLevelBoostersRoot");
    // Switched on by SpawnBooster when the first row overflows. Nothing in this class switches it
    // off again.
    Transform preLevelBoostersRoot2 = Field("preLevelBoostersRoot2");
    TargetIcon collectCoinsGoalIcon = Field("collectCoinsGoalIcon");
    TargetIcon collectHeartsGoalIcon = Field("collectHeartsGoalIcon");
    TargetIcon collectRecipesGoalIcon = Field("collectRecipesGoalIcon");
    TargetIcon limitTimeGoalIcon = Field("limitTimeGoalIcon");
    TargetIcon limitRecipesGoalIcon = Field("limitRecipesGoalIcon");
    TargetIcon limitNoFailMovesGoalIcon = Field("limitNoFailMovesGoalIcon");
    ViewRef<MissionLabelView> missionLabel = Field("missionLabel");
    ViewRef<MissionLabelView> hardLevelLabel = Field("hardLevelLabel");
};

} // namespace dishwave::gameplay
