/*
 * Runs a level from the falling curtain to its end. AfterInit starts the opening and does not wait
 * for it: the board is built, a life is taken, the goals are shown, and then play starts. If a
 * step throws, the life is given back and the player returns to the lobby. Once subscribed, the
 * presenter follows the game state: a win is settled and recorded before its popup opens, a loss
 * leads to the offer to continue. AfterClose takes everything apart.
 */
#include "gameplay/board/GameplayPresenter.h"

#include "audio/interfaces/AudioNames.h"
#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/board/LevelWinRecorder.h"
#include "gameplay/board/deck/IngredientsDeckView.h"
#include "gameplay/board/goals/GoalsAndLimitsPresenter.h"
#include "gameplay/board/recipes/RecipesPresenter.h"
#include "gameplay/board/scales/GiftScalePresenter.h"
#include "gameplay/board/scales/SpeedScalePresenter.h"
#include "gameplay/flow/hints/GoalHintPopupView.h"
#include "gameplay/flow/tutorials/TutorialTriggers.h"
#include "navigation/interfaces/NavigationParams.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"
#include "player/interfaces/GameTransition.h"
#include "player/interfaces/UnlimitedLives.h"
#include "services/interfaces/ICrashlyticsManager.h"

namespace dishwave::gameplay {
namespace {
// The time between the start of listening and the start of play, so that the goals can be read.
constexpr Seconds goalHintsTime = 2s;
constexpr auto unsavedWinMessage =
    "Your win could not be saved on this device. Make some room on it, then tap OK to keep the win.";
} // namespace

using namespace catalogue;
using namespace navigation;

GameplayPresenter::GameplayPresenter(IGameplayLoader& loader, IGameplayManager& manager, Stage& stage,
                                     IHaptics& haptics, player::IUserProfile& userProfile,
                                     player::IInventory& inventory, audio::IAudioManager& audio,
                                     GameStateModel& gameState, const LevelConfigModel& levelConfig,
                                     LevelWinRecorder& winRecorder, std::shared_ptr<BoardPresenter> board,
                                     std::shared_ptr<GoalsAndLimitsPresenter> goalsAndLimits,
                                     std::shared_ptr<GiftScalePresenter> giftScale,
                                     std::shared_ptr<SpeedScalePresenter> speedScale,
                                     std::shared_ptr<TutorialTriggers> tutorials)
    : loader(loader), manager(manager), stage(stage), haptics(haptics), userProfile(userProfile), inventory(inventory),
      audio(audio), gameState(gameState), levelConfig(levelConfig), winRecorder(winRecorder), board(std::move(board)),
      goalsAndLimits(std::move(goalsAndLimits)), giftScale(std::move(giftScale)), speedScale(std::move(speedScale)),
      tutorials(std::move(tutorials)) {}

Task<> GameplayPresenter::AfterInit() {
    // Clears what the last level left before anything listens to the state or reads it.
    gameState.Reset();
    // Read before the curtain opens, which needs it for its layer. Later it also spares the player
    // the life and is passed on when a win is settled.
    isFirstLaunch = GetRouteParameter<bool>(NavigationParams::FirstLaunch);
    WatchWhatHidesTheBoard();
    // On the first launch the start-up loader stays above the curtain.
    Task<> curtain =
        navigation->Navigate(NavigationRoutes::LevelLoadingPopup,
                             {.parameters = {{NavigationParams::SwitchToCache, player::GameTransition::ToGame}},
                              .popupLayer = isFirstLaunch ? PopupLayer::Normal : PopupLayer::Top,
                              .dontDestroyOnSceneLoad = true});
    // After the curtain's own template, so that Qt's loader thread has the time that the curtain takes to fall for
    // the board, not only the frames in which the board is made.
    loader.ReadAhead();
    // Building starts only when the curtain's navigation is done, so the board does not appear in
    // the open.
    co_await curtain;
    // Not waited for, so that the route finishes its own opening while the level is still being
    // built behind the curtain.
    TaskHelpers::Run(Show());
    haptics.SetEnabled(userProfile.GetSettingsData().isHapticOn);
    co_await NavigationRoutePresenter::AfterInit();
}

void GameplayPresenter::WatchWhatHidesTheBoard() {
    Listen(stage.ApplicationPaused, [this](bool isPaused) { isInBackground = isPaused; });
    // Makes one listener for opening and one for closing. Windows other than the store leave the
    // flag as it is.
    const auto noteStore = [this](bool isOpen) {
        return [this, isOpen](const Route& window) {
            if (window == NavigationRoutes::StorePopup) {
                isStoreOpen = isOpen;
            }
        };
    };
    Listen(navigation->OnOpenWindowHandler, noteStore(true));
    Listen(navigation->OnCloseWindowHandler, noteStore(false));
}

Task<> GameplayPresenter::Show() {
    try {
        co_await OpenLevel(WhileOpen());
        co_return;
    } catch (const std::exception& error) {
        Log::Error("The level could not be opened: {}", error.what());
    }
    // Stands after the handler, because C++ allows no co_await inside a catch block. The co_return
    // above keeps a level that opened well from getting here.
    co_await GiveUpOpening();
}

Task<> GameplayPresenter::OpenLevel(CancellationToken whileOpen) {
    co_await BuildBoard(whileOpen);
    // Comes after the board, so a level that fails to build costs no life. The task is kept, not
    // awaited: it runs on beside the opening, and GiveUpOpening can still learn from it whether a
    // life was taken.
    lifeConsumption = ConsumeLife();
    co_await inventory.SyncCachedInventory("GameLoading");

    manager.ShowPreLevel();
    co_await ShowGoalHints(whileOpen);
    // Listening begins after the hints have opened, but before play, so that the board is
    // connected when StartLevel changes the state.
    Subscribe();
    co_await Delay(goalHintsTime);
    // Only a level in play can be paused, so one that nobody is watching does not start.
    co_await WaitUntil([this] { return !isInBackground; });

    manager.StartLevel();
    // Card blockers and dragging follow the start, since UpdateCardDrag goes by the state that is
    // current when it is called.
    board->OnLevelStarted();
    TaskHelpers::Run(tutorials->CheckForLaunchTutorials());
}

Task<> GameplayPresenter::BuildBoard(EndsWith /*whileOpen*/) {
    // The order matters: the presenters below need the level's configuration, and the view can be
    // found only after its scene has loaded.
    co_await manager.InitForExistingConfig();
    co_await loader.LoadScene();
    const auto view = stage.FindView<GameplayView>();
    goalsAndLimits->InjectTo(view->topPanelView, view->failScaleLimitView);
    giftScale->InjectTo(view->giftScale, view->ingredientsDeckView->RecipesIngredientFlyTarget());
    speedScale->InjectTo(view->speedScaleView);
    // Last and waited for, as it draws the deck from which ShowGoalHints takes the top card.
    co_await board->InjectTo(view);
}

Task<> GameplayPresenter::ShowGoalHints(EndsWith /*whileOpen*/) {
    const std::string isHard = levelConfig.IsHard() ? "True" : "False";
    co_await navigation->Navigate(NavigationRoutes::LevelGoalsHintPopup,
                                  {.parameters = {{NavigationParams::IsHardLevel, isHard}}});
    const GameplayView& view = *board->GetView();
    // The popup's view is looked up on the stage, so the navigation above has to be finished
    // first.
    const auto hints = stage.FindView<GoalHintPopupView>();
    hints->Inject(view.topPanelView, view.failScaleLimitView, view.ingredientsDeckView->GetTopCard());
    Listen(hints->OnFlyGoalAnimToDestination,
           [this](HintType type) { goalsAndLimits->OnGoalsStartAnimationFinishedHandler(type); });
}

void GameplayPresenter::Subscribe() {
    board->Subscribe();
    tutorials->Watch(*board);
    RecipesPresenter& recipes = board->GetRecipes();
    Listen(recipes.OnHeartsAnimationFinished, [this] { goalsAndLimits->OnHeartsAnimationFinishedHandler(); });
    Listen(recipes.OnRecipesAnimationFinished, [this] { goalsAndLimits->OnRecipesAnimationFinishedHandler(); });
    // The state is followed from here on only; a change during building or the hints does not
    // reach GameStateUpdated as an event.
    Keep(gameState.state.AddListener([this](GameState state) { GameStateUpdated(state); }, true));
}

Task<bool> GameplayPresenter::ConsumeLife() {
    // On the first launch the inventory is not even asked. The result is true only if a life has
    // really been taken, which is what GiveUpOpening relies on.
    if (isFirstLaunch || co_await player::HasUnlimitedLives(inventory)) {
        co_return false;
    }
    co_return co_await inventory.MakeInventoryTransaction(KnownItems::Life, -1);
}

Task<> GameplayPresenter::GiveUpOpening() {
    // Empty if building the board failed, and then there is nothing to give back. Otherwise this
    // waits until the taking is finished, so a life still on its way out is returned too, and one
    // that was not taken is not.
    if (lifeConsumption && co_await *lifeConsumption) {
        co_await inventory.MakeInventoryTransaction(KnownItems::Life, 1);
    }
    // On the top layer, because the curtain may still be down and lies there too, except on the
    // first launch.
    co_await navigation->NavigateAndWaitForClose(NavigationRoutes::ErrorPopup, {.popupLayer = PopupLayer::Top});
    audio.PlayMusic(audio::AudioNames::LobbyMusic);
    // This closes the level, at which the curtain lifts.
    co_await navigation->Navigate(NavigationRoutes::LobbyScene);
}

void GameplayPresenter::GameStateUpdated(GameState state) {
    crashlyticsManager->SetCustomKey(services::CrashlyticsKey::GameState,
                                     {std::string(ToString(state)), levelConfig.GetLevel().id});
    if (state == GameState::GameWin) {
        Log::Info("Win!\nLog:\n{}", manager.GetGameSessionLog());
        audio.SetMusicVolume(audio.MinMusicVolumeLevel());
        // What the winning move has brought the scales to, and a jackpot that shows its coins, are part of the win, and
        // are written down with it.
        speedScale->Settle();
        // Both scales settle before the recorder does, so that the win it puts together includes
        // them.
        giftScale->Settle();
        // The board settles first, as its result is an argument of the recorder's call: what the
        // jackpot adds to the inventory goes into the same win.
        TaskHelpers::Run(KeepWin(winRecorder.Settle(!isFirstLaunch, board->Settle()), WhileOpen()));
    } else if (state == GameState::GameLose) {
        Log::Info("Lose!\nLog:\n{}", manager.GetGameSessionLog());
        audio.SetMusicVolume(audio.MinMusicVolumeLevel());
        TaskHelpers::Run(OfferContinue(WhileOpen()));
    }
}

// Until the disk takes the win, the level is not won: a game that ends here has the player play it again, and has
// told them so.
Task<> GameplayPresenter::KeepWin(LevelWin win, EndsWith /*whileOpen*/) {
    // The same win is tried again after each closing of the popup, with no limit on the tries. It
    // was settled once, before the loop, so a repeat adds nothing to it.
    while (!winRecorder.Record(win)) {
        Log::Error("The win cannot be saved, and waits for room on the disk.");
        co_await navigation->NavigateAndWaitForClose(
            NavigationRoutes::ErrorPopup, {.parameters = {{NavigationParams::Message, std::string(unsavedWinMessage)}},
                                           .popupLayer = PopupLayer::Top});
    }
    // Reached only with the win on disk, so the popup does not promise something that could still
    // be lost.
    co_await navigation->Navigate(NavigationRoutes::LevelPreWinPopup, {.parameters = {{wonLevelParameter, win.level}}});
}

// A level runs on behind the store. The offer must not cover it, or it could not lead there when coins are short.
Task<> GameplayPresenter::OfferContinue(EndsWith /*whileOpen*/) {
    // Passes at once if the store is closed; otherwise the offer waits for the closing that
    // WatchWhatHidesTheBoard notes.
    co_await WaitUntil([this] { return !isStoreOpen; });
    co_await navigation->Navigate(NavigationRoutes::LevelLosePopup);
}

Task<> GameplayPresenter::AfterClose() {
    // Takes the level apart before the base class completes the closing.
    Dispose();
    co_await NavigationRoutePresenter::AfterClose();
}

void GameplayPresenter::Dispose() {
    // The board goes first, because its listeners and its jackpot flow call the manager, which is
    // disposed of next.
    board->Dispose();
    manager.Dispose();
    loader.Dispose();
    goalsAndLimits->Dispose();
    giftScale->EndFlows();
    speedScale->EndFlows();
    Log::Info("Dispose gameplay presenter");
}

} // namespace dishwave::gameplay
