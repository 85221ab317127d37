// The buttons of the boosters that are chosen before a level.
#pragma once

#include "gameplay/rules/boosters/BoosterDataEntities.h"
#include "platform/scene/View.h"
#include "player/interfaces/IUnbiasedTime.h"

namespace dishwave::gameplay {

class BoosterPreLevelButtonViewBase : public View {
public:
    Event<> OnClicked;

    // Also after the entity has changed in place.
    void SetViewEntity(PreLevelBoosterPtr entity);
    [[nodiscard]] const PreLevelBoosterPtr& ViewEntity() const { return viewEntity; }

protected:
    virtual void Show(const PreLevelBoosterConfigDataEntity& entity) = 0;
    virtual void ClickButton() { OnClicked(); }
    void OnCreated() override;

    Button selectButton = Field("selectButton");

private:
    PreLevelBoosterPtr viewEntity;
};

// A booster with its stock, or with the time for which it is free, and whether it is chosen.
class BoosterPreLevelButtonView final : public BoosterPreLevelButtonViewBase {
public:
    explicit BoosterPreLevelButtonView(player::IUnbiasedTime& unbiasedTime) : unbiasedTime(unbiasedTime) {}

private:
    void Show(const PreLevelBoosterConfigDataEntity& entity) override;
    void ShowAmount(bool isUnlimited);
    Task<> ShowTimeUntil(UtcTime destroyTime);

    player::IUnbiasedTime& unbiasedTime;
    Transform activeBackground = Field("activeBackground");
    Transform badgeNew = Field("badgeNew");
    Transform badgeRecommended = Field("badgeRecommended");
    Label textOnIcon = Field("textOnIcon");
    Transform boosterAmountRoot = Field("boosterAmountRoot");
    Transform boosterAmountSelected = Field("boosterAmountSelected");
    Transform boosterAmountPlusIcon = Field("boosterAmountPlusIcon");
    Transform boosterAmountInfinitiveIcon = Field("boosterAmountInfinitiveIcon");
    Label boosterAmountLabel = Field("boosterAmountLabel");
    Transform timerRoot = Field("timerRoot");
    Label timerLabel = Field("timerLabel");

    CancellationSource countdown;
};

// Stands in for a booster that a later level unlocks. A tap only tells which level that is.
class BoosterPreLevelLockedButtonView final : public BoosterPreLevelButtonViewBase {
private:
    void OnCreated() override;
    void Show(const PreLevelBoosterConfigDataEntity& entity) override;
    void ClickButton() override;

    Label unlockLevelLabel = Field("unlockLevelLabel");
    Transform hintRoot = Field("hintRoot");
    Label hintLabel = Field("hintLabel");

    Tween hintTimer;
};

// A booster with nothing but its stock.
class BoosterInventory final : public BoosterPreLevelButtonViewBase {
private:
    void Show(const PreLevelBoosterConfigDataEntity& entity) override;

    Label boosterAmountLabel = Field("boosterAmountLabel");
};

} // namespace dishwave::gameplay
