// The button of a booster that is used during a level. It shows that the booster is locked, or what a use would
// take: one of those owned, coins, or nothing. After a tap it rests until the use is over.
#pragma once

#include "gameplay/board/boosters/PoolManager.h"
#include "gameplay/rules/boosters/BoosterDataEntities.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class BoosterButtonView final : public View {
public:
    explicit BoosterButtonView(const Clock& clock) : clock(clock) {}

    void SetViewEntity(const BoosterConfigViewEntity& entity);
    [[nodiscard]] const BoosterConfigViewEntity& ViewEntity() const { return viewEntity; }

    // Flies the icon to the line that the booster has filled.
    void AnimateWildBooster(const Transform& ingredientTransform);
    void AnimateMaxLoyaltyBooster(const Transform& target);
    void EmulateClick() const { button.Click(); }

    // For a tutorial: a twin that lies exactly over this button, is ready for use and invites a tap.
    // The tap raises the twin's OnClick, and touches neither this button nor its booster.
    [[nodiscard]] ViewRef<BoosterButtonView> CopyInto(const Transform& container) const;

    Event<> OnClick;

private:
    void OnCreated() override;
    void OnClickButtonBooster();
    void RefreshButtonState() const;
    void Release() const;
    void ShowPanels(bool isPeriodActive) const;
    Task<> CountPeriodDown(Seconds length, CancellationToken period);
    Task<> ReleaseAfterRocket();

    const Clock& clock;
    BoosterConfigViewEntity viewEntity;
    CancellationSource shownPeriod;
    PoolManager pools;

    Button button = Field("button");
    Label amountText = Field("amountText");
    Transform amountPanel = Field("amountPanel");
    Label priceText = Field("priceText");
    Transform pricePanel = Field("pricePanel");
    Label lockedByLevelText = Field("lockedByLevelText");
    Transform lockedByLevelPanel = Field("lockedByLevelPanel");
    Label unlimitedTimeText = Field("unlimitedTimeText");
    Transform unlimitedTimeTextBg = Field("unlimitedTimeTextBg");
    Transform unlimitedTimePanel = Field("unlimitedTimePanel");
    Animator mainAnimator = Field("mainAnimator");
    Animator iconAnimator = Field("iconAnimator");
    Animator tapLockAnimator = Field("tapLockAnimator");
    Template flyingIcon = Field("flyingIcon");
    Template rocket = Field("rocket");
};

} // namespace dishwave::gameplay
