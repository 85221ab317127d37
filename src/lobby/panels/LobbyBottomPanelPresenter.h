// Works the lobby's buttons. The play button leads to the next level; when the world has none left, to the upgrades
// that finish it; and at the end of the last world, nowhere.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "lobby/panels/LobbyBottomPanelView.h"
#include "lobby/upgrades/WorldUpgradeModel.h"
#include "lobby/world/WorldModel.h"
#include "navigation/interfaces/INavigation.h"

namespace dishwave::lobby {

class LobbyBottomPanelPresenter : public FlowOwner {
public:
    LobbyBottomPanelPresenter(navigation::INavigation& navigation, audio::IAudioManager& audioManager,
                              WorldUpgradeModel& worldUpgradeModel, const WorldModel& worldModel,
                              const catalogue::WorldsSequenceCollection& sequenceCollection)
        : navigation(navigation), audioManager(audioManager), worldUpgradeModel(worldUpgradeModel),
          worldModel(worldModel), sequenceCollection(sequenceCollection) {}

    void InjectTo(const ViewRef<LobbyBottomPanelView>& view);

private:
    void SetUpPlayButton();
    void SetUpUpgradeButton();
    void OpenOnTap(Event<>& tapped, navigation::Route route);
    void Play();
    Task<> SetPlayCooldown();

    navigation::INavigation& navigation;
    audio::IAudioManager& audioManager;
    WorldUpgradeModel& worldUpgradeModel;
    const WorldModel& worldModel;
    const catalogue::WorldsSequenceCollection& sequenceCollection;

    ViewRef<LobbyBottomPanelView> panelView;
    bool isPlayButtonInCooldown = false;
};

} // namespace dishwave::lobby
