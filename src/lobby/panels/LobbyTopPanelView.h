// The three counters at the top of the lobby: lives, coins and hammers.
#pragma once

#include "lobby/lives/Lives.h"
#include "lobby/rewards/FlyRewardsAnimationHandler.h"

namespace dishwave::lobby {

// Holds nothing that tells which currency it counts: LobbyTopPanelView has two of these, one for
// coins and one for hammers, so a change here shows in both counters.
class CurrencyPanelView final : public View {
public:
    Event<> OnPanelClicked;

    void SetCount(int count) const;
    void MakePanelNotInteractable() const;
    // Where rewards fly to.
    [[nodiscard]] Transform IconTransform() const { return countText; }

private:
    // Passes the click on under the panel's own event, so a listener doesn't need the private
    // button.
    void OnCreated() override { Forward(panelButton.Clicked(), OnPanelClicked); }

    Button panelButton = Field("panelButton");
    Label countText = Field("countText");
    std::vector<Image> images = Field("images");
};

class HeartsPanelView final : public View {
public:
    explicit HeartsPanelView(const player::IUnbiasedTime& unbiasedTime);

    Event<> OnPanelClicked;

    // The recharge time is optional, so a count can be given without one. SetInfiniteLivesData is
    // the reverse: it takes no count, and its end time is required.
    void SetLivesData(int count, std::optional<UtcTime> nextLifeRechargeTime);
    void SetInfiniteLivesData(UtcTime expiration);
    // Where rewards fly to.
    [[nodiscard]] Transform HeartsTransform() const { return heartsCount; }

private:
    void OnCreated() override { Forward(panelButton.Clicked(), OnPanelClicked); }
    void SetData(std::optional<UtcTime> timerEnd, bool isUnlimited);

    Button panelButton = Field("panelButton");
    Transform infinityImage = Field("infinityImage");
    Transform plusImage = Field("plusImage");
    Label heartsCount = Field("heartsCount");
    LivesTimer timer;
};

class LobbyTopPanelView final : public View {
public:
    Event<> OnDestroyPanel;

    // Public but const: the counters are reached directly through these references, which can't be
    // pointed at another view later.
    const ViewRef<HeartsPanelView> heartsPanel = Field("heartsTimerFrameView");
    const ViewRef<CurrencyPanelView> coinsPanel = Field("coinsFrameView");
    const ViewRef<CurrencyPanelView> hammersPanel = Field("hammersFrameView");
    const ViewRef<FlyRewardsAnimationHandler> flyRewardsAnimationHandler = Field("flyRewardsAnimationHandler");

private:
    // Raised when the view itself goes, not on anything that the player taps.
    void OnDestroyed() override { OnDestroyPanel(); }
};

} // namespace dishwave::lobby
