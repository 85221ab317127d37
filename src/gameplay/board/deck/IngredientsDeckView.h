// The stack of cards on the table. The top card follows the finger, and a release far enough above or below is
// reported as a swipe; the card leaves only when the next entity says that it is used.
#pragma once

#include "gameplay/board/deck/DeckCardView.h"
#include "platform/tasks/Random.h"

namespace dishwave::gameplay {

class IngredientsDeckView final : public View {
public:
    explicit IngredientsDeckView(Random& random) : random(random) {}

    void SetViewEntity(const IngredientDeckViewEntity& viewEntity);
    [[nodiscard]] const IngredientDeckViewEntity& ViewEntity() const { return entity; }

    [[nodiscard]] bool DragEnable() const { return dragEnable; }
    void SetDragEnable(bool isEnabled);
    // Empty while the deck has no waiting card.
    [[nodiscard]] ViewRef<DeckCardView> GetTopCard() const;
    // Puts the top card back on the stack at once.
    void SetStartPosition() const;
    // A blocker's cover lies on a card's face, never on its back.
    void DeactivateTopCardShirt() const;
    [[nodiscard]] const Transform& RecipesIngredientFlyTarget() const { return recipesIngredientFlyTarget; }

    // A swipe up, a swipe down, and after either.
    Event<IngredientCardViewEntity> IngredientSelected;
    Event<IngredientCardViewEntity> IngredientDeclined;
    Event<> OnSwipeEnded;
    // With the top card, after every redraw.
    Event<IngredientCardViewEntity> OnUpdatedCardView;
    // The card has been on top for a second. The flag says whether it is being dragged.
    Event<DeckCardView&, bool> OnFingerHintRequest;

private:
    void OnStarted() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    ViewRef<DeckCardView> Spawn(const IngredientCardDataEntity& card);
    void UpdateSpawnedCardsOrder();
    Task<> RequestFingerHints();

    Transform deckRoot = Field("deckRoot");
    Template ingredientCardPrefab = Field("ingredientCardPrefab");
    Template wildCardPrefab = Field("wildCardPrefab");
    Transform recipesIngredientFlyTarget = Field("recipesIngredientFlyTarget");
    // How far up or down a release must be to count.
    float safeZoneDrag = Field("safeZoneDrag");

    Random& random;
    IngredientDeckViewEntity entity;
    // The waiting cards, top first.
    std::vector<ViewRef<DeckCardView>> spawned;
    // Empty unless a drag began while that was allowed.
    ViewRef<DeckCardView> dragged;
    bool dragEnable = true;
};

} // namespace dishwave::gameplay
