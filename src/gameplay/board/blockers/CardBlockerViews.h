// The four covers: ice is tapped to pieces, chains are broken one by one, sauce is rubbed away, a zip is pulled open.
#pragma once

#include "gameplay/board/blockers/CardBlockerViewBase.h"
#include "platform/scene/Widgets.h"

namespace dishwave::gameplay {

class IceCardBlockerView final : public CardBlockerViewBase {
private:
    void OnCreated() override;
    void Restore() override;
    void OpenByBooster() override { animator.SetFloat("Health", 0); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Animator animator = Field("animator");
    int countToDestroy = 1;
    int currentTapCount = 0;
};

class ChainCardBlockerView final : public CardBlockerViewBase {
private:
    void OnCreated() override;
    void Restore() override;
    void OpenByBooster() override;
    void CountBrokenChain();

    // One for each chain. A chain answers a tap by itself.
    std::vector<Animator> animators = Field("animators");
    int activeChainsCount = 0;
};

class LiquidCardBlockerView final : public CardBlockerViewBase {
private:
    void OnCreated() override;
    void Restore() override;
    void OpenByBooster() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { Splash(event.position); }
    void Splash(Vec2 towards) const;

    Animator animator = Field("animator");
    Effect swipeVfx = Field("swipeVfx");
    Transform swipeVfxPivot = Field("swipeVfxPivot");
    // These two are in inches: of rubbing for one stroke, and of rubbing so far.
    float swipeDistance = Field("swipeDistance");
    float passedDistance = 0;
    int swipeCountToDestroy = 1;
    int currentSwipeCount = 0;
};

class ZipCardBlockerView final : public CardBlockerViewBase {
private:
    void OnCreated() override;
    void Restore() override;
    void OpenByBooster() override;
    void FollowSlider();

    Animator animator = Field("animator");
    Slider slider = Field("slider");
    // Runs while the zip is being heard.
    Tween sound;
};

// How many more covers the player's booster will open.
class BlockerCounterView final : public View {
public:
    void SetViewEntity(int amount) { amountText.SetText(std::to_string(amount)); }

private:
    Label amountText = Field("amountText");
};

} // namespace dishwave::gameplay
