// The bar beside the orders that rises with fast play and drains all the time. It reports each mark that it passes,
// and rewards are paid on that report, so the player gets them just as they see them reached.
#pragma once

#include "gameplay/board/scales/Separator.h"

namespace dishwave::gameplay {

class SpeedScaleView final : public View {
public:
    explicit SpeedScaleView(const Clock& clock) : clock(clock), calculator(clock) {}

    // Null for a level without a speed scale.
    void SetViewEntity(std::shared_ptr<SpeedScaleDataEntity> entity);
    void SetPause(bool pause) { isPause = pause; }
    // Reports at once the marks that the bar has reached, and then holds it: a level that is over passes no more.
    void Settle();

    // The unit marks from the bottom up, then those of the scale's own steps.
    [[nodiscard]] const std::vector<ViewRef<Separator>>& Separators() const { return separators; }
    [[nodiscard]] Transform RewardsContainer() const { return rewardsContainer; }
    [[nodiscard]] Slider ProgressBar() const { return slider; }
    // The golden part of the bar, which may be lent.
    [[nodiscard]] Transform FillBar() const { return fillBar; }

    // The step, and whether it is the full mark.
    Event<SpeedScaleStepDataEntity&, bool> OnStepCollected;

private:
    void OnUpdate() override;
    void InitializeScale();
    ViewRef<Separator> SpawnSeparator(const Template& source, const Transform& parent, Separator::Step step);
    void Count();
    void FollowValue() const;

    const Clock& clock;
    SpeedScaleCalculator calculator;
    std::shared_ptr<SpeedScaleDataEntity> viewEntity;
    std::vector<ViewRef<Separator>> separators;
    // From 0 to 1.
    float value = 0;
    bool isCounting = false;
    bool isPause = false;
    bool isSettled = false;

    Slider slider = Field("slider");
    Transform fillBar = Field("fillBar");
    Animator mainPrize = Field("mainPrize");
    Template simpleSeparator = Field("simpleSeparator");
    Template saveProgressSeparator = Field("saveProgressSeparator");
    Template bonusSeparator = Field("bonusSeparator");
    // The rewards that a mark can show.
    std::vector<std::string> rewardIds = Field("rewardIds");
    Transform simpleSeparatorsParent = Field("simpleSeparatorsParent");
    Transform rewardsContainer = Field("rewardsContainer");
};

} // namespace dishwave::gameplay
