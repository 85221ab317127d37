// A wave of bombs drifting across the board. Touching one, or dragging a card into one, sets them all off and
// leaves the board dazzled for a while.
#pragma once

#include "gameplay/rules/bombs/LevelBlockerModel.h"
#include "platform/animation/Animator.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

// Something that gets in the way of the whole board.
class LevelBlockerViewBase : public View {
public:
    virtual void SetViewEntity(const LevelBlockerViewEntity& viewEntity) { entity = viewEntity; }
    [[nodiscard]] const LevelBlockerViewEntity& ViewEntity() const { return entity; }
    void Show();
    virtual void Hide();

    Event<> OnInteraction;
    // With the sound to play.
    Event<std::string> OnAntiblockerUsed;
    Event<> OnShown;
    // Whether it had been shown, and whether the player has ever touched it.
    Event<bool, bool> OnHidden;

protected:
    bool wasCompletedByUser = false;

private:
    LevelBlockerViewEntity entity;
};

class BombLevelBlockerView final : public LevelBlockerViewBase {
public:
    explicit BombLevelBlockerView(Random& random) : random(random) {}

    // Launches the wave.
    void SetViewEntity(const LevelBlockerViewEntity& viewEntity) override;
    void Hide() override;
    void SetBombsPause(bool isPaused) const;

private:
    void OnPointerClick(const PointerEvent& /*event*/) override { Explode(); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { Explode(); }
    void Launch(const Animator& bomb);
    void Explode();

    Template bombPrefab = Field("bombPrefab");
    Transform containerBomb = Field("containerBomb");
    Transform disabledPanel = Field("disabledPanel");

    Random& random;
    // Made as they are needed, and used wave after wave.
    std::vector<Animator> cacheBombs;
    std::vector<Tween> flights;
    Tween dazzle;
};

class LevelBlockersView final : public View {
public:
    const ViewRef<BombLevelBlockerView> bombLevelBlocker = Field("bombLevelBlocker");
};

} // namespace dishwave::gameplay
