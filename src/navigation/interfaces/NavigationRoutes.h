// Every screen and popup of the game.
#pragma once

#include "navigation/interfaces/Route.h"

namespace dishwave::navigation::NavigationRoutes {

// The kind is part of a route's identity: BindRoute registers the presenter under ToString(), here
// "[Scene] Empty". Changing the kind or the path changes that key, so refer to routes by these
// constants and not by copied text.
inline constexpr Route EmptyScene = Route::Scene("Empty");
// A scene in spite of its path, so opening it first closes the windows that are not marked to
// survive one.
inline constexpr Route LobbyLoading = Route::Scene("LobbyLoadingPopup");
inline constexpr Route LobbyScene = Route::Scene("Lobby");
// The path, not the constant's name, goes to analytics and the crash keys, so this window is
// reported as WorldMapPopup.
inline constexpr Route MapWordsPopup = Route::Popup("WorldMapPopup");
inline constexpr Route CompletedWorldPopup = Route::Popup("CompletedWorldPopup");
inline constexpr Route CongratsWorldPopup = Route::Popup("CongratsWorldPopup");
inline constexpr Route UpgradeProposalPopup = Route::Popup("UpgradeProposalPopup");
inline constexpr Route SettingsPopup = Route::Popup("SettingsPopup");
inline constexpr Route GameplayScene = Route::Scene("Gameplay");
inline constexpr Route LevelStartPopup = Route::Popup("LevelStartPopup");
// A popup although its path does not say so; its key in the container is "[Popup] LevelLoading".
inline constexpr Route LevelLoadingPopup = Route::Popup("LevelLoading");
inline constexpr Route LevelGoalsHintPopup = Route::Popup("LevelGoalsHint");
inline constexpr Route LevelPreWinPopup = Route::Popup("LevelPreWinPopup");
inline constexpr Route LevelWinPopup = Route::Popup("LevelWinPopup");
inline constexpr Route LevelLosePopup = Route::Popup("LevelLosePopup");
inline constexpr Route SwipeCardTutorial = Route::Popup("SwipeCardTutorial");
inline constexpr Route FailSwipeUpTutorial = Route::Popup("FailSwipeUpTutorial");
inline constexpr Route FailSwipeDownTutorial = Route::Popup("FailSwipeDownTutorial");
inline constexpr Route GoodSwipeUpTutorial = Route::Popup("GoodSwipeUpTutorial");
inline constexpr Route NoFailedRecipesTutorial = Route::Popup("NoFailedRecipesTutorial");
inline constexpr Route LoyaltyTutorial = Route::Popup("LoyaltyTutorial");
inline constexpr Route LoyaltyBoosterTutorial = Route::Popup("LoyaltyBoosterTutorial");
inline constexpr Route WildTutorial = Route::Popup("WildTutorial");
inline constexpr Route UndoTutorial = Route::Popup("UndoTutorial");
inline constexpr Route SpeedScaleTutorial = Route::Popup("SpeedScaleTutorial");
inline constexpr Route RecipeLimitTutorial = Route::Popup("RecipeLimitTutorial");
inline constexpr Route BuyCoinsPopup = Route::Popup("BuyCoins");
// OfferStoreForCoins opens this and waits until it closes. If the store is open already, the wait
// is for that window and no second one opens.
inline constexpr Route StorePopup = Route::Popup("StorePopup");
inline constexpr Route PurchaseSuccessfulPopup = Route::Popup("PurchaseSuccessfulPopup");
inline constexpr Route BuyLivesPopup = Route::Popup("BuyLivesPopup");
// Name and path differ here too: CurrentWindowName() gives "BuyPreLevelBooster", and whatever
// compares window names must use that text.
inline constexpr Route PurchaseBoosterPopup = Route::Popup("BuyPreLevelBooster");
inline constexpr Route ErrorPopup = Route::Popup("ErrorPopup");
inline constexpr Route ConnectionErrorPopup = Route::Popup("ConnectionErrorPopup");
inline constexpr Route UpgradeAppPopup = Route::Popup("UpgradeAppPopup");
inline constexpr Route ForceUpgradeAppPopup = Route::Popup("ForceUpgradeAppPopup");
inline constexpr Route GDPRPopup = Route::Popup("GDPRPopup");

} // namespace dishwave::navigation::NavigationRoutes
