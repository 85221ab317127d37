// The three kinds of card: an ingredient, which lies face down until its turn, the wild card, which fits any order,
// and the jackpot, which shows off its coins and leaves by itself.
#pragma once

#include "gameplay/board/deck/DeckCardView.h"
#include "platform/scene/Widgets.h"

namespace dishwave::gameplay {

class IngredientCardView final : public DeckCardView {
public:
    void SetInteractable(bool /*interactable*/) override {}
    // The card's back.
    [[nodiscard]] const Transform& Shirt() const { return shirtCard; }

private:
    void ShowFrontSide() override { ShowSide(true); }
    void ShowBackSide() override { ShowSide(false); }
    void ShowSide(bool isFront);

    Transform contentRoot = Field("contentRoot");
    Image ingredientIcon = Field("ingredientIcon");
    Transform shirtCard = Field("shirtCard");
};

class WildCardView final : public DeckCardView {
public:
    void SetInteractable(bool interactable) override { wildAnimator.SetBool("Animated", interactable); }

private:
    void ShowFrontSide() override { wildRoot.SetActive(true); }
    void ShowBackSide() override { wildRoot.SetActive(true); }

    Transform wildRoot = Field("wildRoot");
    Animator wildAnimator = Field("wildAnimator");
};

class JackpotCardView final : public DeckCardView {
public:
    void SetViewEntity(const IngredientCardViewEntity& viewEntity) override;
    // Reaching the top face up starts the reveal, whether or not cards may be dragged.
    void SetInteractable(bool interactable) override;

private:
    void ShowFrontSide() override { jackpotCount.SetActive(true); }
    void ShowBackSide() override { jackpotCount.SetActive(false); }
    Task<> Reveal();

    Label jackpotCount = Field("jackpotCount");
    Animator jackpotAnimator = Field("jackpotAnimator");
};

} // namespace dishwave::gameplay
