/*
 * Draws the chef's remarks over the board: praise with the matching line lit, or a warning that
 * shows the stray card and a cross on the fail scale. A warning ends in Continue, which clears the
 * remarks, signals that the move is to be taken back, flies the card to the deck and only then
 * asks to be closed.
 */
#include "gameplay/flow/tutorials/SwipeHintViews.h"

#include "gameplay/board/deck/IngredientsDeckView.h"
#include "gameplay/board/goals/FailScaleLimitView.h"
#include "gameplay/board/recipes/RecipePanelView.h"
#include "platform/scene/Stage.h"

namespace dishwave::gameplay {
namespace {

constexpr auto praiseText = "Nicely done! \n Keep adding the right ingredients!";
constexpr auto warningText = "Wait!\n Check the recipe carefully.";
constexpr auto repeatedWarningText = "Oh no!\n You will mess up my recipe!";

constexpr float strayCardScale = 0.3F;
// Upwards is positive, so the card lies 200 units below the middle of the recipe panel's position.
constexpr Vec2 strayCardFromRecipe{0, -200};
constexpr Seconds undimming = 0.5s;
constexpr Seconds returnFlight = 1s;

} // namespace

void SwipeHintView::Say(const std::string& text) {
    chiefText.SetText(text);
    PlaceChefAboveRecipe();
    shirtCard.SetPosition(GetStage().FindView<IngredientsDeckView>().Position());
}

void SwipeHintView::ShowMatchingLine(const Image& matchIngredient, const IngredientCardDataEntity& card) const {
    const auto line = FindRecipePanel()->FindLine(card.IngredientId());
    // A line that is missing or hidden gets no highlight. The picture is given its sprite and
    // place before it is shown, so it never appears in the wrong spot.
    if (line && line.IsActive()) {
        matchIngredient.SetSprite(line->ViewEntity().sprite);
        PlaceOver(matchIngredient, line);
        matchIngredient.SetActive(true);
    }
}

void GoodSwipeUpView::SetViewEntity(const IngredientCardDataEntity& cardData) {
    Say(praiseText);
    ShowMatchingLine(matchIngredient, cardData);
}

void FailSwipeView::ShowMistake(const ViewRef<FailScaleLimitView>& failScale, const IngredientCardDataEntity& card,
                                Vec2 cardPlace) {
    // The template's own picture is the wild card's.
    if (card.ingredientDto != nullptr) {
        cardImage.SetSprite(card.ingredientDto->icon);
    }
    // The card starts small, at 0.3, and grows to full size on its way back to the deck.
    dummyCard.SetScale(strayCardScale);
    dummyCard.SetPosition(cardPlace);
    MarkMistake(failScale);
}

// A level may have no fail scale, and a shield leaves no mark on it.
void FailSwipeView::MarkMistake(const ViewRef<FailScaleLimitView>& failScale) const {
    const auto& slots = failScale->ExistedItems();
    // The cross goes on the first checked slot; with none checked it is not switched on.
    const auto marked = std::ranges::find_if(slots, [](const auto& slot) { return slot->IsChecked(); });
    if (marked != slots.end()) {
        redCrossMistake.SetPosition(marked->Position());
        redCrossMistake.SetActive(true);
    }
}

void FailSwipeView::Continue() {
    // A second tap during the flight would signal the undo again and take back another move.
    if (closeSequence.IsActive()) {
        return;
    }
    loans.GiveBackAll();
    for (const Transform& remark : remarks) {
        remark.SetActive(false);
    }
    Animate().Fade(overlayDarkness, 0, undimming).Ease(Easing::Linear);
    // Raised before the flight starts, so the booster is activated while the popup is still open.
    OnSwipeCardInDeck();
    // The move and the growth run side by side for one second. The target is the shirt card, which
    // Say has laid over the deck.
    closeSequence = Animate()
                        .Move(dummyCard, shirtCard.Position(), returnFlight)
                        .Join()
                        .Scale(dummyCard, 1, returnFlight)
                        .Call([this] { OnClosePopup(); });
}

void FailSwipeUpView::SetViewEntity(const ViewRef<FailScaleLimitView>& failScale, const IngredientCardDataEntity& card,
                                    bool isTutorWasShownOnce) {
    Say(isTutorWasShownOnce ? repeatedWarningText : warningText);
    const auto panel = FindRecipePanel();
    // Borrowed for the time of the warning; Continue gives it back.
    Borrow(panel);
    ShowMistake(failScale, card, panel.Position() + strayCardFromRecipe);
}

void FailSwipeDownView::SetViewEntity(const ViewRef<FailScaleLimitView>& failScale,
                                      const IngredientCardDataEntity& card) {
    Say(warningText);
    // The template fixes the place of a discarded card, whereas an added one is placed by the
    // recipe panel. The recipe's line is lit because it still asks for this ingredient.
    ShowMistake(failScale, card, swipeDownSpawnPos.Position());
    ShowMatchingLine(matchIngredient, card);
}

} // namespace dishwave::gameplay
