// The worlds from the first at the bottom to those still to come at the top. After a world has been finished, the map
// travels from it to the next one and then asks to be closed.
#pragma once

#include "lobby/map/WorldPreviewItemView.h"
#include "navigation/interfaces/PopupView.h"

#include <optional>

namespace dishwave::lobby {

struct WorldMapViewEntity {
    // In the order of play.
    std::vector<const catalogue::World*> sequenceWorlds;
    int currentIndex = 0;
    bool isTransitToNextWorld = false;
    bool isCompleteSequence = false;
};

class WorldMapPopupView final : public navigation::PopupView {
public:
    Event<> OnCloseButtonClicked;
    Event<> OnWorldOpenStarted;

    // The islands, where the map stands, and what can be tapped.
    void SetViewEntity(const WorldMapViewEntity& viewEntity);
    // After a world has been finished, travels on to the next; otherwise there is nowhere to go.
    void SetOut();

private:
    void OnCreated() override;
    void InstantiateWorlds(const WorldMapViewEntity& viewEntity, int openIndex);
    // From that world to the one after it; either may be missing.
    Task<> OpenNewWorld(int completedIndex);
    // Empty when there is no such world.
    [[nodiscard]] ViewRef<WorldPreviewItemView> CardOf(int worldIndex) const;

    Button closeButton = Field("closeButton");
    Button closePanelButton = Field("closePanelButton");
    Template cardPrefab = Field("cardPrefab");
    Transform container = Field("container");
    ScrollView scrollRect = Field("scrollRect");
    Transform chefPanel = Field("chefPanel");
    // In the order of play.
    std::vector<ViewRef<WorldPreviewItemView>> previewItemViews;
    // The world that it travels on from.
    std::optional<int> completedIndex;
};

} // namespace dishwave::lobby
