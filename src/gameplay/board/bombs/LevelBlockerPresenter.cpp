/*
 * Runs the bomb waves of a level as an endless loop of waiting, showing and hiding. SendWaves
 * updates the model, whose listener calls ShowWave, and the view launches the bombs. A touch comes
 * back as OnInteraction, and RecoverFromExplosion then stops the loop, holds the cards and starts
 * a new loop.
 */
#include "gameplay/board/bombs/LevelBlockerPresenter.h"

#include "audio/interfaces/AudioNames.h"
#include "framework/interfaces/TaskHelpers.h"
#include "platform/tasks/Waits.h"

namespace dishwave::gameplay {

void LevelBlockerPresenter::InjectTo(const ViewRef<LevelBlockersView>& levelBlockersView) {
    // Ends what an earlier call set up, so that a second level doesn't get its listeners twice.
    EndFlows();
    view = levelBlockersView->bombLevelBlocker;
    model.ResetAndFillFromConfig(levelConfig.GetLevel());
    if (!model.HasBombs()) {
        return;
    }

    Keep(model.bombLevelBlocker.AddListener([this](const auto& wave) { ShowWave(*wave); }, false));
    Keep(gameState.state.AddListener([this](GameState state) { view->SetBombsPause(IsHeld(state)); }, false));
    Listen(view->OnShown, [this] { Increase(gameState.shownCardBlockerBombsCount); });
    Listen(view->OnAntiblockerUsed, [this](const std::string& sound) { audio.PlaySound(sound); });
    Listen(view->OnInteraction, [this] { TaskHelpers::Run(RecoverFromExplosion()); });
    TaskHelpers::Run(SendWaves(waves.Restart()));
}

Task<> LevelBlockerPresenter::SendWaves(CancellationToken untilExplosion) {
    while (true) {
        co_await WaitUnpaused(model.configDto->delayTime, untilExplosion);
        // Changing the model is what shows the wave, through the listener set in InjectTo.
        model.UpdateLevelBlockerData();
        co_await WaitUnpaused(model.configDto->activeTime, untilExplosion);
        view->Hide();
    }
}

// Whole seconds only, and never less than a frame.
Task<> LevelBlockerPresenter::WaitUnpaused(float seconds, EndsWith /*untilExplosion*/) {
    // Drops the fraction: 2.9 waits 2 seconds, while 0.5 becomes 0 and ends at the first frame
    // that is not held. Held frames take nothing off.
    Seconds left(std::trunc(seconds));
    bool isPaused = false;
    do {
        co_await NextFrame();
        isPaused = IsHeld(gameState.state.Value());
        left -= isPaused ? 0s : clock.DeltaTime();
    } while (isPaused || left > 0s);
}

// A decided level holds its bombs as a pause does, so that none comes under the popups, and a continue lets them go on.
bool LevelBlockerPresenter::IsHeld(GameState state) {
    return state == GameState::Pause || state == GameState::GameWin || state == GameState::GameLose;
}

void LevelBlockerPresenter::ShowWave(const BombLevelBlockerData& wave) {
    const bool hasBooster = HasBooster(manager.GetCurrentPreLevelBoosters(), catalogue::KnownItems::BoosterAntiLevel);
    view->Show();
    view->SetViewEntity({.data = wave, .isAntiBlockerEnabled = hasBooster});
}

Task<> LevelBlockerPresenter::RecoverFromExplosion() {
    audio.PlaySound(audio::AudioNames::ExplosionBlockerBomb);
    // Stopped first, or the old loop could hide the view or send a wave during the recovery. The
    // new loop begins with its full delay: with 2 seconds disabled and a delay of 5, the next wave
    // comes about 7 seconds after the blast.
    waves.Cancel();
    model.dragEnable.Set(false);
    co_await Delay(Seconds(model.configDto->disableTimeAfterExplosion));
    model.dragEnable.Set(true);
    view->Hide();
    TaskHelpers::Run(SendWaves(waves.Restart()));
}

} // namespace dishwave::gameplay
