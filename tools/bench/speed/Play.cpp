#include "bench/speed/Measures.h"
#include "catalogue/CatalogueLoader.h"
#include "driver/Script.h"
#include "gameplay/rules/IGameplayManager.h"
#include "navigation/interfaces/INavigation.h"
#include "navigation/interfaces/PopupView.h"

#include <fmt/core.h>

#include <map>
#include <numeric>
#include <set>

namespace dishwave::bench {
namespace {

using namespace catalogue;
using driver::Driver;
using driver::RunScript;

constexpr double worstFrames = 0.99;
constexpr int longLevelCards = 500;
constexpr int cardsCompared = 100;

double Mean(const std::vector<double>& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

// The last level's orders and scales, with every blocker that the campaign has anywhere.
Level BusiestLevel(const Catalogue& content) {
    Level busiest = content.worlds.AllItems().back().levelConfigsDto.back();
    auto& [recipes, cards, bombs] = busiest.blockerConfig;
    for (const World& world : content.worlds.AllItems()) {
        for (const Level& level : world.levelConfigsDto) {
            const BlockerConfigDto& other = level.blockerConfig;
            recipes = other.recipeBlockersConfig.dropChance > recipes.dropChance ? other.recipeBlockersConfig : recipes;
            bombs = other.bombBlockerConfig.isActive ? other.bombBlockerConfig : bombs;
            if (other.cardBlockersConfig.cardBlockers.size() > cards.cardBlockers.size()) {
                cards = other.cardBlockersConfig;
            }
        }
    }
    return busiest;
}

// A game whose second level is the busiest board, with that many dishes to serve and no way to lose.
driver::DriverOptions WithBusySecondLevel(int dishes) {
    const auto rig = [dishes](Container& root) {
        Catalogue& content = root.Resolve<Catalogue>();
        std::vector<World> worlds = content.worlds.AllItems();
        Level& second = worlds.front().levelConfigsDto.at(1);
        Level busiest = BusiestLevel(content);
        busiest.id = second.id;
        busiest.goals = {{GoalType::CollectRecipes, dishes}, {GoalType::CollectHearts, dishes}};
        busiest.limits = {{LimitType::FailsLimit, 6}, {LimitType::TimeSecondsLimit, 3000}};
        busiest.blockerConfig.recipeBlockersConfig.dropChance *= dishes > cardsCompared ? 0 : 1;
        second = busiest;
        content.worlds = WorldCollection(worlds);
    };
    return {.prepare = rig};
}

void EnterSecondLevel(Driver& game) {
    RunScript(
        game,
        "campaign 1\ntap playButton\nuntil LevelStartPopup\nwait 1\ntap playButton\nuntil LevelGoalsHint\nwait 3");
}

} // namespace

void MeasureBoard() {
    Driver game(WithBusySecondLevel(20));
    EnterSecondLevel(game);
    const FrameMeter meter(game);
    RunScript(game, "play 0.6 0");
    Report("Busiest board: game logic, mean", Mean(meter.logic), "ms", "0.3");
    Report("Busiest board: whole frame, mean", Mean(meter.whole), "ms");
    Report("Busiest board: whole frame, 99th percentile", Percentile(meter.whole, worstFrames), "ms", "8");
}

void MeasureLongLevel() {
    Driver game(WithBusySecondLevel(130));
    EnterSecondLevel(game);
    std::vector<Stopwatch::time_point> swipes;
    const Subscription counting = game.Get<gameplay::IGameplayManager>("GameplayModule").OnCardSwiped.Subscribe([&] {
        swipes.push_back(Stopwatch::now());
    });
    RunScript(game, "play 0.6 0");
    const auto costFrom = [&](int card) {
        return Milliseconds(swipes.at(card + cardsCompared) - swipes.at(card)).count() / cardsCompared;
    };
    Report("Logic from one swipe to the next, cards 1 to 100", costFrom(0), "ms");
    Report("Logic from one swipe to the next, cards 401 to 500", costFrom(longLevelCards - cardsCompared), "ms",
           "about the same");
}

void MeasureLobby() {
    Driver game;
    RunScript(game, "campaign 6");
    {
        const FrameMeter meter(game);
        game.Wait(60s);
        Report("Lobby: whole frame, 99th percentile", Percentile(meter.whole, worstFrames), "ms", "8");
    }
    using namespace navigation::NavigationRoutes;
    for (const navigation::Route route : {SettingsPopup, LevelStartPopup, BuyLivesPopup, MapWordsPopup, StorePopup}) {
        const FrameMeter meter(game);
        game.Finish(game.Get<navigation::INavigation>().Navigate(route));
        game.Wait(1s);
        Report(fmt::format("Opening {} for the first time: longest frame", route.path), Percentile(meter.whole, 1),
               "ms", "20");
        RunScript(game, "tap closeButton\nwait 2");
    }

    game.Finish(game.Get<navigation::INavigation>().Navigate(EmptyScene));
    game.Finish(game.Get<navigation::INavigation>().Navigate(ErrorPopup));
    FrameMeter meter(game);
    game.Wait(2s);
    meter.drawn = 0;
    game.Wait(10s);
    Report("Frames drawn in 10 s in which nothing moves", meter.drawn, "frames", "0");
}

// The popups and scenes that the first levels bring, each opened where it belongs, with every frame drawn. A popup
// opens in the frame in which it is first drawn; the frames in which it is made count among the others.
void MeasureJourney() {
    constexpr int levels = 12;
    Driver game;
    const FrameMeter meter(game);
    std::set<const Node*> shown;
    std::pair<double, std::string> longestOpening;
    std::pair<double, std::string> longestOther;
    const Subscription frames = game.Stepped.Subscribe([&] {
        bool isOpening = false;
        for (const ViewRef<navigation::PopupView>& popup : game.GetStage().FindViews<navigation::PopupView>()) {
            isOpening |= popup->ViewObject().IsActive() && shown.insert(&popup->ViewObject().GetNode()).second;
        }
        if (auto& [frame, name] = isOpening ? longestOpening : longestOther;
            !meter.whole.empty() && meter.whole.back() > frame) {
            std::tie(frame, name) =
                std::pair(meter.whole.back(), game.Get<navigation::INavigation>().GetCurrentWindow().path);
        }
    });
    RunScript(game, fmt::format("campaign {}", levels));
    Report(fmt::format("The first {} levels, longest frame in which a popup opens ({})", levels, longestOpening.second),
           longestOpening.first, "ms", "20");
    Report(fmt::format("  any other frame ({})", longestOther.second), longestOther.first, "ms", "33");
}

void MeasureCampaign() {
    constexpr int framesBetweenDrawings = 60;
    Driver game;
    Milliseconds drawing{};
    // Now and then, so that the pictures' memory counts; that time does not.
    const Subscription draws = game.Stepped.Subscribe([&, frame = 0]() mutable {
        if (++frame % framesBetweenDrawings == 0) {
            const auto begin = Stopwatch::now();
            game.Host().Draw();
            drawing += Stopwatch::now() - begin;
        }
    });
    // As a window would hold it at rest. A window draws every frame, so the pictures of whatever has gone are let go
    // by the time that the release after a closing comes; drawn only now and then here, they may still be held for the
    // drawing when it comes, and stay kept until the next closing: up to 6 MB, more than the growth that is looked for.
    const auto settledMegabytes = [&] {
        const auto drawn = Stopwatch::now();
        game.Host().Draw();
        drawing += Stopwatch::now() - drawn;
        game.GetStage().ReleaseUnusedAssets();
        RunScript(game, "wait 1");
        return ResidentMegabytes("self");
    };
    const auto begin = Stopwatch::now();
    RunScript(game, "campaign 10");
    const double early = settledMegabytes();
    RunScript(game, "campaign 75");
    const double late = settledMegabytes();
    Report("Headless campaign against real time", game.GetClock().GameTime() / (Stopwatch::now() - begin - drawing),
           "times", "100");
    Report("Memory after level 10", early, "MB");
    Report("Memory after level 75", late, "MB");
    Report("  growth", (late / early - 1) * 100, "%", "3");
}

} // namespace dishwave::bench
