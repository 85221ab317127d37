/*
 * Runs a level on the frame loop and answers the rules' events as a board would, with plain delays
 * where there would be something to see. Open fills the models, subscribes and starts the level;
 * after that Update runs on each frame, and tasks replace orders, play jackpots, open gifts and
 * send bombs. The swipes act on whatever card is on top, so a caller asks CanSwipe first. What
 * Open sets going is ended when the level's lifetime is cancelled.
 */
#include "simulation/HeadlessBoard.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/tasks/Waits.h"

namespace dishwave::simulation {
namespace {

using namespace catalogue;
using namespace gameplay;

// How long a completed or failed order keeps its place before the manager is asked for new ones.
constexpr Seconds completionShow = 0.7s;
constexpr Seconds failureShow = 0.7s;
constexpr Seconds jackpotShow = 1.7s;

// Drops the fraction: 2.9 becomes 2 s.
Seconds WholeSeconds(float seconds) {
    return std::chrono::floor<std::chrono::seconds>(Seconds(seconds));
}

} // namespace

HeadlessBoard::HeadlessBoard(Container& module)
    : manager(module.Resolve<IGameplayManager>()), deck(module.Resolve<IIngredientsDeckManager>()),
      gameState(module.Resolve<GameStateModel>()), goalsAndLimits(module.Resolve<GoalsAndLimitsModel>()),
      recipes(module.Resolve<RecipesModel>()), speedScale(module.Resolve<SpeedScaleModel>()),
      giftScale(module.Resolve<GiftScaleModel>()), levelConfig(module.Resolve<LevelConfigModel>()),
      bombs(module.Resolve<LevelBlockerModel>()), scaleRewards(module.Resolve<ScaleRewards>()),
      giftScales(module.Resolve<GiftScaleCollection>()), loop(module.Resolve<FrameLoop>()) {}

void HeadlessBoard::Open(const Level& level, const PreLevelBoosters& boosters) {
    levelConfig.ResetForConfig(level, boosters);
    gameState.Reset();
    // The clean-up hangs on the lifetime of the level, so tasks, goals and bombs of one level do
    // not reach into the next, however the level ends.
    Keep(gameState.LevelLifetime().OnCancel([this] {
        EndFlows();
        goalsAndLimits.Dispose();
        bombsInSight = 0;
    }));

    // An inventory in memory keeps nobody waiting.
    manager.InitForExistingConfig().Result();
    goalsAndLimits.InitFromConfig(level, boosters);
    giftScale.ResetAndFillFrom(giftScales.GetItemById(level.giftScaleConfig));
    speedScale.ResetAndFillFrom(level);
    bombs.ResetAndFillFromConfig(level);

    // The listeners and the jackpot task are in place before StartLevel, so that nothing the start
    // raises goes unheard. They come after the models are filled, so that they do not react to the
    // filling.
    Subscribe();
    TaskHelpers::Run(PlayJackpots());
    if (bombs.HasBombs() && !HasBooster(boosters, KnownItems::BoosterAntiLevel)) {
        TaskHelpers::Run(SendBombs(0s, bombWaves.Restart()));
    }
    manager.ShowPreLevel();
    manager.StartLevel();
}

void HeadlessBoard::Close() {
    manager.Dispose();
}

void HeadlessBoard::Subscribe() {
    Listen(loop.Updating, [this] { Update(); });
    Listen(manager.RecipesUpdated, [this](const Recipes& active) {
        for (const RecipePtr& recipe : active) {
            // ShowCompletion sets isAnimated before its first wait. Another update during the show
            // therefore does not start a second one for the same order.
            if (recipe->Completed() && !recipe->isAnimated) {
                TaskHelpers::Run(ShowCompletion(recipe));
            }
        }
    });
    Listen(manager.RecipeFailedByTimeout, [this](const RecipePtr& recipe) { TaskHelpers::Run(ShowFailure(recipe)); });
    Listen(manager.OnCloudBlockerActivated, [this](const std::string& instanceId) {
        // The cloud counts as a fail only while its order is still among the active ones.
        if (std::ranges::count(recipes.activeRecipes.Value(), instanceId, &RecipeConfigDataEntity::instanceId) > 0) {
            goalsAndLimits.CountFail();
        }
    });
    const auto openWhenFull = [this] {
        if (giftScale.IsFull()) {
            TaskHelpers::Run(OpenGift());
        }
    };
    Keep(giftScale.totalCollectedHearts.AddListener(openWhenFull, false));
    Keep(gameState.state.AddListener(
        [this](GameState state) {
            if (state == GameState::GameWin) {
                Settle();
            }
        },
        false));
}

void HeadlessBoard::Update() {
    if (!gameState.IsActive()) {
        return;
    }
    // Steps are passed before the time is counted down, so a step that the bar has reached is
    // still paid in the frame in which the time runs out.
    PassSpeedSteps();
    // A level without a time limit has no value here and cannot be lost by time.
    if (const auto& limit = goalsAndLimits.limitTime.Value(); limit && !limit->CountDown(loop.GetClock().DeltaTime())) {
        gameState.LoseByTime();
    }
}

void HeadlessBoard::PassSpeedSteps() {
    if (const auto scale = speedScale.CurrentScale()) {
        for (SpeedScaleStepDataEntity& step : scale->steps) {
            // Hands over each step up to minValue on every call, those of earlier frames included,
            // so CollectSpeedStep must cope with repeats.
            if (static_cast<float>(step.dto.stepPosition) <= scale->minValue) {
                scaleRewards.CollectSpeedStep(step);
            }
        }
    }
}

void HeadlessBoard::Settle() {
    // Update passes steps only while the level is active, so what the bar has gained since the
    // last frame is collected here.
    PassSpeedSteps();
    gameState.scaleStarAchieved.Set(speedScale.StarCollected());
    // An opening on its way finds the chest empty, and the bar is passed only while the level is in play.
    scaleRewards.CollectGift();
}

bool HeadlessBoard::CanSwipe() const {
    // The top card is looked at only once the level is known to be active. Jackpots are left to
    // PlayJackpots, and dragEnable is off while a touched bomb blocks the board.
    return gameState.IsActive() && bombs.dragEnable.Value() && !deck.TopCard()->IsJackpot();
}

void HeadlessBoard::SwipeUp() {
    const CardPtr card = deck.TopCard();
    TaskHelpers::Run(manager.IngredientSelected(card->instanceId, card->IsWild()));
}

void HeadlessBoard::SwipeDown() {
    manager.IngredientDeselected(deck.TopCard()->instanceId);
}

// The pointer is taken by value, because the coroutine outlives the call and a reference from the
// event could dangle after the delay.
Task<> HeadlessBoard::ShowCompletion(RecipePtr recipe) {
    recipe->isAnimated = true;
    co_await Delay(completionShow);
    manager.GetNewRecipesAndUpdateActiveRecipes(*recipe);
}

Task<> HeadlessBoard::ShowFailure(RecipePtr recipe) {
    recipe->isProcessed = true;
    recipe->isAnimated = true;
    co_await Delay(failureShow);
    // The dish counts as not served when the show is over, not at the timeout itself.
    Increase(gameState.notServedDishesCount);
    manager.GetNewRecipesAndUpdateActiveRecipes(*recipe);
}

Task<> HeadlessBoard::PlayJackpots() {
    while (true) {
        co_await WaitUntil([this] { return deck.TopCard()->IsJackpot(); });
        // The id is kept from before the delay, so the card that is played is the one that was
        // seen.
        const std::string instanceId = deck.TopCard()->instanceId;
        co_await Delay(jackpotShow);
        // Waiting for the selection keeps the loop from finding the same jackpot on top and
        // playing it twice.
        co_await manager.IngredientSelected(instanceId, false);
    }
}

Task<> HeadlessBoard::OpenGift() {
    co_await Delay(ScaleRewards::giftOpeningDelay);
    // The reward can be missing, as Settle may have emptied the chest during the delay. Only a
    // wild card needs a further step to be put to use.
    if (const auto reward = scaleRewards.CollectGift(); reward && reward->itemId == KnownItems::WildCard) {
        co_await Delay(ScaleRewards::giftWildDelay);
        manager.UseGiftWild();
    }
}

void HeadlessBoard::TouchBomb() {
    // The blocker's value is read without a check, so call this only while BombsInSight is above
    // zero.
    const Seconds blockedFor(bombs.bombLevelBlocker.Value()->disableTimeAfterExplosion);
    // Restart ends the waves under way, so one loop at a time writes bombsInSight, and the new one
    // begins with a full delay.
    TaskHelpers::Run(SendBombs(blockedFor, bombWaves.Restart()));
}

// Blocks swipes first if asked to, then repeats: nothing for delayTime, bombs in sight for
// activeTime. A delay of 5.5 and an active time of 3.9 give 5 s without bombs and 3 s with them.
// The loop has no exit of its own; the unnamed parameter ties it to its run in bombWaves.
Task<> HeadlessBoard::SendBombs(Seconds blockedFor, EndsWith /*run*/) {
    bombsInSight = 0;
    if (blockedFor > 0s) {
        bombs.dragEnable.Set(false);
        co_await Delay(blockedFor);
        bombs.dragEnable.Set(true);
    }
    while (true) {
        co_await Delay(WholeSeconds(bombs.configDto->delayTime));
        bombs.UpdateLevelBlockerData();
        Increase(gameState.shownCardBlockerBombsCount);
        bombsInSight = bombs.bombLevelBlocker.Value()->bombCounts;
        co_await Delay(WholeSeconds(bombs.configDto->activeTime));
        bombsInSight = 0;
    }
}

} // namespace dishwave::simulation
