// The offer to play on: how the goals stand, what a continue adds and what it costs. Its close button first turns it
// into a warning of what will be lost, and only then gives up.
#pragma once

#include "gameplay/board/Loans.h"
#include "gameplay/board/goals/FailScaleLimitView.h"
#include "gameplay/flow/targets/RewardView.h"
#include "gameplay/flow/targets/TargetViews.h"
#include "navigation/interfaces/PopupView.h"

#include <map>

namespace dishwave::gameplay {

// What playing on adds.
struct ContinueExtras {
    std::optional<int> wildCards;
    std::optional<int> seconds;
    std::optional<int> recipes;
    // The last mistake, or the missed order, is forgiven.
    bool isUndo = false;
};

struct LevelLoseViewEntity {
    const catalogue::Level* level = nullptr;
    std::map<catalogue::GoalType, int> goalProgress;
    bool isOutOfTime = false;
    bool isOutOfMistakes = false;
    ContinueExtras extras;
    int prolongCost = 0;
    std::vector<ShownReward> collectedRewards;
};

class LevelLosePopupView final : public navigation::PopupView {
public:
    Event<> OnProlongRequest;
    Event<> OnConfirmationOpened;
    Event<> OnClose;

    void SetViewEntity(const LevelLoseViewEntity& entity);
    void SetCoinsCount(int coinsCount);

private:
    void OnCreated() override;

    void SetHighlightedLimits(const LevelLoseViewEntity& entity);
    void SetRestrictionsLevel(const ContinueExtras& extras);
    void SubmitPopup();
    void OnCloseClicked();
    void AskConfirmation();
    Task<> AwaitAnswer();
    void BorrowFailScale();
    void GiveBackFailScale();

    Label textTitle = Field("textTitle");
    Label titleResultDescription = Field("titleResultDescription");
    Label coinsLabel = Field("coinsLabel");
    Label submitButtonCoinsLabel = Field("submitButtonCoinsLabel");
    Button submitButton = Field("submitButton");
    Button closeButton = Field("closeButton");
    Transform highlightImage = Field("highlightImage");
    std::vector<ViewRef<ConditionTargetView>> conditions = Field("conditions");
    std::vector<ViewRef<LimitTargetView>> limits = Field("limits");
    ViewRef<LimitFailureView> wildLimitFailure = Field("wildLimitFailure");
    ViewRef<LimitFailureView> timeLimitFailure = Field("timeLimitFailure");
    ViewRef<LimitFailureView> coverLimitFailure = Field("coverLimitFailure");
    ViewRef<LimitFailureView> undoLimitFailure = Field("undoLimitFailure");
    Transform timer = Field("timer");
    Transform failScaleSlot = Field("failScaleSlot");
    Transform rewardsTransform = Field("rewardsTransform");
    Template rewardPrefab = Field("rewardPrefab");
    Animator rewardsAnimator = Field("rewardsAnimator");

    std::vector<ShownReward> collectedRewards;
    // What a tap on close does. The question shows for a frame before a tap can answer it, so that two fingers or a
    // press that bounces cannot give the level up unasked.
    enum class Closing { Asks, IsAsking, Confirms } closing = Closing::Asks;
    // Empty unless it is borrowed.
    ViewRef<FailScaleLimitView> failScaleLimitView;
    Loans loans{*this};
};

} // namespace dishwave::gameplay
