/*
 * Connects the level's view with the game manager. Input from the deck and the panels goes to the
 * manager; its updates and changes of game state start a refresh, which fetches the data, builds
 * the deck and the booster panel from it and draws them. What one draw showed is remembered for
 * the next, to tell which cards have just been used and which lay face up. InjectTo must come
 * first, since it sets the view that the rest relies on, then Subscribe, then OnLevelStarted.
 */
#include "gameplay/board/BoardPresenter.h"

#include "audio/interfaces/AudioNames.h"
#include "catalogue/interfaces/Recipes.h"
#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/board/blockers/CardBlockersPresenter.h"
#include "gameplay/board/bombs/LevelBlockerPresenter.h"
#include "gameplay/board/deck/IngredientsDeckView.h"
#include "gameplay/board/recipes/RecipesPresenter.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "platform/tasks/Waits.h"
#include "player/interfaces/AnalyticsSender.h"

#include <algorithm>

namespace dishwave::gameplay {
namespace {

// A card that nobody asked for comes a moment late, so that it is noticed.
constexpr Seconds surpriseCardDelay = 200ms;
// How long a jackpot lies open before UseJackpot plays it.
constexpr Seconds jackpotShowTime = 1500ms;

// Of equals, the one that was dealt first.
CardPtr FindTopCard(const Cards& queue) {
    // Stays null when the queue is empty or its cards are all used. The strict comparison below
    // keeps the earlier of two equals: with orders 5, 3, 3 the second card is returned, not the
    // third.
    const CardPtr* top = nullptr;
    for (const CardPtr& card : queue) {
        if (!card->used && (top == nullptr || card->order < (*top)->order)) {
            top = &card;
        }
    }
    return top != nullptr ? *top : nullptr;
}

BottomPanelViewEntity GetBottomPanelViewEntity(const GameplayDataEntity& data) {
    BottomPanelViewEntity panel{.coinsCount = data.coinsCount};
    for (const InLevelBoosterPtr& booster : data.boosters) {
        panel.boosters.push_back({booster});
    }
    return panel;
}

} // namespace

using namespace audio;
using namespace navigation;

BoardPresenter::BoardPresenter(IGameplayManager& manager, INavigation& navigation, IAudioManager& audio,
                               player::IAnalytics& analytics, player::IUnbiasedTime& time, GameStateModel& gameState,
                               LevelBlockerModel& levelBlocker, std::shared_ptr<RecipesPresenter> recipes,
                               std::shared_ptr<CardBlockersPresenter> cardBlockers,
                               std::shared_ptr<LevelBlockerPresenter> bombs)
    : manager(manager), navigation(navigation), audio(audio), analytics(analytics), time(time), gameState(gameState),
      levelBlocker(levelBlocker), recipes(std::move(recipes)), cardBlockers(std::move(cardBlockers)),
      bombs(std::move(bombs)) {}

Task<> BoardPresenter::InjectTo(ViewRef<GameplayView> gameplayView) {
    // Comes before the calls below, which hand the view on to the other presenters.
    view = gameplayView;
    recipes->Initialize(manager, view);
    co_await cardBlockers->InjectTo(view);
    bombs->InjectTo(view->levelBlockersView);
    // Either blocker can lock the cards, so a change in one has UpdateCardDrag weigh all the
    // conditions anew instead of passing the value on.
    Keep(cardBlockers->dragEnable.AddListener([this] { UpdateCardDrag(); }, false));
    Keep(levelBlocker.dragEnable.AddListener([this] { UpdateCardDrag(); }, false));
    // Waited for, so that the deck has been drawn by the time a caller asks it for its top card. A
    // jackpot on top makes this wait longer by surpriseCardDelay.
    co_await Refresh(false, refreshing.Restart());
}

void BoardPresenter::Subscribe() {
    ListenToDeck();
    ListenToPanels();
    ListenToRules();
}

void BoardPresenter::OnLevelStarted() {
    cardBlockers->LoadCardsAntiBlockers();
    UpdateCardDrag();
}

void BoardPresenter::Dispose() {
    EndFlows();
    recipes->Dispose();
    cardBlockers->EndFlows();
    bombs->Dispose();
}

void BoardPresenter::ListenToDeck() {
    IngredientsDeckView& deck = *view->ingredientsDeckView;
    Listen(deck.IngredientSelected, [this](const IngredientCardViewEntity& card) {
        TaskHelpers::Run(manager.IngredientSelected(card.data->instanceId, card.data->IsWild()));
    });
    Listen(deck.IngredientDeclined,
           [this](const IngredientCardViewEntity& card) { manager.IngredientDeselected(card.data->instanceId); });
    Listen(deck.OnSwipeEnded, [this] { RecordSwipeTime(); });
    Listen(deck.OnFingerHintRequest,
           [this](DeckCardView& card, bool isDragStarted) { manager.ShowFingerHint(card, isDragStarted); });
    Listen(view->OnUpdatedCardView, [this](const IngredientCardViewEntity& card) {
        // Cards are counted when the view reports them, not when a refresh builds them, because a
        // refresh builds the same waiting card again and again.
        CountShownCard(*card.data);
        cardBlockers->CoverTopCard(card);
    });
}

void BoardPresenter::ListenToPanels() {
    Listen(view->OnBoosterClicked, [this](const BoosterConfigViewEntity& entity) { OnBoosterClickedHandler(entity); });
    Listen(view->OnApplicationPaused, [this](bool isPaused) { SetPause(PauseStates::OnApplicationPause, isPaused); });
    Listen(view->OnSettingsClicked, [this] { TaskHelpers::Run(OpenSettings()); });
    Listen(view->OnBuyCoinsClicked, [this] {
        audio.PlaySound(AudioNames::GeneralTap);
        // Unlike OpenSettings, this sets no pause, so the level goes on while the store is open.
        TaskHelpers::Run(navigation.Navigate(NavigationRoutes::StorePopup));
    });
}

void BoardPresenter::ListenToRules() {
    Listen(manager.OnWildBoosterResultReceived,
           [this](const IngredientUsingResult& result) { view->AnimateWildBooster(FindFilledLine(result)); });
    Listen(manager.OnMaxLoyaltyBoosterUsed, [this] { view->AnimateMaxLoyaltyBooster(); });
    Listen(manager.SomeDataUpdated, [this] { TaskHelpers::Run(Refresh(true, refreshing.Restart())); });
    Keep(gameState.errorsCount.AddListener(
        [this] {
            audio.PlaySound(AudioNames::MistakeAppearing);
            view->AnimateFailBackground();
        },
        false));
    Keep(gameState.state.AddListener([this](GameState state) { GameStateUpdated(state); }, true));
}

void BoardPresenter::GameStateUpdated(GameState state) {
    UpdateCardDrag();
    if (state == GameState::Pause || state == GameState::GameLose) {
        // Forgets the last swipe, so that the time spent in a pause or on a lost level is not
        // recorded as a slow swipe.
        lastSwipeTime.reset();
    } else if (state != GameState::GameWin) {
        // A win draws nothing from here. After a loss the next state does, so that a card held
        // face down while the level was lost can turn up.
        TaskHelpers::Run(Refresh(false, refreshing.Restart()));
    }
}

// A refresh that is still waiting ends when a newer one begins, so it can never draw over it.
Task<> BoardPresenter::Refresh(bool isChange, EndsWith /*untilNewerRefresh*/) {
    const GameplayDataEntity data = co_await manager.GetDataEntity();
    // Sent before the delay below, so listeners hear of the change even if a newer refresh ends
    // this one while it waits.
    if (isChange) {
        OnRefresh(data);
    }

    const CardPtr top = FindTopCard(*data.ingredientCardsQueue);
    // Set before the first wait on the card, because UpdateCardDrag reads it: the drag is locked
    // at once, and not only when the jackpot has turned up.
    isJackpotOnTop = top && top->IsJackpot();
    // The wild card is held back only on a lost level; in normal play it is drawn without delay.
    if (isJackpotOnTop || (top && top->IsWild() && gameState.state.Value() == GameState::GameLose)) {
        UpdateCardDrag();
        co_await Delay(surpriseCardDelay);
    }

    // Building the deck replaces what is remembered of the last draw, so it has to happen once for
    // each draw and not merely to look something up.
    view->SetViewEntity({GetIngredientsDeckViewEntity(*data.ingredientCardsQueue), GetBottomPanelViewEntity(data)});
    UpdateCardDrag();
    // The jackpot has to lie face up, which it does not if it came to the top after the level was
    // decided. Only then is it noted in scheduledJackpot. A second refresh with the same card on
    // top gets that card back from the exchange, finds it equal and starts no second flow.
    if (isJackpotOnTop && std::ranges::find(faceUpCards, top) != faceUpCards.end() &&
        std::exchange(scheduledJackpot, top) != top) {
        TaskHelpers::Run(UseJackpot(top));
    }
}

// Cards that have flown already are left out, so that a swipe costs no more late in a level than early.
IngredientDeckViewEntity BoardPresenter::GetIngredientsDeckViewEntity(const Cards& queue) {
    // Takes over the last draw's lists and leaves empty ones for this draw to fill.
    const Cards onTable = std::exchange(drawnWaitingCards, {});
    const Cards wereFaceUp = std::exchange(faceUpCards, {});
    // Null if no card waits. The face-up test below reads it only for a card that is not used, and
    // then there is a top card.
    const CardPtr top = FindTopCard(queue);
    IngredientDeckViewEntity deck;
    for (const CardPtr& card : queue) {
        // A used card is drawn once more if it was still waiting in the last draw, so that it can
        // fly off. Say cards A and B waited and A is used: this draw holds A as used and notes
        // only B, so the next draw leaves A out.
        if (card->used && std::ranges::find(onTable, card) == onTable.end()) {
            continue;
        }
        // Once the level is decided, no card turns up any more, so that no jackpot plays and no cover comes down.
        const bool isFaceUp = !card->used && card->order == top->order &&
                              (!gameState.IsDecided() || std::ranges::find(wereFaceUp, card) != wereFaceUp.end());
        if (!card->used) {
            drawnWaitingCards.push_back(card);
        }
        if (isFaceUp) {
            faceUpCards.push_back(card);
        }
        const auto orderOf = [](const IngredientCardViewEntity& entity) { return entity.data->order; };
        // Keeps the desk sorted by order, with equals in the sequence of the queue: orders 2, 1, 2
        // become 1, then the first 2, then the second. A used card shows its face for its flight;
        // a card without an ingredient gets an empty icon name.
        deck.desk.insert(std::ranges::upper_bound(deck.desk, card->order, {}, orderOf),
                         {.data = card,
                          .isFaceSide = card->used || isFaceUp,
                          .icon = card->ingredientDto != nullptr ? card->ingredientDto->icon : "",
                          .flyTarget = card->usingResult ? FindFilledLine(*card->usingResult) : Transform()});
    }
    return deck;
}

// Gives an empty Transform if the card filled no order, if no ingredient is named, or if the
// order's panel is gone.
Transform BoardPresenter::FindFilledLine(const IngredientUsingResult& result) const {
    if (!result.usedForRecipe || result.usedForIngredient == nullptr) {
        return {};
    }
    const auto panel = recipes->FindPanel(result.usedForRecipe->instanceId);
    return panel ? Transform(panel->FindLine(result.usedForIngredient->id)) : Transform();
}

// A level that is won has paid it with the win; one that is lost pays it if the player buys a continue.
Task<> BoardPresenter::UseJackpot(CardPtr jackpot) {
    // The card is taken by value, so it stays alive through the waits after the refresh that
    // started them has ended.
    co_await Delay(jackpotShowTime);
    // Lets a level that is still in play, paused or won pass at once; a lost one holds the jackpot
    // until its state changes.
    co_await WaitUntil([this] { return gameState.state.Value() != GameState::GameLose; });
    // On a win Settle has already handed this jackpot to the manager, and using it here as well
    // would pay it twice.
    if (gameState.state.Value() != GameState::GameWin) {
        co_await manager.IngredientSelected(jackpot->instanceId, false);
    }
}

std::vector<catalogue::SeveralItem> BoardPresenter::Settle() {
    // scheduledJackpot is not cleared after use, so the id can also be that of a jackpot that was
    // played earlier in the level.
    return scheduledJackpot ? manager.UseJackpotWithTheWin(scheduledJackpot->instanceId)
                            : std::vector<catalogue::SeveralItem>();
}

void BoardPresenter::UpdateCardDrag() const {
    // The comparison relies on the sequence in which GameState declares its values: those up to
    // GameActive allow dragging, those after it do not. A new state has to be placed with that in
    // mind.
    view->ingredientsDeckView->SetDragEnable(gameState.state.Value() <= GameState::GameActive && !isJackpotOnTop &&
                                             cardBlockers->dragEnable.Value() && levelBlocker.dragEnable.Value());
}

void BoardPresenter::OnBoosterClickedHandler(const BoosterConfigViewEntity& entity) {
    audio.PlaySound(AudioNames::GeneralTap);
    TaskHelpers::Run(manager.BoosterClick(entity.data));
}

void BoardPresenter::CountShownCard(const IngredientCardDataEntity& card) {
    // Each card raises one counter only, and jackpot is asked before wild.
    Increase(card.IsJackpot() ? gameState.numberOfJackpotCards
             : card.IsWild()  ? gameState.numberOfWildCards
                              : gameState.numberOfShownCards);
}

void BoardPresenter::RecordSwipeTime() {
    const UtcTime now = time.Now();
    // The first swipe after a start or a reset only sets the mark. Swipes that end at 10, 12.5 and
    // 13 seconds record 2.5 and 0.5.
    if (const auto last = std::exchange(lastSwipeTime, now)) {
        gameState.swipeTime.push_back(std::chrono::duration<float>(now - *last).count());
    }
}

Task<> BoardPresenter::OpenSettings() {
    // Outside active play a tap does nothing at all: no sound, no analytics event and no window.
    if (!gameState.IsActive()) {
        co_return;
    }
    audio.PlaySound(AudioNames::GeneralTap);
    player::AnalyticsSender::SendSettingsClickedAnalyticsEvent(analytics,
                                                               std::string(NavigationRoutes::GameplayScene.path),
                                                               std::string(NavigationRoutes::SettingsPopup.path));
    // The pause is set before the window opens and lifted only once it has closed, under the same
    // cause both times.
    SetPause(PauseStates::Settings, true);
    co_await navigation.NavigateAndWaitForClose(NavigationRoutes::SettingsPopup);
    SetPause(PauseStates::Settings, false);
}

} // namespace dishwave::gameplay
