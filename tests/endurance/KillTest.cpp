// The game is played in a process of its own, which tells the test all that it does, and is killed in the middle of it.
#include "Endurance.h"
#include "catalogue/interfaces/Worlds.h"
#include "driver/Campaign.h"
#include "navigation/interfaces/NavigationRoutes.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

namespace dishwave::test {
namespace {

using namespace navigation;

constexpr auto folderVariable = "DISHWAVE_VICTIM_FOLDER";
constexpr auto seedVariable = "DISHWAVE_VICTIM_SEED";
// Log lines come through the same pipe, so the reader tells these two marks from them by how a
// line begins.
constexpr std::string_view progressMark = "Progress: ";
constexpr std::string_view secondMark = "A second has passed.";

// In an order in which it only ever grows: a new world starts without upgrades.
struct Progress {
    int levels = 0;
    int worlds = 0;
    int upgrades = 0;

    // Worlds weigh more than upgrades: world 2 with 0 upgrades includes world 1 with 9. Levels are
    // compared on their own, so a new world cannot make up for a lost level.
    [[nodiscard]] bool Includes(const Progress& earlier) const {
        return levels >= earlier.levels && std::pair(worlds, upgrades) >= std::pair(earlier.worlds, earlier.upgrades);
    }
    // PlayAndKill() reads these three numbers back in the same order.
    [[nodiscard]] std::string ToString() const { return fmt::format("{} {} {}", levels, worlds, upgrades); }
};

Progress ProgressOf(driver::Driver& game) {
    const auto& profile = game.Get<player::IUserProfile>();
    const player::WorldProgression progression = profile.GetWorldProgression();
    const auto& worlds =
        game.Get<catalogue::WorldsSequenceCollection>().Require(catalogue::DefaultWorldsSequenceId).worldsId;
    // The second number is the position of the current world in the sequence, which makes worlds
    // comparable by size.
    Progress progress{profile.GetGenericData().levelsCompleted,
                      static_cast<int>(std::ranges::find(worlds, progression.currentWorld) - worlds.begin())};
    for (const auto& item : progression.upgradeProgress) {
        progress.upgrades += item.level;
    }
    return progress;
}

// Unbuffered, so that what has been told outlives the teller.
void Tell(std::string_view line) {
    // Text and line end go out in one call, so that a kill does not easily come between them.
    const std::string text = std::string(line) + '\n';
    std::ignore = write(STDOUT_FILENO, text.data(), text.size());
}

class Victim : public Endurance {};

// No test: it is what the test below starts and kills.
TEST_F(Victim, DISABLED_PlaysAndBuysUntilKilled) {
    ASSERT_NE(std::getenv(folderVariable), nullptr);
    options.dataFolder = std::getenv(folderVariable);
    options.seed = std::stoull(std::getenv(seedVariable));
    Listen(Log::Written(), [](Log::Level, const std::string& line) { Tell(line); });
    LaunchAsNewPlayer();
    Listen(game->Stepped, [this, told = std::string(), nextSecond = 1s]() mutable {
        if (Profile().Inited() && std::exchange(told, ProgressOf(*game).ToString()) != told) {
            Tell(std::string(progressMark) + told);
        }
        if (game->GetClock().GameTime() >= nextSecond) {
            Tell(secondMark);
            ++nextSecond;
        }
    });
    // The kill before may have struck anywhere, so the victim first deals with whatever it finds
    // open.
    ReturnToLobby();
    while (true) {
        TryToBuyCoins();
        driver::PlayCampaign(*game, LevelsCompleted() + 1);
    }
}

// Owns the child and the reading end of its pipe. A copy would wait for the same child and close
// the same stream a second time.
class VictimProcess {
public:
    VictimProcess(const std::filesystem::path& dataFolder, int seed) {
        setenv(folderVariable, dataFolder.c_str(), 1);
        setenv(seedVariable, std::to_string(seed).c_str(), 1);
        // Its one test is not to be shared out like ours.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        int ends[2];
        // Both ends close by themselves when the child turns into the victim. What remains is its
        // standard output, because dup2 does not pass the flag on.
        if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        if (id == 0) {
            dup2(ends[1], STDOUT_FILENO);
            execl("/proc/self/exe", "victim", "--gtest_also_run_disabled_tests", "--gtest_filter=Victim.*", nullptr);
            // Reached when execl has failed. The child must leave without running the clean-up of
            // the test process that it was copied from.
            _exit(EXIT_FAILURE);
        }
        // While the parent held this end open, the pipe would not come to its end when the victim
        // dies, and NextLine() would wait forever.
        close(ends[1]);
        output = fdopen(ends[0], "r");
    }
    VictimProcess(const VictimProcess&) = delete;
    VictimProcess& operator=(const VictimProcess&) = delete;
    ~VictimProcess() {
        Kill();
        waitpid(id, nullptr, 0);
        fclose(output);
    }

    // May be called again by the destructor. The id cannot have passed to another process by then,
    // as the child is not waited for until after that.
    void Kill() const { kill(id, SIGKILL); }

    // Nothing once it has died and all that it told has been read.
    std::optional<std::string> NextLine() {
        std::string line;
        for (int letter = 0; (letter = fgetc(output)) != EOF; line += static_cast<char>(letter)) {
            if (letter == '\n') {
                return line;
            }
        }
        // A last line without its line end was cut off by the kill and is dropped.
        return std::nullopt;
    }

private:
    pid_t id = 0;
    FILE* output = nullptr;
};

class Kills : public SeededEndurance {
protected:
    // The kill comes a moment after the game has said this for up to so many times.
    struct Cue {
        std::string_view text;
        int mostTimes;
    };
    // The seconds spread the kills over the whole game; the other cues aim at moments when a
    // purchase, a transaction or a save is under way.
    static constexpr Cue cues[] = {
        {secondMark, 3},
        {secondMark, 90},
        {"Purchasing product", 1},
        {"Processing transaction", 2},
        {"Validation successful", 1},
        {"#Inventory# Requested transaction", 6},
        {"#Inventory# Accepted transaction", 6},
        {"#Inventory# sync start", 3},
        {progressMark, 4},
    };

    void PlayAndKill(const Cue& cue) {
        constexpr Seconds longestMoment = 5ms;
        VictimProcess victim(options.dataFolder, random.Range(0, std::numeric_limits<int>::max()));
        int cuesLeft = random.Range(1, cue.mostTimes + 1);
        std::string lastWords;
        // Goes on after the kill until the pipe is empty, because what the victim told before it
        // died still counts. The count of cues then falls below 0, so the kill is not repeated.
        while (const auto line = victim.NextLine()) {
            if (line->starts_with(cue.text) && --cuesLeft == 0) {
                // Two random factors favour short waits: 0.5 and 0.5 make 1.25 ms of the 5.
                std::this_thread::sleep_for(longestMoment * random.Value() * random.Value());
                victim.Kill();
            }
            if (line->starts_with(progressMark)) {
                std::istringstream(line->substr(progressMark.size())) >> seen.levels >> seen.worlds >> seen.upgrades;
            }
            books.Hear(*line);
            lastWords += *line + '\n';
        }
        ASSERT_LE(cuesLeft, 0) << "The game ended by itself:\n" << lastWords;
        // Has to follow the last line: a request whose acceptance was still in the pipe is no
        // longer in doubt.
        books.LeaveInDoubt();
    }

    // The furthest that the player has been seen to get.
    Progress seen;
};

TEST_P(Kills, LoseNothingThatWasWonBoughtOrAccepted) {
    constexpr int lastStart = 45;
    const int kills = Sized(8, 25);
    const driver::TemporaryFolder folder;
    options.dataFolder = folder.Path();
    StartAs({.levelOrder = random.Range(2, lastStart), .items = {{catalogue::KnownItems::Hammer, 10}}});
    books.Open(Owned());
    const Progress first = seen = ProgressOf(*game);

    for (int count = 1; count <= kills && !HasFailure(); ++count) {
        const Cue& cue = random.Pick(cues);
        SCOPED_TRACE(fmt::format("Kill {}, after \"{}\"", count, cue.text));
        // The victim plays in the same folder, so this process has to let go of it first.
        game.reset();
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(cue));

        LaunchAsNewPlayer();
        WaitForLoader();
        EXPECT_TRUE(game->IsOpen(NavigationRoutes::LobbyScene.path));
        const Progress found = ProgressOf(*game);
        // More than was seen is fine, since the victim may have saved a step and died before
        // telling of it.
        EXPECT_TRUE(found.Includes(seen)) << found.ToString() << " after " << seen.ToString();
        ExpectExactBalances();
        EXPECT_FALSE(log.Has("is damaged"));
    }
    // The folder is deleted at the end of this function, while the game belongs to the fixture and
    // would outlive it.
    game.reset();
    fmt::print("{} kills, {} levels, {} transactions, {} purchases\n", kills, seen.levels - first.levels,
               books.Transactions(), books.Purchases());
}

INSTANTIATE_TEST_SUITE_P(Seed, Kills, Seeds(1, 8));

} // namespace
} // namespace dishwave::test
