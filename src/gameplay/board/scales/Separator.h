// The marks on the speed scale: a plain one for each unit and each save point, and one with a picture for a reward.
#pragma once

#include "gameplay/rules/scales/SpeedScaleModel.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class Separator : public View {
public:
    using Step = std::shared_ptr<SpeedScaleStepDataEntity>;

    // Stands for that step, on a scale that ends at `fullMark`.
    void SetUpStepData(Step step, int fullMark);
    virtual void SetPassedStatus(bool status);

    [[nodiscard]] SpeedScaleStepDataEntity& StepData() const { return *stepData; }
    [[nodiscard]] float HeightPercentage() const { return heightPercentage; }
    [[nodiscard]] bool IsPassed() const { return isPassed; }

private:
    Step stepData;
    float heightPercentage = 0;
    bool isPassed = false;
};

class BonusSeparator final : public Separator {
public:
    void SetPassedStatus(bool status) override;

private:
    Animator prize = Field("prize");
};

} // namespace dishwave::gameplay
