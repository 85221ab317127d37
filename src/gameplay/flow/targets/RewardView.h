// One reward of a level: won, or about to be lost.
#pragma once

#include "catalogue/interfaces/Items.h"
#include "catalogue/interfaces/SeveralItem.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

struct ShownReward {
    Sprite icon;
    catalogue::SeveralItem item;
};

// With its item's picture, or with none when the catalogue has no such item.
ShownReward ToShown(const catalogue::SeveralItem& reward, const catalogue::ItemsCollection& items);
// Those of which there is anything, in their order.
std::vector<ShownReward> ToShown(const std::vector<catalogue::SeveralItem>& rewards,
                                 const catalogue::ItemsCollection& items);

class RewardView final : public View {
public:
    void Init(const ShownReward& reward, bool isLose);

private:
    Image mainIcon = Field("mainIcon");
    Transform failIcon = Field("failIcon");
    Label amountLabel = Field("amountLabel");
};

} // namespace dishwave::gameplay
