// Thousands of changes over a bad line and a bad disk, in a game that is killed again and again.
#include "driver/Driver.h"
#include "platform/tasks/Random.h"
#include "player/PlayerTest.h"

#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace dishwave::test {
namespace {

using namespace player;
using catalogue::SeveralItem;

constexpr auto genericFile = "userProfile/GenericData";

// Plays random steps against the game and keeps its own account of what must come out: owned,
// levels and accepted. These live in the fixture and so survive each simulated kill. The parameter
// seeds the choice of steps, so a failing seed can be run again.
class NothingIsLostTest : public PlayerTest, public testing::WithParamInterface<int> {
protected:
    // One roll picks one action: 55 writes the profile, 72 forces a load. Tasks dropped with
    // (void) go on while later steps run, so that changes, syncs, loads and kills overlap.
    void TakeStep() {
        const int roll = random.Range(0, 100);
        if (roll < 40) {
            StartTransaction();
        } else if (roll < 50) {
            MakeDeal();
        } else if (roll < 60) {
            WriteProfile();
        } else if (roll < 70) {
            (void)Inventory().SyncCachedInventory("Test");
        } else if (roll < 73) {
            (void)Get<IInventoryDebug>().ForceLoadInventory();
        } else if (roll < 77) {
            SpoilAFile();
        } else if (roll < 80) {
            KillAndStartAgain();
        } else if (roll < 90) {
            Pass(random.Range(0, 8) * 0.1s);
        } else {
            CheckCounts();
        }
    }

    // Starts all the counts before it waits, so that they run side by side with whatever is
    // pending. The coins are asked for a second time because Finish needs a task to drive the
    // frames.
    void CheckCounts() {
        for (const std::string& itemId : itemIds) {
            (void)ExpectCount(itemId);
        }
        Finish(ExpectCount("CO"));
        ASSERT_EQ(Profile().GetGenericData().levelsCompleted, levels);
    }

    void MendTheDisk() {
        SetWritable(ledgerFile, true);
        SetWritable(genericFile, true);
    }

    // Lives are left out, because they come back with time and a plain sum of accepted changes
    // could not predict them.
    const std::vector<std::string> itemIds = {"CO", "HA", "booster/inLevel/undo", "world/a"};
    std::map<std::string, int> owned = {{"CO", 500}};
    int levels = 0;
    int accepted = 0;
    Random random{static_cast<std::uint64_t>(GetParam())};

private:
    // An id may be drawn twice in a bundle, and amounts may be negative, so some bundles ask for
    // more than is owned and are refused.
    std::vector<SeveralItem> DrawItems() {
        std::vector<SeveralItem> items(static_cast<std::size_t>(random.Range(1, 4)));
        for (SeveralItem& item : items) {
            item = {random.Pick(itemIds), random.Range(-40, 45)};
        }
        return items;
    }

    void Tally(const std::vector<SeveralItem>& items) {
        ++accepted;
        for (const SeveralItem& item : items) {
            owned[item.itemId] += item.amount;
        }
    }

    // The id is taken by value, since the coroutine may outlive the caller's string. The expected
    // value is read after the wait, so that changes tallied in the meantime are included.
    Task<> ExpectCount(std::string itemId) {
        const int count = co_await Inventory().GetCount(itemId);
        EXPECT_EQ(count, owned[itemId]) << itemId;
    }

    // Nothing is awaited between the answer and the tally, so no later step can come between the
    // two. A refused bundle leaves the account as it was.
    Task<> TransactAndTally(std::vector<SeveralItem> items) {
        if (co_await Inventory().MakeInventoryTransaction(items)) {
            Tally(items);
        }
    }

    void StartTransaction() { (void)TransactAndTally(DrawItems()); }

    // Items and level are accepted or refused as one. With levels at 7 the deal carries 8, and a
    // refusal leaves both the account and the 7 alone.
    void MakeDeal() {
        const auto items = DrawItems();
        if (Inventory().MakeDeal({.items = items, .genericData = GenericData{levels + 1}})) {
            Tally(items);
            ++levels;
        }
    }

    void WriteProfile() { Profile().SetGenericData({++levels}); }

    // One file at a time, and only after a write on the sound disk: with nowhere to write, nothing could be kept.
    void SpoilAFile() {
        MendTheDisk();
        WriteProfile();
        // 0 blocks the ledger, 1 blocks the profile record, and higher rolls leave both files
        // sound.
        if (const int roll = random.Range(0, 4); roll < 2) {
            SetWritable(roll == 0 ? ledgerFile : genericFile, false);
        }
    }

    void KillAndStartAgain() {
        // Some starts are themselves killed before they are through.
        for (int starts = random.Range(1, 3); starts > 0; --starts) {
            // Launch ends the previous game first, so each turn of the loop cuts off the start
            // before it, whose two tasks were never awaited.
            Launch();
            // The line is built anew with each launch, so its random faults have to be set again.
            Line().InjectAtRandom(static_cast<std::uint64_t>(random.Range(0, 1'000'000)));
            (void)Profile().Initialize();
            (void)Inventory().Init(false);
            Pass(random.Range(0, 8) * 0.1s);
        }
        Load();
    }
};

TEST_P(NothingIsLostTest, TheBackendEndsWithExactlyWhatWasAccepted) {
    // The line fails, and a file cannot be written, at random.
    log.Tolerate(driver::badLineErrors);
    log.Tolerate({"Cannot write */CachedInventory.json: *", "Cannot write */userProfile/GenericData: *",
                  "#Inventory# sync put off: the ledger cannot be written."});
    constexpr int steps = 3000;
    Load();
    Line().InjectAtRandom(static_cast<std::uint64_t>(GetParam()));
    // Stops at the first failure, because one wrong count would be reported again by each later
    // check.
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        TakeStep();
    }
    CheckCounts();

    MendTheDisk();
    // The new launch has a line without faults, so the sync can deliver all that is still pending.
    Restart();
    Sync();
    // Guards against a run that proves little: of 3000 steps, more than 600 must have changed the
    // inventory.
    EXPECT_GT(accepted, steps / 5);
    for (const std::string& itemId : itemIds) {
        EXPECT_EQ(BackendCount(itemId), owned[itemId]) << itemId;
    }
    EXPECT_EQ(BackendRecord("GenericData"), fmt::format(R"({{"levelsCompleted":{}}})", levels));
    EXPECT_EQ(Read(ledgerFile), R"({"processedItems":[],"inventory":[]})");
}

INSTANTIATE_TEST_SUITE_P(Seeds, NothingIsLostTest, testing::Values(1, 2, 3));

using KilledProcessTest = PlayerTest;

// A real process earns a hammer with each level until the system kills it, between any two of its instructions.
TEST_F(KilledProcessTest, LeavesEveryDealWholeOrNotAtAll) {
    constexpr int kills = 30;
    Random random(1);
    for (int round = 0; round < kills; ++round) {
        // Ends the parent's game before the fork, so that only the child has one running on the
        // folder.
        Kill();
        const pid_t game = fork();
        ASSERT_NE(game, -1);
        if (game == 0) {
            Restart();
            // The child halts itself once it is loaded. The parent sees this through WUNTRACED, so
            // the random delay is spent on deals and not on the start.
            raise(SIGSTOP);
            // Goes on from the stored level. Each deal adds one hammer and one level, so the two
            // numbers must stay equal. The loop has no end, which keeps the child out of the rest
            // of the test.
            for (int level = Profile().GetGenericData().levelsCompleted + 1;; ++level) {
                (void)Inventory().MakeDeal({.items = {{"HA", 1}}, .genericData = GenericData{level}});
                (void)Inventory().SyncCachedInventory("Test");
                loop->Tick(0.25s);
            }
        }
        int status = 0;
        waitpid(game, &status, WUNTRACED);
        ASSERT_TRUE(WIFSTOPPED(status));
        kill(game, SIGCONT);
        std::this_thread::sleep_for(random.Range(0, 20'000) * 1us);
        kill(game, SIGKILL);
        // Waits until the child is gone, so that the restart below has the folder to itself.
        waitpid(game, nullptr, 0);

        Restart();
        ASSERT_EQ(Count("HA"), Profile().GetGenericData().levelsCompleted) << "after kill " << round;
    }
    // Without a single surviving deal, each round would pass by comparing zero with zero.
    EXPECT_GT(Count("HA"), 0);
}

} // namespace
} // namespace dishwave::test
