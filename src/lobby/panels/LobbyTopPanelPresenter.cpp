/*
 * Fills the counters of coins, hammers and lives from the inventory, at the start and after each
 * inventory change. ReceiveRewards lowers the counters by what is still flying, and OnRewardLanded
 * brings them back up to the real count. The two share hammersDynamicUpdateActive, which keeps
 * UpdateUI from showing the hammers early.
 */
#include "lobby/panels/LobbyTopPanelPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "player/interfaces/UnlimitedLives.h"

#include <algorithm>

namespace dishwave::lobby {

namespace NavigationRoutes = navigation::NavigationRoutes;
using namespace catalogue::KnownItems;
using catalogue::SeveralItem;

void LobbyTopPanelPresenter::InjectTo(const ViewRef<LobbyTopPanelView>& view) {
    topPanel = view;
    Listen(topPanel->OnDestroyPanel, [this] { EndFlows(); });
    Listen(topPanel->heartsPanel->OnPanelClicked, [this] { TaskHelpers::Run(OnHeartsFrameClickedHandler()); });
    Listen(topPanel->coinsPanel->OnPanelClicked,
           [this] { TaskHelpers::Run(navigation.Navigate(NavigationRoutes::StorePopup)); });
    Listen(topPanel->hammersPanel->OnPanelClicked,
           [this] { TaskHelpers::Run(navigation.Navigate(NavigationRoutes::UpgradeProposalPopup)); });
    Listen(inventory.InventoryUpdated, [this] { TaskHelpers::Run(UpdateUI()); });
    TaskHelpers::Run(UpdateUI());
}

Task<> LobbyTopPanelPresenter::UpdateUI() {
    const int coins = co_await inventory.GetCount(Coin);
    const int hammers = co_await inventory.GetCount(Hammer);
    topPanel->coinsPanel->SetCount(coins);
    // Checked after the counts have been awaited, so that rewards which took off in the meantime
    // are respected.
    if (hammersDynamicUpdateActive) {
        topPanel->hammersPanel->SetCount(hammers);
    }
    co_await UpdateLifePanel();
}

Task<> LobbyTopPanelPresenter::UpdateLifePanel() {
    // Unlimited lives go first: while they last, the ordinary count is not even read.
    if (const auto expiration = co_await ReadUnlimitedLivesEnd(inventory, unbiasedTime)) {
        topPanel->heartsPanel->SetInfiniteLivesData(*expiration);
    } else {
        const LivesState state = co_await ReadLives(inventory, unbiasedTime);
        topPanel->heartsPanel->SetLivesData(state.lives, state.nextLifeRechargeTime);
    }
}

Task<> LobbyTopPanelPresenter::OnHeartsFrameClickedHandler() {
    const LivesState state = co_await ReadLives(inventory, unbiasedTime);
    // With full or unlimited lives there is nothing to buy, and the tap does nothing.
    if (state.missingLives > 0 && !co_await player::HasUnlimitedLives(inventory)) {
        TaskHelpers::Run(navigation.Navigate(NavigationRoutes::BuyLivesPopup));
    }
}

Task<> LobbyTopPanelPresenter::ReceiveRewards(std::vector<SeveralItem> rewards) {
    // Set before the first wait, or an inventory update in between could show the hammers that are
    // yet to land.
    hammersDynamicUpdateActive = std::ranges::find(rewards, Hammer, &SeveralItem::itemId) == rewards.end();
    Listen(topPanel->flyRewardsAnimationHandler->OnRewardFlyEnds,
           [this](const std::string& itemId) { TaskHelpers::Run(OnRewardLanded(itemId)); });

    int coins = co_await inventory.GetCount(Coin);
    int hammers = co_await inventory.GetCount(Hammer);
    // With 500 coins in the inventory and rewards of 50 and 25, the counter starts at 425. Entries
    // of the same item add up.
    for (const SeveralItem& reward : rewards) {
        coins -= reward.itemId == Coin ? reward.amount : 0;
        hammers -= reward.itemId == Hammer ? reward.amount : 0;
    }
    topPanel->coinsPanel->SetCount(coins);
    topPanel->hammersPanel->SetCount(hammers);
}

// The count is read anew, because the player may have spent or earned since the reward took off.
Task<> LobbyTopPanelPresenter::OnRewardLanded(std::string itemId) {
    hammersDynamicUpdateActive = true;
    if (itemId == Coin) {
        audioManager.PlaySound(audio::AudioNames::BonusCoins);
        const int coins = co_await inventory.GetCount(Coin);
        topPanel->coinsPanel->SetCount(coins);
    } else if (itemId == Hammer) {
        const int hammers = co_await inventory.GetCount(Hammer);
        topPanel->hammersPanel->SetCount(hammers);
    } else if (itemId != Life) {
        // Life has no counter to raise here, so it passes silently; any other item is unexpected
        // and gets logged.
        Log::Warning("Not identified reward with id: {}", itemId);
    }
}

} // namespace dishwave::lobby
