/*
 * Runs the parts of the strip: the dishes, the block after them and the tooltips. A tapped dish
 * only reports its text, as the block does unless it is open, and the panel that listens chooses
 * the tooltip. Looks are set up first and motion follows: on Present for a new dish, after a delay
 * for the opened block.
 */
#include "lobby/showcase/ShowcaseItems.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::lobby {

namespace {

constexpr auto transition = "transition";
constexpr Seconds firstRevealDelay = 1.5s;
constexpr Seconds laterRevealDelay = 0.1s;
constexpr Seconds finalBlockDelay = 3s;
constexpr Seconds tooltipGrowth = 0.3s;

std::string TooltipOf(const ShowcaseDish& dish) {
    if (dish.state == DishState::Locked) {
        return "Reach level " + std::to_string(dish.openLevel) + " to unlock the new recipe";
    }
    return dish.state == DishState::New ? "Start the next level to try the new recipe!" : "Yum-yum... Delicious!";
}

} // namespace

void RecipeLobbyView::SetUpRecipeData(const ShowcaseDish& shown) {
    dish = shown;
    recipeIcon.SetSprite(dish.icon);
    lvlText.SetText("Lvl " + std::to_string(dish.openLevel));
    // The text is fixed here from the dish's state, so a dish whose state has changed needs to be
    // set up in a new view.
    Listen(clickButton.Clicked(), [this, text = TooltipOf(dish)] { OnShowTooltip(text); });
    // A state without motion: it looks the same whenever it began.
    if (dish.state == DishState::Opened) {
        animator.Play("Opened");
    }
}

void RecipeLobbyView::Present(bool isRevealUnseen) {
    if (dish.state == DishState::New) {
        // An unseen reveal begins after 1.5 s, when a scroll of the strip, which takes 2 s, is
        // nearly over.
        TaskHelpers::Run(Reveal(isRevealUnseen ? firstRevealDelay : laterRevealDelay));
    }
}

Task<> RecipeLobbyView::Reveal(Seconds delay) {
    co_await DelayRealtime(delay);
    animator.SetTrigger(transition);
}

void DishesFinalBlock::OnCreated() {
    Listen(clickButton.Clicked(), [this] { OnTapped(); });
}

void DishesFinalBlock::OnTapped() {
    switch (state) {
    case State::Locked:
        OnShowTooltip("Next Restaurant with New Recipes!");
        break;
    case State::Opened:
        OnOpenUpgradePanel();
        break;
    case State::ComingSoon:
        // As the sign that stands in for the play button says; the chef's cloud has its own words.
        OnShowTooltip("New levels are in the oven. Come back soon!");
        break;
    }
}

void DishesFinalBlock::Open() {
    // Set at once, although the animation waits 3 s, so a tap during the wait already leads to the
    // upgrades.
    state = State::Opened;
    Animate().Wait(finalBlockDelay).Call([this] { animator.SetTrigger(transition); });
}

void DishesFinalBlock::ShowComingSoon() {
    state = State::ComingSoon;
    ViewObject().SetFlag("isComingSoon", true);
}

void DishesToolTip::Show(const std::string& text) {
    isShown = true;
    tooltipText.SetText(text);
    ViewObject().SetActive(true);
    ViewObject().SetScale(0);
    // A stretch of -1 mirrors the right-hand tooltip sideways.
    ViewObject().SetStretch({tooltipType == TooltipType::RightSideTooltip ? -1.0F : 1.0F, 1});
    // A hide still under way would otherwise go on shrinking the tooltip and deactivate it at the
    // end.
    scaling.Kill();
    scaling = Animate().Scale(ViewObject(), 1, tooltipGrowth).Ease(Easing::OutBack);
}

void DishesToolTip::Hide(Seconds duration) {
    // The panel calls this on every scroll event. Only the first call after Show starts the
    // shrinking, so the later ones don't restart it.
    if (std::exchange(isShown, false)) {
        scaling.Kill();
        scaling = Animate().Scale(ViewObject(), 0, duration).Call([this] { ViewObject().SetActive(false); });
    }
}

} // namespace dishwave::lobby
