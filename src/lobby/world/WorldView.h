// A restaurant: its furnishings, its chef, and the queue of visitors at its counter.
#pragma once

#include "lobby/world/ChefView.h"
#include "lobby/world/VisitorView.h"
#include "lobby/world/WorldItemViewContainer.h"

namespace dishwave::lobby {

// A place in the queue.
struct WorldVisitorViewContainer {
    explicit WorldVisitorViewContainer(const FieldValue& field)
        : container(field.As<Transform>()), spawnPoint(field["spawnPoint"].As<Transform>()),
          destroyPoint(field["destroyPoint"].As<Transform>()) {}

    // The visitor stays where it is on the screen.
    void Init(const ViewRef<VisitorView>& visitor) {
        visitorView = visitor;
        visitor.SetParent(container);
    }

    Transform container;
    Transform spawnPoint;
    Transform destroyPoint;
    // Empty while nobody has this place.
    ViewRef<VisitorView> visitorView;
};

class WorldView final : public View {
public:
    const std::vector<ViewRef<WorldItemViewContainer>> worldItems = Field("worldItems");
    // The first is at the counter.
    std::vector<WorldVisitorViewContainer> visitorItems = Field("visitorItems");
    const ViewRef<ChefView> chefView = Field("chefView");

    void TransitToUpgradingState(bool isUpgradingStateActive);
    // Empty when the restaurant has no place for that furnishing.
    [[nodiscard]] ViewRef<WorldItemViewContainer> FindWorldItem(const std::string& id) const;

    void PlaceVisitors();
    // They walk to their places, starting one after another.
    Task<> MoveVisitorsToLobby(Seconds walkDuration);
    // The visitor at the counter cheers and walks out. Ends as soon as its place is free, with false at once when
    // nobody stands there.
    Task<bool> LeaveLobby();
    // Everybody cheers, for good.
    void CelebrateCompleteWorld();

private:
    void OnCreated() override;

    CanvasGroup upgradeUIRoot = Field("upgradeUIRoot");
    Tween movementSequence;
    Tween fade;
};

} // namespace dishwave::lobby
