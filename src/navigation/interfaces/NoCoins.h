#pragma once

#include "navigation/interfaces/INavigation.h"
#include "player/interfaces/IAnalytics.h"

namespace dishwave::navigation {

// What follows every payment that the player's coins do not cover: it is reported with the path of the window where
// it happened, and the store opens. Ends when the store has closed, whether or not anything was bought.
inline Task<> OfferStoreForCoins(player::IAnalytics& analytics, INavigation& navigation, const std::string& place) {
    analytics.SendEvent(player::AnalyticEventNames::NoCoins, player::AnalyticParametersNames::Place, place);
    return navigation.NavigateAndWaitForClose(NavigationRoutes::StorePopup);
}

} // namespace dishwave::navigation
