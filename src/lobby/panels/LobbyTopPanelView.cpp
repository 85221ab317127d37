/*
 * Draws the counters of the top panel: a formatted number for a currency, and for lives either a
 * count or the infinity sign, with a timer.
 */
#include "lobby/panels/LobbyTopPanelView.h"

#include "framework/interfaces/MiscellaneousHelpers.h"
#include "framework/interfaces/TimestampHelper.h"

namespace dishwave::lobby {

namespace {

constexpr Color switchedOffGrey{0.5F, 0.5F, 0.5F};

} // namespace

void CurrencyPanelView::SetCount(int count) const {
    countText.SetText(MiscellaneousHelpers::FormatWholeNumber(count));
}

void CurrencyPanelView::MakePanelNotInteractable() const {
    panelButton.SetInteractable(false);
    countText.SetColor(switchedOffGrey);
    for (const Image& image : images) {
        image.SetGreyness(1);
    }
}

HeartsPanelView::HeartsPanelView(const player::IUnbiasedTime& unbiasedTime)
    : timer(Field("timerText"), unbiasedTime, TimestampHelper::ToHoursAndMinutes) {}

// Without a recharge time the plus sign is hidden and the timer is given no end.
void HeartsPanelView::SetLivesData(int count, std::optional<UtcTime> nextLifeRechargeTime) {
    heartsCount.SetText(std::to_string(count));
    SetData(nextLifeRechargeTime, false);
}

void HeartsPanelView::SetInfiniteLivesData(UtcTime expiration) {
    SetData(expiration, true);
}

// Both kinds of lives end here, so that the count and the infinity sign never show together. With
// 3 lives and a recharge time, the count, the plus sign and the timer's end are set; with
// unlimited lives, the infinity sign and the expiration.
void HeartsPanelView::SetData(std::optional<UtcTime> timerEnd, bool isUnlimited) {
    heartsCount.SetActive(!isUnlimited);
    infinityImage.SetActive(isUnlimited);
    plusImage.SetActive(timerEnd && !isUnlimited);
    timer.Show(timerEnd);
}

} // namespace dishwave::lobby
