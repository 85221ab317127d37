// The keys of route parameters, with the scene names and device preferences that go with them.
// Odd spellings are kept: some are stored on players' devices.
#pragma once

namespace dishwave::navigation::NavigationParams {

inline constexpr auto ItemId = "ItemId";
// The text differs from the constant's name, so the literal "FailSwipeUpPanel" finds nothing in
// the map, and GetRouteParameter then returns its default without an error.
inline constexpr auto FailSwipeUpPanel = "FailSwapUpPanel";
inline constexpr auto FailSwipeDownPanel = "FailSwipeDownPanel";
inline constexpr auto GoodSwipeUpPanel = "GoodSwipeUpPanel";
inline constexpr auto SpeedScalePanel = "SpeedScalePanel";
inline constexpr auto LimitNoFailPanel = "LimitNoFailPanel";
inline constexpr auto GoalCollectHeartsPanel = "GoalCollectHeartsPanel";
inline constexpr auto RecipeHearts = "RecipeHearts";
inline constexpr auto WildBooster = "WildBooster";
inline constexpr auto LoyaltyBooster = "LoyaltyBooster";
inline constexpr auto UndoBooster = "UndoBooster";
inline constexpr auto LimitRecipe = "LimitRecipe";
inline constexpr auto Message = "Message";
// Stored as a bool in the example in Route.h, so it must be read back as a bool; with another type
// std::any_cast throws std::bad_any_cast.
inline constexpr auto Lose = "Lose";
inline constexpr auto SwitchToCache = "SwitchToCache";
inline constexpr auto BoostersToConsume = "BoostersToConsume";
inline constexpr auto CachedRewards = "CachedRewards";
inline constexpr auto FirstLaunch = "FirshLaunch";
inline constexpr auto GDPRVersionKey = "PolicyVersion";
inline constexpr auto GoToUrlKey = "GoToLink";
// Not the path of the route: NavigationRoutes::GameplayScene holds "Gameplay" and
// NavigationRoutes::LobbyScene holds "Lobby", so neither pair can be swapped.
inline constexpr auto GameplayScene = "GameplayScene";
inline constexpr auto LobbyScene = "LobbyScene";
inline constexpr auto NewOpenedRecipe = "NewOpenedRecipe";
inline constexpr auto LastOpenedLevel = "LastOpenedLevel";
// Keys are compared by case, so "IsHardLevel" would be a different parameter; the same goes for
// isRestarting below.
inline constexpr auto IsHardLevel = "isHardLevel";
inline constexpr auto IsRestarting = "isRestarting";

} // namespace dishwave::navigation::NavigationParams
