/*
 * Connects the speed scale's model, its view and the rewards. `InjectTo` fills the model from the
 * level and has the view follow it; the view reports each step reached, and `CollectStep` passes
 * it to the rewards and picks the sound.
 */
#include "gameplay/board/scales/SpeedScalePresenter.h"

#include "catalogue/interfaces/KnownItems.h"

namespace dishwave::gameplay {
namespace {

using namespace audio;

constexpr std::array savePointSounds{AudioNames::SpeedScaleSavepoint1, AudioNames::SpeedScaleSavepoint2,
                                     AudioNames::SpeedScaleSavepoint3, AudioNames::SpeedScaleSavepoint4};

// Null for a save point: the unit mark at its place sounds for it, and higher with each of the scale's steps.
const char* SoundOf(const SpeedScaleStepDataEntity& step, const SpeedScaleDataEntity& scale) {
    if (const std::string& rewardId = step.dto.reward.itemId; !rewardId.empty()) {
        return rewardId == catalogue::KnownItems::Star ? AudioNames::SpeedScaleStar : AudioNames::SpeedScaleGift;
    }
    // A step of the scale itself gives null, while another mark at the same position takes the
    // sound of that step's index. The index is capped: the fourth step and those after it share
    // the last sound.
    for (std::size_t index = 0; index < scale.steps.size(); ++index) {
        if (const SpeedScaleStepDataEntity& own = scale.steps[index]; own.dto.stepPosition == step.dto.stepPosition) {
            return &own == &step ? nullptr : savePointSounds.at(std::min(index, savePointSounds.size() - 1));
        }
    }
    // No step of the scale stands at this position, so the mark gets the lowest sound.
    return savePointSounds.front();
}

} // namespace

void SpeedScalePresenter::InjectTo(const ViewRef<SpeedScaleView>& scaleView) {
    view = scaleView;
    Keep(scaleView.Lifetime().OnCancel([this] { EndFlows(); }));
    Keep(gameState.LevelLifetime().OnCancel([this] { EndFlows(); }));
    Listen(scaleView->OnStepCollected, [this](SpeedScaleStepDataEntity& step, bool) { CollectStep(step); });
    speedScale.ResetAndFillFrom(levelConfig.GetLevel());

    const auto showScale = [this, scaleView] { scaleView->SetViewEntity(speedScale.CurrentScale()); };
    Keep(gameState.state.AddListener([scaleView](GameState state) { scaleView->SetPause(state == GameState::Pause); },
                                     true));
    Keep(speedScale.datas.AddListener(showScale, true));
    Keep(speedScale.currentSpeedScaleIndex.AddListener(showScale, false));
}

void SpeedScalePresenter::Settle() {
    view->Settle();
    // Read after the view has settled, so that a step it reports while settling still counts.
    gameState.scaleStarAchieved.Set(speedScale.StarCollected());
}

void SpeedScalePresenter::CollectStep(SpeedScaleStepDataEntity& step) const {
    const char* sound = SoundOf(step, *speedScale.CurrentScale());
    // A step that the rewards turn down gets the plain fill sound. One they accept gets its own,
    // or silence if that is null.
    if (!rewards.CollectSpeedStep(step)) {
        audio.PlaySound(AudioNames::SpeedScaleFill);
    } else if (sound != nullptr) {
        audio.PlaySound(sound);
    }
}

} // namespace dishwave::gameplay
