// A short cheer over the board of a level that has just been won. After two seconds, or at a touch anywhere, it
// gives way to the win popup.
#pragma once

#include "gameplay/rules/state/LevelConfigModel.h"
#include "navigation/interfaces/PopupPresenter.h"

namespace dishwave::gameplay {

class LevelPreWinPopupView final : public navigation::PopupView {
public:
    Event<> OnSkipClicked;

private:
    void OnCreated() override;
};

class LevelPreWinPopupPresenter final : public navigation::PopupPresenter<LevelPreWinPopupView> {
public:
    explicit LevelPreWinPopupPresenter(LevelConfigModel& levelConfig) : levelConfig(levelConfig) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override;
    [[nodiscard]] std::string OpeningSoundName() const override { return audio::AudioNames::WinHint; }
    void AfterSpawn() override;

    Task<> CloseInTime(EndsWith whileOpen);
    void GiveWay();

    LevelConfigModel& levelConfig;
};

} // namespace dishwave::gameplay
