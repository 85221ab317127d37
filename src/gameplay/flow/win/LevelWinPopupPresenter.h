// Shows and reports a win, which LevelWinRecorder has written down already. The rewards are paid later, by the curtain
// that its buttons call.
#pragma once

#include "gameplay/flow/LevelReports.h"
#include "gameplay/flow/win/LevelWinPopupView.h"
#include "gameplay/rules/scales/SpeedScaleModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "platform/device/IHaptics.h"

namespace dishwave::gameplay {

// The collaborators are held by reference, so each has to outlive the popup. The models describe
// the level just won and must still hold its result when the popup opens.
class LevelWinPopupPresenter final : public navigation::PopupPresenter<LevelWinPopupView, LevelWinViewEntity> {
public:
    LevelWinPopupPresenter(player::IUserProfile& userProfile, const catalogue::ItemsCollection& items,
                           GameStateModel& gameState, LevelConfigModel& levelConfig, SpeedScaleModel& speedScale,
                           LevelReports& reports, IHaptics& haptics)
        : userProfile(userProfile), items(items), gameState(gameState), levelConfig(levelConfig),
          speedScale(speedScale), reports(reports), haptics(haptics) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override;
    [[nodiscard]] LevelWinViewEntity GetViewEntity() override;
    void AfterSpawn() override;

    void ShowStars();
    // Takes the sound by value: the coroutine goes on after the caller's temporary string is gone,
    // and a reference would dangle by the end of the delay.
    Task<> PlayLater(std::string sound, Seconds delay);
    void CloseLevel();

    player::IUserProfile& userProfile;
    const catalogue::ItemsCollection& items;
    // Source of the goals and no-fails stars; the third star comes from the speed scale.
    GameStateModel& gameState;
    LevelConfigModel& levelConfig;
    SpeedScaleModel& speedScale;
    LevelReports& reports;
    IHaptics& haptics;
};

} // namespace dishwave::gameplay
