/*
 * Drives the player's inventory through the fixture, over a local backend, and checks the counts,
 * the ledger file, the requests sent and the popups shown. A change first goes into the ledger on
 * the disk, a sync sends it on, and a load brings back what the backend holds, so most tests make
 * a change, break one of these stages and then compare counts. Injected faults belong to the
 * current launch, whereas the files outlive it. The log patterns are registered before the step
 * that causes the message.
 */
#include "player/PlayerTest.h"
#include "player/interfaces/ClaimCachedRewards.h"

#include <climits>

namespace dishwave::test {
namespace {

using namespace player;
using namespace testing;

class InventoryTest : public PlayerTest {
protected:
    // The base constructor has already launched the game, so each test here starts with the
    // profile and the inventory loaded.
    InventoryTest() { Load(); }

    static constexpr int startingCoins = 500;
};

TEST_F(InventoryTest, ATransactionIsAllOrNothing) {
    log.Expect("Cannot write */CachedInventory.json: *");
    int updates = 0;
    const auto counting = Inventory().InventoryUpdated.Subscribe([&] { ++updates; });
    // 500 - 501 leaves -1 coins, so the whole bundle is refused, and the five HA beside it must
    // not arrive either.
    EXPECT_FALSE(Transact({{"HA", 5}, {"CO", -501}}));
    // Each entry alone fits into 500 coins, but together they leave -100, so entries with the same
    // id have to be judged by their sum.
    EXPECT_FALSE(Transact({{"CO", -300}, {"CO", -300}}));
    // 500 + INT_MAX does not fit into an int, and the transaction must be refused rather than wrap
    // round.
    EXPECT_FALSE(Transact({{"CO", INT_MAX}}));
    SetWritable(ledgerFile, false);
    EXPECT_FALSE(Transact({{"HA", 5}}));
    EXPECT_EQ(Count("HA"), 0);
    EXPECT_EQ(updates, 0);

    SetWritable(ledgerFile, true);
    // Only the net change counts: -600 + 450 = -150 is affordable, though the first entry alone
    // would leave -100. The ledger holds one merged entry for each id, and 350 coins remain.
    EXPECT_TRUE(Transact({{"CO", -600}, {"LI", 1}, {"CO", 450}}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Read(ledgerFile),
              R"({"processedItems":[{"itemId":"CO","amount":-150},{"itemId":"LI","amount":1}],"inventory":[]})");
    EXPECT_THAT(Read("telemetry/analytics.jsonl"), HasSubstr(R"("name":"coins","value":350)"));
}

TEST_F(InventoryTest, ALedgerCutOffAnywhereIsRestoredAndOneBeyondRepairIsSetAside) {
    log.Expect("*/CachedInventory.json is damaged and was set aside as */damaged/CachedInventory.json*: line * is not "
               "valid JSON");
    log.Expect("*/spare/CachedInventory.json is damaged too: line 1 is not valid JSON");
    log.Expect("*/CachedInventory.json is lost, and so is its spare copy.");
    Transact({{"CO", 7}});
    const std::string whole = Read(ledgerFile);
    // Cuts the ledger at 0, 7, 14 and so on, short of its full length. Each time the spare copy
    // has to bring back all 507 coins.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        Write(ledgerFile, whole.substr(0, length));
        Restart();
        EXPECT_EQ(Count("CO"), startingCoins + 7) << length;
    }
    // With the ledger and its spare both unreadable, the seven coins that were never synced are
    // gone and the backend's 500 remain.
    Write(ledgerFile, "noise");
    Write(std::string("spare/") + ledgerFile, "noise");
    Restart();
    EXPECT_EQ(Count("CO"), startingCoins);
    EXPECT_TRUE(log.Has("was set aside"));
}

TEST_F(InventoryTest, ASyncMergesEntriesAndKeepsLivesWithinTheirMaximum) {
    // The two entries cancel out, so the sync has nothing to send.
    Transact({{"LI", 2}, {"LI", -2}});
    Sync();
    EXPECT_THAT(Requests("ExecuteFunction"), IsEmpty());
    Transact({{"LI", -1}});
    Sync();

    // The backend holds four lives of five after the last sync, so only one of these three fits.
    // The coins merge to -30 - 20 = -50, and the entry with an empty id is dropped.
    Write(ledgerFile, R"({"processedItems":[{"itemId":"CO","amount":-30},{"itemId":"LI","amount":3},)"
                      R"({"itemId":"CO","amount":-20},{"itemId":"","amount":1}],"inventory":[]})");
    Restart();
    Sync();
    EXPECT_THAT(Requests("ExecuteFunction"),
                ElementsAre(HasSubstr(R"({"Items":[{"itemId":"CO","amount":-50},{"itemId":"LI","amount":1}],)")));
    EXPECT_EQ(Count("LI"), 5);
    EXPECT_THAT(Read("telemetry/analytics.jsonl"), HasSubstr(R"({"duration":0,"place":"Test"})"));
}

TEST_F(InventoryTest, AFailedSyncCountsEveryChangeOnceUntilTheBackendHasIt) {
    for (const auto* error :
         {"ServiceUnavailable (1123): The backend is busy.", "ConnectionError (2): The request timed out.",
          "ConnectionError (2): The connection was lost.", "The backend is busy.", "The request timed out.",
          "The connection was lost."}) {
        log.Expect(std::string("Error while working with inventory: ") + error);
    }
    int coins = startingCoins;
    for (const auto* operation : {"ExecuteFunction", "GetUserInventory"}) {
        // Two operations with three faults each make the six errors and six popups expected here.
        // The coins climb by 10 a round, from 500 to 560.
        for (const auto fault : {BackendFault::Fail, BackendFault::Stall, BackendFault::LoseAnswer}) {
            Transact({{"CO", 10}});
            Line().Inject(operation, fault);
            Sync();
            EXPECT_EQ(Count("CO"), coins += 10);
            // The failed sync may or may not have left the change with the backend. After this
            // reload the game and the backend must agree on it, neither lost nor doubled.
            Reload();
            EXPECT_EQ(Count("CO"), coins);
            EXPECT_EQ(BackendCount("CO"), coins);
        }
    }
    EXPECT_THAT(screen.popups, AllOf(SizeIs(6), Each("ErrorPopup")));
    // A spinner whose task never ends would stay on the screen, so failed syncs have to complete
    // theirs too.
    EXPECT_THAT(screen.spinners, AllOf(Not(IsEmpty()), Each(Property(&Task<>::IsDone, true))));
}

TEST_F(InventoryTest, LoadsAreJoinedAndOneThatFailsOfflineIsRetriedOnThePlayersWord) {
    log.Expect("Error while working with inventory: The network is off.");
    // This load is still under way when the next one is asked for. Both share one request, which
    // makes two with that of the first load.
    const auto other = Get<IInventoryDebug>().ForceLoadInventory();
    Reload();
    EXPECT_TRUE(other.IsDone());
    EXPECT_THAT(Requests("GetUserInventory"), SizeIs(2));

    Get<Network>().isOn = false;
    screen.popupAnswer = true;
    const auto reload = Get<IInventoryDebug>().ForceLoadInventory();
    // The popup is recorded a second before it is answered, which leaves time to turn the network
    // on before the retry. The failed try and the retry bring the requests from two to four.
    Await([&] { return !screen.popups.empty(); });
    Get<Network>().isOn = true;
    Finish(reload);
    EXPECT_THAT(screen.popups, ElementsAre("ConnectionErrorPopup"));
    EXPECT_THAT(Requests("GetUserInventory"), SizeIs(4));
}

TEST_F(InventoryTest, TheFirstLoadGoesOnByItselfUntilItSucceeds) {
    log.Expect("Error while working with inventory: The backend is busy.");
    // The constructor has already loaded once, so a new launch is needed to meet the faults during
    // a first load.
    Launch();
    Line().Inject("GetUserInventory", BackendFault::Fail, 4);
    // Asked before the inventory is loaded, this count has to wait for the load instead of
    // answering with zero.
    const auto early = Inventory().GetCount("CO");
    Load();
    EXPECT_EQ(Finish(early), startingCoins);
    EXPECT_THAT(screen.popups, SizeIs(1));
}

TEST_F(InventoryTest, AClockSetBackByAYearDoesNotStopTheGame) {
    loop->GetClock().SetUtcNow(loop->GetClock().UtcNow() - std::chrono::days(365));
    Reload();
    EXPECT_EQ(Count("CO"), startingCoins);
}

TEST_F(InventoryTest, TimedItemsRunOutAndLivesArriveEvenIfTheirReloadFails) {
    log.Expect("Error while working with inventory: The backend is busy.");
    const std::string unlimited = catalogue::KnownItems::LifeUnlimited;
    Transact({{"LI", -2}, {unlimited, 10}});
    Sync();
    EXPECT_TRUE(Finish(Inventory().IsUnlimitedItemActive(unlimited)));
    // Eleven minutes outlast the unlimited item of 10, but are too short for a life to return, so
    // the lives stay at 5 - 2 = 3.
    Pass(11min, 1s);
    EXPECT_FALSE(Finish(Inventory().IsUnlimitedItemActive(unlimited)));
    EXPECT_EQ(Finish(Inventory().GetUnlimitedItemExpirationDate(unlimited)), std::nullopt);
    EXPECT_EQ(Count("LI"), 3);

    // The life due at half an hour falls into these twenty minutes, and the reload for it fails
    // three times but shows a single popup.
    Line().Inject("GetUserInventory", BackendFault::Fail, 3);
    Pass(20min, 1s);
    EXPECT_EQ(Count("LI"), 4);
    EXPECT_THAT(screen.popups, SizeIs(1));

    // The backend's clock slips, so that the timer wakes before the life is there.
    loop->GetClock().SetUtcNow(loop->GetClock().UtcNow() - 50ms);
    // Frames of 0.1 s are fine enough to show the slip of 50 ms, which a frame of a whole second
    // could step over.
    Pass(30min, 0.1s);
    EXPECT_EQ(Count("LI"), 5);
}

TEST_F(InventoryTest, LivesComeBackThoughTheSyncOfTheirLossFailedAndNoOtherFollows) {
    log.Expect("Error while working with inventory: ServiceUnavailable (1123): The backend is busy.");
    Transact({{"LI", -5}});
    Line().Inject("ExecuteFunction", BackendFault::Fail);
    Sync();
    // The loss goes again by itself a moment later, and the backend recharges from then on.
    Pass(61min, 1s);
    EXPECT_EQ(Count("LI"), 2);
}

TEST_F(InventoryTest, CachedRewardsAreCreditedOnceWhereverTheClaimIsCutShort) {
    log.Expect("Cannot write */CachedInventory.json: *");
    log.Expect("Cannot write */userProfile/CachedRewards: *");
    constexpr auto rewardsFile = "userProfile/CachedRewards";
    Profile().SetCachedRewards({{{"CO", 100}}});
    // When the ledger cannot record the credit, the claim must pay nothing, and the rewards stay
    // for the next try.
    SetWritable(ledgerFile, false);
    EXPECT_THAT(ClaimCachedRewards(Profile(), Inventory()), IsEmpty());
    SetWritable(ledgerFile, true);

    // The disk is left as by a kill between the write of the ledger and that of the record.
    SetWritable(rewardsFile, false);
    EXPECT_THAT(ClaimCachedRewards(Profile(), Inventory()), SizeIs(1));
    // The game ends before the file becomes writable again, so that it cannot still write the
    // record and spoil the staged state.
    Kill();
    SetWritable(rewardsFile, true);
    ASSERT_THAT(Read(rewardsFile), HasSubstr("100"));

    Restart();
    // The rewards file still lists the 100 coins, but the ledger knows that they were paid, so the
    // second claim gives nothing and the count stays at 600.
    EXPECT_THAT(ClaimCachedRewards(Profile(), Inventory()), IsEmpty());
    EXPECT_EQ(Count("CO"), startingCoins + 100);

    // The ledger has let go of the record, or it would undo the next rewards.
    Profile().SetCachedRewards({{{"CO", 100}}});
    Restart();
    EXPECT_THAT(ClaimCachedRewards(Profile(), Inventory()), SizeIs(1));
}

} // namespace
} // namespace dishwave::test
