// One run of the game with nothing but the rules of its levels: the real managers, a board that shows nothing, and
// a player's data in memory. It has its own frame loop, so a thread holds one simulation at a time.
//
//     const Outcome outcome = PlayLevel(content, world, level, casualPlayer, seed);
#pragma once

#include "catalogue/interfaces/Catalogue.h"
#include "simulation/Bot.h"
#include "simulation/HeadlessBoard.h"
#include "simulation/StandIns.h"

namespace dishwave::simulation {

struct Outcome {
    bool isWon = false;
    // What lost the level. Nothing for a win, and for a game that the bot gave up as endless.
    std::optional<catalogue::LimitType> failedLimit;
    Seconds duration{};
    int stars = 0;
    int mistakes = 0;
    int servedDishes = 0;
    int failedDishes = 0;
};

class Simulation {
public:
    // As long as one step of the orders' timers.
    static constexpr Seconds tick = 0.1s;

    // The content must outlive the simulation.
    Simulation(const catalogue::Catalogue& content, std::uint64_t seed);
    ~Simulation() { loop.Stop(); }

    // Starts the level for a player who has completed all those before it.
    void Start(const catalogue::World& world, const catalogue::Level& level,
               const gameplay::PreLevelBoosters& boosters = {});
    void Pass(Seconds duration);
    // Until the level is won or lost.
    Outcome Play(Skill skill);

    template <class T>
    T& Get() {
        return container.Resolve<T>();
    }

    FrameLoop loop;
    Random random;
    MemoryProfile profile;
    MemoryInventory inventory{profile, loop.GetClock()};
    MemoryAnalytics analytics;
    BlankNavigation navigation;

private:
    Container& Wire(const catalogue::Catalogue& content);
    void PlayCard(Bot& bot);

    std::uint64_t seed;
    Container container;

public:
    HeadlessBoard board;
};

// A first attempt without boosters, in a fresh run.
Outcome PlayLevel(const catalogue::Catalogue& content, const catalogue::World& world, const catalogue::Level& level,
                  Skill skill, std::uint64_t seed);

} // namespace dishwave::simulation
