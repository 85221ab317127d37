// Tells a player who taps the hammer counter that hammers are won in levels, and leads to the next one.
#pragma once

#include "framework/interfaces/TaskHelpers.h"
#include "lobby/LobbyPopupPresenter.h"
#include "lobby/proposal/UpgradeProposalPopupView.h"

namespace dishwave::lobby {

class UpgradeProposalPopupPresenter final : public LobbyPopupPresenter<UpgradeProposalPopupView> {
private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Lobby/ProposalPopup/UpgradeProposalPopup"; }

    void AfterSpawn() override {
        Listen(popupView->OnCloseClicked, [this] { Close(); });
        Listen(popupView->OnPlayClicked, [this] {
            Close();
            TaskHelpers::Run(navigation->Navigate(navigation::NavigationRoutes::LevelStartPopup));
        });
    }
};

} // namespace dishwave::lobby
