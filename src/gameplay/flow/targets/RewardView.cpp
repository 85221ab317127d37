/*
 * Pairs rewards with their pictures from the catalogue and shows such a pair on a widget.
 */
#include "gameplay/flow/targets/RewardView.h"

#include "catalogue/interfaces/KnownItems.h"
#include "framework/interfaces/MiscellaneousHelpers.h"

namespace dishwave::gameplay {

ShownReward ToShown(const catalogue::SeveralItem& reward, const catalogue::ItemsCollection& items) {
    const catalogue::Item* item = items.GetItemById(reward.itemId);
    // The reward itself is kept even without a catalogue item, so its amount can still be shown.
    return {item != nullptr ? item->sprite : Sprite(), reward};
}

std::vector<ShownReward> ToShown(const std::vector<catalogue::SeveralItem>& rewards,
                                 const catalogue::ItemsCollection& items) {
    std::vector<ShownReward> shown;
    for (const catalogue::SeveralItem& reward : rewards) {
        // Zero and negative amounts are dropped, so the result can be shorter than the input, or
        // empty: amounts 5, 0 and 2 give two entries.
        if (reward.amount > 0) {
            shown.push_back(ToShown(reward, items));
        }
    }
    return shown;
}

void RewardView::Init(const ShownReward& reward, bool isLose) {
    mainIcon.SetSprite(reward.icon);
    failIcon.SetActive(isLose);
    // Items that are counted in time get their text from the catalogue, since a bare number would
    // not say how long they last.
    amountLabel.SetText(catalogue::IsTimedItem(reward.item.itemId)
                            ? catalogue::AmountText(reward.item)
                            : MiscellaneousHelpers::FormatWholeNumber(reward.item.amount));
}

} // namespace dishwave::gameplay
