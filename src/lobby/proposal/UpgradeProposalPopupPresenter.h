// Tells a player who taps the hammer counter that hammers are won in levels, and leads to the next one.
#pragma once

#include "framework/interfaces/TaskHelpers.h"
#include "lobby/LobbyPopupPresenter.h"
#include "lobby/proposal/UpgradeProposalPopupView.h"
#include "lobby/upgrades/WorldUpgradeModel.h"
#include "lobby/world/WorldModel.h"

namespace dishwave::lobby {

class UpgradeProposalPopupPresenter final : public LobbyPopupPresenter<UpgradeProposalPopupView> {
public:
    UpgradeProposalPopupPresenter(const WorldModel& worldModel, WorldUpgradeModel& worldUpgradeModel)
        : worldModel(worldModel), worldUpgradeModel(worldUpgradeModel) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Lobby/ProposalPopup/UpgradeProposalPopup"; }

    void AfterSpawn() override {
        Listen(popupView->OnCloseClicked, [this] { Close(); });
        Listen(popupView->OnPlayClicked, [this] { Play(); });
    }

    // As with the lobby's own play button, only the upgrades are left once the world's levels have run out.
    void Play() {
        Close();
        if (worldModel.IsAllLevelsCompleted()) {
            worldUpgradeModel.IsUpgradingStateActive.Set(true);
        } else {
            TaskHelpers::Run(navigation->Navigate(navigation::NavigationRoutes::LevelStartPopup));
        }
    }

    const WorldModel& worldModel;
    WorldUpgradeModel& worldUpgradeModel;
};

} // namespace dishwave::lobby
