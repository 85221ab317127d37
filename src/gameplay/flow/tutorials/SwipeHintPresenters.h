// The chef's remarks on a newcomer's swipes. A warning ends by taking the mistake back, for nothing.
#pragma once

#include "catalogue/interfaces/KnownItems.h"
#include "gameplay/flow/tutorials/SwipeHintViews.h"
#include "gameplay/flow/tutorials/TutorialPresenter.h"
#include "gameplay/rules/boosters/IBoosterManager.h"

namespace dishwave::gameplay {

// The route parameter of both warnings.
struct WrongSwipe {
    ViewRef<FailScaleLimitView> failScale;
    CardPtr card;
    // The player has been warned of such a swipe before, in this attempt.
    bool isRepeated = false;
};

// Its route parameter is the swiped card.
class GoodSwipeUpPresenter final : public TutorialPresenter<GoodSwipeUpView> {
    void AfterSpawn() override;
};

template <class TView>
class FailSwipePresenter : public TutorialPresenter<TView> {
public:
    explicit FailSwipePresenter(IBoosterManager& boosterManager) : boosterManager(boosterManager) {}

protected:
    void ListenToView() {
        this->CloseOn(this->popupView->OnClosePopup);
        this->Listen(this->popupView->OnSwipeCardInDeck,
                     [this] { boosterManager.ActivateBooster(catalogue::KnownItems::BoosterUndo); });
    }

private:
    IBoosterManager& boosterManager;
};

class FailSwipeUpPresenter final : public FailSwipePresenter<FailSwipeUpView> {
public:
    using FailSwipePresenter::FailSwipePresenter;

private:
    void AfterSpawn() override;
};

class FailSwipeDownPresenter final : public FailSwipePresenter<FailSwipeDownView> {
public:
    using FailSwipePresenter::FailSwipePresenter;

private:
    void AfterSpawn() override;
};

} // namespace dishwave::gameplay
