/*
 * Fills the chef's three remarks from their route parameters and reports each one as a started
 * tutorial. The presenters subscribe to their view first, then hand it the data, then send the
 * event.
 */
#include "gameplay/flow/tutorials/SwipeHintPresenters.h"

#include "player/interfaces/IAnalytics.h"

namespace dishwave::gameplay {

using namespace navigation;

namespace {
void ReportStart(player::IAnalytics& analytics, const std::string& step) {
    analytics.SendEvent(player::AnalyticEventNames::TutorialStarted, player::AnalyticParametersNames::Step, step);
}
} // namespace

void GoodSwipeUpPresenter::AfterSpawn() {
    CloseOn(popupView->OnContinue);
    // The card is dereferenced at once, so the route must be opened with a real one.
    popupView->SetViewEntity(*GetRouteParameter<CardPtr>(NavigationParams::GoodSwipeUpPanel));
    ReportStart(*analytics, "RollBackCorrectUp");
}

void FailSwipeUpPresenter::AfterSpawn() {
    ListenToView();
    const auto swipe = GetRouteParameter<WrongSwipe>(NavigationParams::FailSwipeUpPanel);
    popupView->SetViewEntity(swipe.failScale, *swipe.card, swipe.isRepeated);
    // The first warning of the attempt reports RollBackErrorUpFirst, later ones RollBackErrorUp.
    ReportStart(*analytics, swipe.isRepeated ? "RollBackErrorUp" : "RollBackErrorUpFirst");
}

void FailSwipeDownPresenter::AfterSpawn() {
    ListenToView();
    // The downward warning has a single wording, so isRepeated is not read here.
    const auto swipe = GetRouteParameter<WrongSwipe>(NavigationParams::FailSwipeDownPanel);
    popupView->SetViewEntity(swipe.failScale, *swipe.card);
    ReportStart(*analytics, "RollBackErrorDown");
}

} // namespace dishwave::gameplay
