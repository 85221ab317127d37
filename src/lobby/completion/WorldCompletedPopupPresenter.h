// Announces that the restaurant is complete, and hands over to its rewards.
#pragma once

#include "lobby/completion/WorldCompletedPopupView.h"
#include "navigation/interfaces/PopupPresenter.h"

namespace dishwave::lobby {

class WorldCompletedPopupPresenter final : public navigation::PopupPresenter<WorldCompletedPopupView> {
private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override {
        return "Lobby/LevelsWordMapPopup/LevelCompletedPopup";
    }

    void AfterSpawn() override {
        Listen(popupView->OnContinue, [this] {
            TaskHelpers::Run(navigation->Navigate(navigation::NavigationRoutes::CongratsWorldPopup));
            Close();
        });
    }
};

} // namespace dishwave::lobby
