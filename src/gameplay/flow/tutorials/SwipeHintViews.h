// What the chef makes of a newcomer's swipes: praise for the first right one, and a warning for every wrong one.
#pragma once

#include "gameplay/flow/tutorials/TutorialView.h"
#include "gameplay/rules/deck/IngredientCardDataEntity.h"

namespace dishwave::gameplay {

class FailScaleLimitView;

class SwipeHintView : public TutorialView {
protected:
    // Has the chef speak, and covers the next card so that it does not distract from the one just swiped.
    void Say(const std::string& text);
    // Lights the recipe's line that asks for the card, if there is one.
    void ShowMatchingLine(const Image& matchIngredient, const IngredientCardDataEntity& card) const;

    Transform shirtCard = Field("shirtCard");
};

class GoodSwipeUpView final : public SwipeHintView {
public:
    void SetViewEntity(const IngredientCardDataEntity& cardData);

private:
    Image matchIngredient = Field("matchIngredient");
};

// Shows the mistaken card where it went and the mark that it left; then the card flies back to the deck.
class FailSwipeView : public SwipeHintView {
public:
    // The move is to be taken back, while the card is on its way.
    Event<> OnSwipeCardInDeck;
    Event<> OnClosePopup;

protected:
    void ShowMistake(const ViewRef<FailScaleLimitView>& failScale, const IngredientCardDataEntity& card,
                     Vec2 cardPlace);

private:
    void Continue() final;
    void MarkMistake(const ViewRef<FailScaleLimitView>& failScale) const;

    Transform dummyCard = Field("dummyCard");
    Image cardImage = Field("cardImage");
    Transform redCrossMistake = Field("redCrossMistake");
    Transform overlayDarkness = Field("overlayDarkness");
    // Everything that makes way for the card's return.
    std::vector<Transform> remarks = Field("remarks");

    Tween closeSequence;
};

class FailSwipeUpView final : public FailSwipeView {
public:
    void SetViewEntity(const ViewRef<FailScaleLimitView>& failScale, const IngredientCardDataEntity& card,
                       bool isTutorWasShownOnce);
};

class FailSwipeDownView final : public FailSwipeView {
public:
    void SetViewEntity(const ViewRef<FailScaleLimitView>& failScale, const IngredientCardDataEntity& card);

private:
    Transform swipeDownSpawnPos = Field("swipeDownSpawnPos");
    Image matchIngredient = Field("matchIngredient");
};

} // namespace dishwave::gameplay
