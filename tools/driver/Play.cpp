/*
 * Plays a level by looking at the stage and the game's models and answering with gestures.
 * Player's loop tries a notice, then a tutorial, then the card on top, and lets a frame pass when
 * none of them calls for an act. The bot decides where a card goes, while Player sees to the pace,
 * the bombs and the covers. PlayLevel wraps the loop in the start and the end of one level.
 */
#include "driver/Play.h"

#include "gameplay/board/GameplayView.h"
#include "gameplay/board/blockers/BlockerName.h"
#include "gameplay/board/blockers/CardBlockerViews.h"
#include "gameplay/board/boosters/BoosterButtonView.h"
#include "gameplay/board/deck/IngredientsDeckView.h"
#include "gameplay/rules/recipes/RecipesModel.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "navigation/interfaces/NavigationRoutes.h"

#include <algorithm>

namespace dishwave::driver {
namespace {

using namespace gameplay;
using namespace navigation;
using simulation::Move;

constexpr auto gameplayModule = "GameplayModule";
constexpr Seconds longestLevel = 30min;
constexpr Seconds swipeTime = 0.1s;
constexpr Seconds tutorialReadingTime = 0.3s;
constexpr float swipeLength = 180;
constexpr Vec2 rub{300, 0};
// Up is positive here, as in DragTopCard, so this pulls downwards.
constexpr Vec2 zipPull{0, -440};
// A bomb this near to the card could drift under the finger before the gesture is over.
constexpr float bombClearance = 480;

// The deck whose top card a touch would move now, or an empty handle.
ViewRef<IngredientsDeckView> FindDraggableDeck(Driver& driver) {
    for (const auto& deck : driver.GetStage().FindViews<IngredientsDeckView>()) {
        const auto top = deck->GetTopCard();
        // The card must show its face, the deck must allow dragging, and no popup or cover may
        // catch the touch at the deck's middle.
        if (top && top->Entity().isFaceSide && deck->DragEnable() && driver.TakesTouch(deck)) {
            return deck;
        }
    }
    return {};
}

void DragTopCard(Driver& driver, const Transform& deck, SwipeDirection direction) {
    const Vec2 way{0, direction == SwipeDirection::Up ? swipeLength : -swipeLength};
    driver.Drag(deck.Position(), deck.Position() + way, swipeTime);
}

bool IsBombNear(Stage& stage, Vec2 point) {
    return std::ranges::any_of(stage.FindObjects("bomb"), [point](const Transform& bomb) {
        return (bomb.Position() - point).Length() < bombClearance;
    });
}

// Plays on until a condition holds. It keeps references to the models of the running game, so it
// must not outlive a restart of the driver.
class Player {
public:
    Player(Driver& driver, simulation::Skill skill)
        : driver(driver), gameState(driver.Get<GameStateModel>(gameplayModule)),
          recipes(driver.Get<RecipesModel>(gameplayModule)), skill(skill),
          bot(skill, static_cast<std::uint64_t>(driver.GetRandom().Range(0, std::numeric_limits<int>::max()))) {}

    void PlayUntil(const std::function<bool()>& condition) {
        const Seconds due = Now() + longestLevel;
        while (!condition()) {
            if (Now() > due) {
                throw DriverError("The level goes on and on.");
            }
            // The order counts, as each step is tried only when those before it did nothing. An
            // act runs frames of its own, so Step is needed only when nobody acted; without it the
            // game's clock would stand still.
            if (!DismissNotice() && !FollowTutorial() && !PlayCard()) {
                driver.Step();
            }
        }
    }

private:
    [[nodiscard]] Seconds Now() const { return driver.GetClock().GameTime(); }

    bool TapIfThere(const std::string& name) {
        const Transform target = driver.FindTappable(name);
        if (target) {
            driver.Tap(target);
        }
        return target.Exists();
    }

    bool DismissNotice() { return driver.IsOpen(NavigationRoutes::ErrorPopup.path) && TapIfThere("okButton"); }

    bool FollowTutorial() {
        // The game pauses itself for its tutorials, so any other state means there is nothing to
        // follow.
        if (gameState.state.Value() != GameState::Pause) {
            return false;
        }
        driver.Wait(tutorialReadingTime);
        // A warning may have gone by itself meanwhile, and the board is the player's again.
        if (gameState.state.Value() != GameState::Pause || TapIfThere("continueBtn")) {
            return true;
        }
        // The practice dish's cards take turns: one that fits, one that does not.
        if (const auto deck = FindDraggableDeck(driver);
            deck && driver.IsOpen(NavigationRoutes::SwipeCardTutorial.path)) {
            // Cards of even order fit: order 0 goes up, 1 down, 2 up.
            const bool fits = deck->GetTopCard()->Data()->order % 2 == 0;
            DragTopCard(driver, deck, fits ? SwipeDirection::Up : SwipeDirection::Down);
            return true;
        }
        // A booster's tutorial lays a twin over its button.
        for (const auto& button : driver.GetStage().FindViews<BoosterButtonView>()) {
            // The twin is told from the real button by lying outside the stage's scene.
            if (!IsWithin(button, driver.GetStage().Scene()) && driver.TakesTouch(button)) {
                driver.Tap(button);
                break;
            }
        }
        return true;
    }

    bool PlayCard() {
        if (!gameState.IsActive()) {
            return false;
        }
        if (!board) {
            board = driver.GetStage().FindView<GameplayView>();
        }
        const auto deck = board->ingredientsDeckView;
        const auto top = deck->GetTopCard();
        if (!top) {
            return false;
        }
        // A change of card starts the time for thinking. The swipe's own time is taken off: at 1 s
        // a card, the drag begins 0.9 s after the card is first seen and ends at about 1 s.
        if (std::exchange(seenCard, top->Data()) != top->Data()) {
            readyAt = Now() + skill.secondsPerCard - swipeTime;
        }
        // False lets the loop run a frame and ask again, so a bomb is simply waited out.
        if (Now() < readyAt || IsBombNear(driver.GetStage(), deck.Position())) {
            return false;
        }
        // Opening a cover does not restart the time for thinking, so the uncovered card can be
        // played at once.
        if (OpenCover(driver)) {
            return true;
        }
        // Another deck may be the one to drag, or none while the card is still moving.
        if (FindDraggableDeck(driver) != deck) {
            return false;
        }
        const Move move = bot.Decide(*seenCard, recipes.activeRecipes.Value());
        if (move != Move::Wait) {
            DragTopCard(driver, deck, move == Move::Use ? SwipeDirection::Up : SwipeDirection::Down);
        }
        // A bot that waits is asked again after the next frame, when the recipes may have changed.
        return move != Move::Wait;
    }

    Driver& driver;
    GameStateModel& gameState;
    RecipesModel& recipes;
    simulation::Skill skill;
    simulation::Bot bot;
    ViewRef<GameplayView> board;
    CardPtr seenCard;
    Seconds readyAt{};
};

} // namespace

void Swipe(Driver& driver, SwipeDirection direction) {
    ViewRef<IngredientsDeckView> deck;
    driver.WaitFor([&] { return (deck = FindDraggableDeck(driver)).Exists(); }, "a card to swipe", Driver::tapPatience);
    DragTopCard(driver, deck, direction);
}

bool OpenCover(Driver& driver) {
    const auto covers = driver.GetStage().FindViews<CardBlockerViewBase>();
    // Looks at the first active cover alone; if that one does not take part in touches yet, the
    // answer is false.
    const auto found = std::ranges::find_if(covers, &Transform::IsActive);
    if (found == covers.end() || !found->IsInteractable()) {
        return false;
    }
    const ViewRef<CardBlockerViewBase>& cover = *found;
    const Vec2 middle = cover.Position();
    // Centres the gesture on the cover: `rub` runs from 150 left of the middle to 150 right of it.
    const auto dragAcross = [&](Vec2 way) { driver.Drag(middle - way * 0.5F, middle + way * 0.5F); };
    const catalogue::CardBlockerConfigDto blocker = cover->ViewEntity().dto;
    switch (blocker.type) {
    case BlockerType::Ice:
        driver.TapAt(middle);
        break;
    case BlockerType::Chain:
        // One chain a call. The caller comes back for the next, as the cover stays active until it
        // is opened.
        if (const Transform chain = driver.FindTappable("chain")) {
            driver.Tap(chain);
        }
        break;
    case BlockerType::Liquid:
        dragAcross(rub);
        break;
    case BlockerType::Zip:
        // A param above 0 turns the pull round: from 220 below the middle to 220 above it, instead
        // of downwards.
        dragAcross(zipPull * (blocker.param > 0 ? -1.0F : 1.0F));
        break;
    }
    driver.Wait(swipeTime);
    return true;
}

void PlayUntil(Driver& driver, const std::function<bool()>& condition, simulation::Skill skill) {
    Player(driver, skill).PlayUntil(condition);
}

LevelResult PlayLevel(Driver& driver, simulation::Skill skill) {
    const auto& gameState = driver.Get<GameStateModel>(gameplayModule);
    // The level before may still be on the screen, decided, behind the popups that lead to this one.
    driver.WaitFor([&] { return driver.IsOpen(NavigationRoutes::GameplayScene.path) && !gameState.IsDecided(); },
                   "a level to play");
    // Belongs to this level alone. Without it, a level that closes undecided would keep the loop
    // going until longestLevel runs out.
    const CancellationToken level = gameState.LevelLifetime();
    PlayUntil(driver, [&] { return gameState.IsDecided() || level.IsCancelled(); }, skill);
    if (!gameState.IsDecided()) {
        throw DriverError("The level closed before it was won or lost.");
    }
    // The level is decided by now, so whatever is not a win is a loss.
    return gameState.state.Value() == GameState::GameWin ? LevelResult::Won : LevelResult::Lost;
}

} // namespace dishwave::driver
