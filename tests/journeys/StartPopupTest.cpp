// The start popup when what it offers cannot all be had.
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace catalogue;
using namespace navigation;
using namespace player;

// The player's own inventory, except that it cannot tell how many of one item they have.
class UnreadableItem final : public IInventory {
public:
    // The wrapped inventory is kept by reference and must outlive this object.
    UnreadableItem(IInventory& inventory, std::string itemId) : inventory(inventory), itemId(std::move(itemId)) {
        // Listeners subscribe to the object they were given, so the real inventory's updates have
        // to be raised again here. Without this, a change would go unnoticed by the game.
        forwarding = inventory.InventoryUpdated.Subscribe([this] { InventoryUpdated(); });
    }

    Task<> Init(bool isShowLoadingIndicator) override { return inventory.Init(isShowLoadingIndicator); }
    [[nodiscard]] bool IsInitialized() const override { return inventory.IsInitialized(); }
    Task<> SyncCachedInventory(std::string sourceWindow) override {
        return inventory.SyncCachedInventory(std::move(sourceWindow));
    }
    // The lookups by id pass through Readable first. These methods are not coroutines, so the
    // exception leaves the call itself and is not stored in the returned task.
    Task<ItemInstance> GetItemById(std::string id) override { return inventory.GetItemById(Readable(id)); }
    Task<int> GetCount(std::string id) override { return inventory.GetCount(Readable(id)); }
    Task<bool> IsUnlimitedItemActive(std::string id) override { return inventory.IsUnlimitedItemActive(Readable(id)); }
    Task<std::optional<UtcTime>> GetUnlimitedItemExpirationDate(std::string id) override {
        return inventory.GetUnlimitedItemExpirationDate(Readable(id));
    }
    Task<VirtualCurrencyRechargeTime> GetLifeRechargeTime() override { return inventory.GetLifeRechargeTime(); }
    // Transactions are not checked against the id, so the item can still be granted or spent. Just
    // asking about it fails.
    Task<bool> MakeInventoryTransaction(std::vector<SeveralItem> items) override {
        return inventory.MakeInventoryTransaction(std::move(items));
    }
    Task<> WaitUntilIdle() override { return inventory.WaitUntilIdle(); }
    [[nodiscard]] bool MakeDeal(const Deal& deal) override { return inventory.MakeDeal(deal); }

private:
    // Returns the id unchanged or throws. With the coin booster as itemId, asking for
    // booster/preLevel/x2_coins throws, while the fail shield is looked up as usual.
    std::string Readable(std::string id) const {
        if (id == itemId) {
            throw std::runtime_error("The count of " + id + " cannot be read.");
        }
        return id;
    }

    IInventory& inventory;
    std::string itemId;
    // Declared last and so destroyed first, which ends the forwarding before the other members go.
    Subscription forwarding;
};

class StartPopup : public Journey {
protected:
    // The game uses the inventory below, and members of this class are destroyed before those of
    // its base. The game must therefore be gone before that happens.
    void TearDown() override { game.reset(); }

    // Empty until the prepare step fills it, since the real inventory exists only once the
    // container has been set up.
    std::optional<UnreadableItem> inventory;
};

TEST_F(StartPopup, WithoutItsBoostersThePopupStillPlaysAndClosesCleanly) {
    ExpectError("The boosters could not be offered: The count of booster/preLevel/x2_coins cannot be read.");
    options.prepare = [this](Container& root) {
        // Resolved before the binding is removed, as afterwards there would be nothing to resolve.
        // The wrapper then takes its place for whoever asks for IInventory.
        IInventory& real = root.Resolve<IInventory>();
        root.Unbind<IInventory>();
        root.BindInstance<IInventory>(inventory.emplace(real, KnownItems::BoosterX2Coins));
    };
    StartAs({.levelOrder = 12, .items = {{KnownItems::BoosterFailShield, 1}}});
    // The order matters: closing leads back to where the popup can be opened again, while playing
    // leaves for the level and has to come last.
    for (const char* wayOut : {"closeButton", "playButton"}) {
        SCOPED_TRACE(wayOut);
        // The log keeps growing over both rounds, so each round searches just the lines added
        // since this point. The cast fits the signed offset that iterators take.
        const auto linesBefore = static_cast<std::ptrdiff_t>(log.Lines().size());
        Open(NavigationRoutes::LevelStartPopup);
        game->Wait(0.5s);
        game->Tap(wayOut);
        UntilClosed("LevelStartPopup");
        game->Wait(0.5s);
        // The failure is the offer's, and reported as such, not as a fault of the game.
        EXPECT_EQ(std::count_if(log.Lines().begin() + linesBefore, log.Lines().end(),
                                [](const std::string& line) {
                                    return line.find("The boosters could not be offered") != std::string::npos;
                                }),
                  1);
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
    EXPECT_TRUE(game->IsOpen("Gameplay"));
    EXPECT_EQ(Count(KnownItems::BoosterFailShield), 1) << "none was chosen, so none is spent";
}

} // namespace
} // namespace dishwave::test
