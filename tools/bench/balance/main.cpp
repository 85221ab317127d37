// Has a sharp and a casual bot play every level of the campaign, without boosters, and prints how they fare against
// the aims of docs/content.md.
//
//     ./dev bench balance [SEEDS]
#include "catalogue/CatalogueLoader.h"
#include "catalogue/interfaces/KnownItems.h"
#include "platform/device/Folders.h"
#include "platform/log/Log.h"
#include "simulation/Simulation.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace {

using namespace dishwave;
using namespace dishwave::catalogue;
using namespace dishwave::simulation;

constexpr int defaultSeeds = 200;
constexpr int threadCount = 4;
constexpr int lastOpeningLevel = 5;
constexpr int allStars = 3;
constexpr double percent = 100;

// Starts out empty, from infinity down to minus infinity, so that the first value included becomes
// both ends. After 70 and then 40 it runs from 40 to 70.
struct Span {
    double least = std::numeric_limits<double>::infinity();
    double most = -least;

    [[nodiscard]] bool Holds(double value) const { return value >= least && value <= most; }
    void Include(double value) { *this = {std::min(least, value), std::max(most, value)}; }
};

// What a figure should be, and the lowest and highest that it was.
struct Aim {
    const char* name;
    Span wanted;
    Span seen;

    // The value is recorded whether or not it meets the aim, so `seen` shows the misses too.
    bool Judge(double value) {
        seen.Include(value);
        return wanted.Holds(value);
    }
};

struct Aims {
    Aim sharp{"sharp wins, %", {90, 100}};
    Aim opening{"casual wins on the first five levels, %", {95, 100}};
    Aim normal{"casual wins on normal levels, %", {60, 90}};
    Aim hard{"casual wins on hard levels, %", {30, 60}};
    Aim length{"length of a won level after the first, s", {30, 150}};
};

// One bot's games on one level. The shares are in percent of all its games.
struct Record {
    double wins = 0;
    double fullStars = 0;
    // Lost to the clock or to the recipes, not to mistakes.
    double outpaced = 0;
    double secondsPerWin = 0;
};

// Points into the catalogue, which must therefore outlive the rows.
struct Row {
    const World* world;
    const Level* level;
    Record sharp;
    Record casual;
};

Record Measure(const Catalogue& content, const Row& row, Skill skill, int seeds) {
    int wins = 0;
    int fullStars = 0;
    int outpaced = 0;
    Seconds winningTime{};
    for (int game = 0; game < seeds; ++game) {
        // With the same seeds on every level, one lucky streak of the bot's would tilt the whole table.
        const auto seed = static_cast<std::uint64_t>(row.level->order) << 32U | static_cast<std::uint64_t>(game);
        // The level's order fills the upper 32 bits and the game's number the lower ones: game 3
        // of level 2 has the seed 2 * 4294967296 + 3 = 8589934595. Both bots get the same seeds,
        // so they are compared on equal terms.
        const Outcome outcome = PlayLevel(content, *row.world, *row.level, skill, seed);
        if (outcome.isWon) {
            ++wins;
            fullStars += outcome.stars == allStars ? 1 : 0;
            winningTime += outcome.duration;
        } else if (outcome.failedLimit != LimitType::FailsLimit) {
            ++outpaced;
        }
    }
    // Multiplying by the double `percent` first avoids integer division: 150 wins in 200 games
    // give 75. Full stars are a share of all games, not of the wins. Without a win the divisor is
    // 1 and the time 0, which falls short of the aim for length.
    return {.wins = percent * wins / seeds,
            .fullStars = percent * fullStars / seeds,
            .outpaced = percent * outpaced / seeds,
            .secondsPerWin = winningTime.count() / std::max(wins, 1)};
}

std::vector<Row> PlayCampaign(const Catalogue& content, const std::vector<const World*>& worlds, int seeds) {
    std::vector<Row> rows;
    // All rows are made before a thread starts. The vector does not grow after that, so the
    // threads can write to its elements by index.
    for (const World* world : worlds) {
        for (const Level& level : world->levelConfigsDto) {
            rows.push_back({world, &level});
        }
    }
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(threadCount);
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            // Each increment hands out an index once, so no two threads share a row and no lock is
            // needed. A thread that finishes early takes the next row. With 10 rows, each of the
            // four threads also draws one index past the end, and `next` stops at 14.
            for (std::size_t index = next++; index < rows.size(); index = next++) {
                rows[index].sharp = Measure(content, rows[index], sharpPlayer, seeds);
                rows[index].casual = Measure(content, rows[index], casualPlayer, seeds);
            }
        });
    }
    // Destroying the threads joins them. This must happen before the return, or rows could be
    // handed over while still being written.
    threads.clear();
    return rows;
}

bool MeetsAims(const Row& row, Aims& aims) {
    const Level& level = *row.level;
    // The opening levels come first in this choice: a hard level 4 is held to the opening aim, a
    // hard level 6 to the hard one.
    Aim& casual = level.order <= lastOpeningLevel ? aims.opening : level.isHard ? aims.hard : aims.normal;
    bool isMet = aims.sharp.Judge(row.sharp.wins);
    // `&=` runs `Judge` even after a miss. With `&&` the later figures would be left out of what
    // their aims have seen.
    isMet &= casual.Judge(row.casual.wins);
    // Most of the first level is its tutorial, which the bots do not play.
    if (level.order > 1) {
        isMet &= aims.length.Judge(row.sharp.secondsPerWin);
        isMet &= aims.length.Judge(row.casual.secondsPerWin);
    }
    return isMet;
}

void PrintLevels(const std::vector<Row>& rows, Aims& aims) {
    const auto columns = [](const Record& record) {
        // Each record takes up 35 characters, the width of the headings below; a change to one
        // needs the same change to the other.
        return fmt::format("{:6.1f}% {:6.0f} s {:7.0f}% {:8.0f}%", record.wins, record.secondsPerWin, record.fullStars,
                           record.outpaced);
    };
    fmt::print("{:10} | {:^35} | {:^35}\n", "", "sharp", "casual");
    fmt::print("{0:10} | {1} | {1}\n", "level", "   wins   length  3 stars  outpaced");
    for (const Row& row : rows) {
        // `MeetsAims` also feeds the spans printed at the end, so it must run once for each row,
        // and before that summary.
        fmt::print("{:5} {:4} | {} | {}{}\n", row.level->order, row.level->isHard ? "hard" : "", columns(row.sharp),
                   columns(row.casual), MeetsAims(row, aims) ? "" : "  off aim");
    }
    fmt::print("\n");
    // An aim that no level was judged by still has its empty span and prints as inf to -inf.
    for (const Aim& aim : {aims.sharp, aims.opening, aims.normal, aims.hard, aims.length}) {
        fmt::print("{:42} {:5.1f} to {:5.1f}   (aim: {} to {})\n", aim.name, aim.seen.least, aim.seen.most,
                   aim.wanted.least, aim.wanted.most);
    }
}

void PrintHammers(const Catalogue& content, const World& world) {
    const auto hammers = [](const SeveralItem& item) { return item.itemId == KnownItems::Hammer ? item.amount : 0; };
    int earned = 0;
    for (const Level& level : world.levelConfigsDto) {
        // A level pays its world's reward for a hard or a simple level, and its own rewards on
        // top. Each level is counted once.
        earned += hammers(level.isHard ? world.hardLevelReward : world.simpleLevelReward);
        for (const SeveralItem& reward : level.rewards) {
            earned += hammers(reward);
        }
    }
    int needed = 0;
    // The need is the cost of every upgrade level of every item in the world, not just of the
    // first ones.
    for (const WorldUpgradableItem* item : content.upgradableItems.GetItemsById(world.upgradableItems)) {
        for (const UpgradeLevel& upgrade : item->upgradeLevels) {
            needed += upgrade.hammersCost;
        }
    }
    fmt::print("{:42} {} hammers earned, {} needed\n", world.name, earned, needed);
}

} // namespace

int main(int argc, char** argv) try {
    // `atoi` gives 0 for text that is not a number, so such an argument ends in the usage message,
    // as 0 and negative numbers do.
    const int seeds = argc > 1 ? std::atoi(argv[1]) : defaultSeeds;
    if (seeds < 1) {
        throw std::invalid_argument("Usage: ./dev bench balance [SEEDS]");
    }
    Log::SetConsoleLevel(Log::Level::Warning);
    const auto start = std::chrono::steady_clock::now();
    // The worlds and rows below hold pointers into this catalogue, so it has to live until the
    // last line is printed.
    const Catalogue content = LoadCatalogue(ShippedAssets());
    const auto worlds = content.worlds.GetItemsById(content.worldsSequences.Require(DefaultWorldsSequenceId).worldsId);

    Aims aims;
    PrintLevels(PlayCampaign(content, worlds, seeds), aims);
    for (const World* world : worlds) {
        PrintHammers(content, *world);
    }
    fmt::print("{} seeds a level and bot in {:.1f} s\n", seeds,
               Seconds(std::chrono::steady_clock::now() - start).count());
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
