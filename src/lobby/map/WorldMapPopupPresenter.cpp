/*
 * Builds the map's data from the profile and the catalogue, starts the travel, and uses up the
 * flag that asked for it. PrepareView must read isShowPreviewWorld before AfterSpawn clears it in
 * the profile, or the map would have no move to present.
 */
#include "lobby/map/WorldMapPopupPresenter.h"

#include <algorithm>

namespace dishwave::lobby {

using catalogue::World;
using player::WorldProgression;

namespace {

// A world that the sequence lacks is shown at the one whose order is nearest to its own.
int PlaceOf(const World& current, const std::vector<const World*>& sequence) {
    // The world itself scores -1, below any distance, so it wins even over another of the same
    // order. A missing world of order 7 among orders 2, 5 and 8 has distances 5, 2 and 1, and is
    // placed at index 2. The earlier world wins a tie, and an empty sequence gives 0.
    const auto nearest = std::ranges::min_element(sequence, {}, [&](const World* world) {
        return world == &current ? -1 : std::abs(world->order - current.order);
    });
    return static_cast<int>(nearest - sequence.begin());
}

} // namespace

void WorldMapPopupPresenter::PrepareView() {
    popupView->SetViewEntity(CreateViewEntity(userProfile.GetWorldProgression()));
}

void WorldMapPopupPresenter::AfterSpawn() {
    Listen(popupView->OnCloseButtonClicked, [this] { Close(); });
    Listen(popupView->OnWorldOpenStarted, [this] { audioManager->PlaySound(audio::AudioNames::WorldOpened); });

    popupView->SetOut();
    WorldProgression progression = userProfile.GetWorldProgression();
    if (std::exchange(progression.isShowPreviewWorld, false)) {
        userProfile.SetWorldProgression(progression);
    }
}

Task<> WorldMapPopupPresenter::OnClose() {
    audioManager->PlaySound(audio::AudioNames::GeneralTap);
    return LobbyPopupPresenter::OnClose();
}

WorldMapViewEntity WorldMapPopupPresenter::CreateViewEntity(const WorldProgression& progression) const {
    const World& current = worldCollection.Require(progression.currentWorld);
    std::vector<const World*> worlds = worldCollection.GetItemsById(
        worldsSequenceCollection.Require(WorldProgression::currentWorldSequenceId).worldsId);
    // Nulls must go, since PlaceOf and the view dereference each entry. This shifts later places,
    // so the index is worked out from the shortened list.
    std::erase(worlds, nullptr);

    return {.sequenceWorlds = worlds,
            .currentIndex = PlaceOf(current, worlds),
            .isTransitToNextWorld = progression.isShowPreviewWorld,
            .isCompleteSequence = WorldModel::IsSequenceComplete(current, worldsSequenceCollection, worldUpgradeModel)};
}

} // namespace dishwave::lobby
