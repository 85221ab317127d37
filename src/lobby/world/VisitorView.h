// A guest of the restaurant, who stands for one level and carries its mission on a board.
#pragma once

#include "lobby/missions/HintTableView.h"
#include "platform/tasks/Random.h"

namespace dishwave::lobby {

class VisitorView final : public View {
public:
    explicit VisitorView(Random& random) : random(random) {}

    // The visitor has finished being happy.
    Event<> OnEndAnimation;
    Event<> OnCameToPlace;

    const ViewRef<HintTableView> hintTableView = Field("hintTableView");

    // Breathes from the start, as one made now would: for a visitor made ahead.
    void Restart() const;
    void SetIdleState();
    void SetMoveState() const;
    void SetSadState();
    void SetHappyState() const;
    void SetCompleteWorldState() const;

private:
    void OnCreated() override;
    void Play(const std::string& clip, bool loop) const;
    void StartIdleAnimation();

    Random& random;
    Skeleton skeletonGraphic = Field("skeletonGraphic");
    Animator breathing = Field("breathing");
    std::string idleAnim = Field("idleAnim");
    std::string uniqueIdleAnim = Field("uniqueIdleAnim");
    std::string walkAnim = Field("walkAnim");
    std::string animCompleteWorld = Field("animCompleteWorld");
    std::string sadAnim = Field("sadAnim");
    std::string happyAnim = Field("happyAnim");
};

} // namespace dishwave::lobby
