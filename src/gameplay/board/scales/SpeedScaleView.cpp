/*
 * Turns a speed scale into marks along a bar and reports marks as the bar reaches them. Setting a
 * new entity rebuilds the marks and starts the counting; from then on each frame recomputes the
 * value from the clock and moves the slider closer to it. Counting stops at the full mark or on
 * settling, while the slider goes on gliding to the last value.
 */
#include "gameplay/board/scales/SpeedScaleView.h"

namespace dishwave::gameplay {
namespace {

// The bar glides after its value, and closes most of the gap in this time.
constexpr Seconds glideTime = 70ms;
// An exponential approach does not quite arrive, so the slider snaps once the rest is this small.
constexpr float invisibleGap = 0.0005F;

} // namespace

void SpeedScaleView::SetViewEntity(std::shared_ptr<SpeedScaleDataEntity> entity) {
    ViewObject().SetActive(entity != nullptr);
    // Setting the same entity again keeps its marks, so those already passed are not reported
    // twice.
    if (entity && entity != viewEntity) {
        viewEntity = std::move(entity);
        InitializeScale();
    }
}

void SpeedScaleView::InitializeScale() {
    for (const auto& separator : std::exchange(separators, {})) {
        separator.Destroy();
    }
    const int fullMark = viewEntity->FullMark();
    for (int position = 1; position < fullMark; ++position) {
        const catalogue::SpeedScaleConfigStepDto unit{.stepPosition = position};
        SpawnSeparator(simpleSeparator, simpleSeparatorsParent, std::make_shared<SpeedScaleStepDataEntity>(unit));
    }

    mainPrize.SetText("rewardId", "");
    for (SpeedScaleStepDataEntity& step : viewEntity->steps) {
        const std::string& rewardId = step.dto.reward.itemId;
        if (rewardId.empty() || step.wasCollected) {
            // The pointer leads to the step but shares ownership of the whole scale, which
            // therefore lives as long as the mark holds it.
            SpawnSeparator(saveProgressSeparator, rewardsContainer, {viewEntity, &step});
        } else if (step.dto.stepPosition == fullMark) {
            mainPrize.SetText("rewardId", rewardId);
        } else if (std::ranges::count(rewardIds, rewardId) > 0) {
            SpawnSeparator(bonusSeparator, rewardsContainer, {viewEntity, &step}).SetText("rewardId", rewardId);
        }
    }
    mainPrize.SetBool("IsCollected", false);
    // A scale of no height is not counted, which also keeps Count from dividing by zero.
    isCounting = fullMark > 0;
}

ViewRef<Separator> SpeedScaleView::SpawnSeparator(const Template& source, const Transform& parent,
                                                  Separator::Step step) {
    const auto separator = source.Instantiate<Separator>(parent);
    separator->SetUpStepData(std::move(step), viewEntity->FullMark());
    return separators.emplace_back(separator);
}

void SpeedScaleView::Settle() {
    if (isCounting) {
        Count();
    }
    isSettled = true;
}

void SpeedScaleView::OnUpdate() {
    if (isCounting && !isPause && !isSettled) {
        Count();
    }
    FollowValue();
}

void SpeedScaleView::Count() {
    // Copies, since a report may bring on the next scale.
    const auto scale = viewEntity;
    const auto marks = separators;

    const int fullMark = scale->FullMark();
    const float units = calculator.Calculate(scale->lastIncreasedTime, scale->dto->burningPerSecond,
                                             scale->currentValue, scale->minValue);
    // With a full mark of 10, 3 units give 0.3, and 12 give 1.
    value = std::min(units / static_cast<float>(fullMark), 1.0F);
    const bool isFull = value == 1;
    // Set before the reports: a handler that brings on the next scale switches counting on again,
    // and a later write here would undo that.
    isCounting = !isFull;
    if (isFull) {
        mainPrize.SetTrigger("Collect");
    }

    for (const auto& mark : marks) {
        if (!mark->IsPassed() && mark->HeightPercentage() <= value) {
            mark->SetPassedStatus(true);
            OnStepCollected(mark->StepData(), false);
        }
    }
    if (isFull) {
        const auto positionOf = [](const SpeedScaleStepDataEntity& step) { return step.dto.stepPosition; };
        OnStepCollected(*std::ranges::find(scale->steps, fullMark, positionOf), true);
    }
}

void SpeedScaleView::FollowValue() const {
    const float gap = value - slider.Value();
    // After 70 ms about 37% of the gap is left, whatever the frame rate: 0.1 shrinks to about
    // 0.037.
    const auto gapLeft = static_cast<float>(gap * std::exp(-clock.DeltaTime() / glideTime));
    slider.SetValue(std::abs(gapLeft) < invisibleGap ? value : value - gapLeft);
}

} // namespace dishwave::gameplay
