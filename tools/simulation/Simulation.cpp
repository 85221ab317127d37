#include "simulation/Simulation.h"

#include "debug/SROptionsBridge.h"
#include "gameplay/rules/InstallRules.h"
#include "platform/device/IHaptics.h"

#include <cmath>

namespace dishwave::simulation {
namespace {

using namespace catalogue;
using namespace gameplay;

// Measured in game time; it ends a game in which the bot would wait for ever.
constexpr Seconds longestGame = 15min;

// Tells the kind of the first failed limit by comparing it with the limits that the model holds.
// What matches none of the three is the limit on failed choices. Without a failed limit, as when
// the game was given up, there is no answer.
std::optional<LimitType> FirstFailedLimit(const GoalsAndLimitsModel& model) {
    const Limits failed = model.FailedLimits();
    if (failed.empty()) {
        return std::nullopt;
    }
    if (failed.front() == model.limitFailScale.Value()) {
        return LimitType::FailsLimit;
    }
    if (failed.front() == model.limitRecipes.Value()) {
        return LimitType::RecipesLimit;
    }
    return failed.front() == model.limitTime.Value() ? LimitType::TimeSecondsLimit : LimitType::NoFailedChoosesLimit;
}

} // namespace

// Wire runs inside the initializer of board, because HeadlessBoard resolves its models as it is
// constructed. This relies on board being declared after all that Wire binds: members are
// constructed in the order of declaration.
Simulation::Simulation(const Catalogue& content, std::uint64_t seed) : random(seed), seed(seed), board(Wire(content)) {}

Container& Simulation::Wire(const Catalogue& content) {
    // The container knows no const; the rules ask for the content as const all the same.
    const auto lend = [this]<class... Collection>(const Collection&... collections) {
        (container.BindInstance(const_cast<Collection&>(collections)), ...);
    };
    lend(content.boosters, content.ingredients, content.recipes, content.jackpots, content.probabilities,
         content.speedScales, content.giftScales, content.prolongations, content.worlds);

    // The board listens to the loop that it gets from the container, and Pass ticks this member,
    // so both must be the same object.
    container.BindInstance(loop);
    container.BindInstance(loop.GetClock());
    container.BindInstance(random);
    container.BindInstance<player::IUserProfile>(profile);
    container.BindInstance<player::IInventory>(inventory);
    container.BindInstance<player::IAnalytics>(analytics);
    container.BindInstance<navigation::INavigation>(navigation);
    container.Bind<player::IUnbiasedTime, HonestTime>();
    container.Bind<audio::IAudioManager, Silence>();
    container.Bind<IHaptics, NoHaptics>();
    container.Bind<debug::ISrOptionsBridge, debug::SROptionsBridge>();
    InstallRules(container);
    return container;
}

void Simulation::Start(const World& world, const Level& level, const PreLevelBoosters& boosters) {
    // A level of order 5 means 4 completed levels.
    profile.generic.levelsCompleted = level.order - 1;
    profile.progression.currentWorld = world.id;
    // An id that does not begin with a number makes stoi throw.
    profile.progression.levelProgress.level = std::stoi(level.id);
    board.Open(level, boosters);
}

void Simulation::Pass(Seconds duration) {
    // Rounding keeps a duration such as 1.3 s at 13 ticks even if the division lands just below
    // 13. Less than half a tick passes no time.
    for (auto ticks = std::lround(duration / tick); ticks > 0; --ticks) {
        loop.Tick(tick);
    }
}

Outcome Simulation::Play(Skill skill) {
    const GameStateModel& game = board.gameState;
    const Clock& clock = loop.GetClock();
    const Seconds start = clock.GameTime();

    // Each further Play on this simulation gets another bot seed, so its slips are drawn anew.
    Bot bot(skill, seed++);
    while (!game.IsDecided() && clock.GameTime() - start < longestGame) {
        PlayCard(bot);
    }

    const bool isWon = game.state.Value() == GameState::GameWin;
    const std::array stars{game.goalsStarAchieved.Value(), game.noFailsStarAchieved.Value(),
                           game.scaleStarAchieved.Value()};
    return {
        .isWon = isWon,
        .failedLimit = isWon ? std::nullopt : FirstFailedLimit(board.goalsAndLimits),
        .duration = clock.GameTime() - start,
        .stars = static_cast<int>(std::ranges::count(stars, true)),
        .mistakes = game.errorsCount.Value(),
        .servedDishes = game.servedDishesCount.Value(),
        .failedDishes = game.notServedDishesCount.Value(),
    };
}

void Simulation::PlayCard(Bot& bot) {
    const Recipes& recipes = board.recipes.activeRecipes.Value();
    // Waiting lasts a single tick, after which the next call looks at the card and the orders
    // again.
    if (!board.CanSwipe() || BestMove(*board.deck.TopCard(), recipes) == Move::Wait) {
        Pass(tick);
        return;
    }
    Pass(std::max(tick, bot.TimeFor(*board.deck.TopCard(), recipes)));
    // Orders, bombs and the level itself moved on during Pass, so the check before it no longer
    // holds.
    if (!board.CanSwipe()) {
        return;
    }
    // A touched bomb takes the place of the swipe, and the card stays on top. Decide may also
    // answer Wait by now, if the order that needed the card has run out; then nothing is swiped.
    if (bot.TouchesBomb(board.BombsInSight())) {
        board.TouchBomb();
    } else if (const Move move = bot.Decide(*board.deck.TopCard(), recipes); move == Move::Use) {
        board.SwipeUp();
    } else if (move == Move::Decline) {
        board.SwipeDown();
    }
}

// The simulation lives for this call only, so no profile or inventory is carried from one game to
// the next.
Outcome PlayLevel(const Catalogue& content, const World& world, const Level& level, Skill skill, std::uint64_t seed) {
    Simulation simulation(content, seed);
    simulation.Start(world, level);
    return simulation.Play(skill);
}

} // namespace dishwave::simulation
