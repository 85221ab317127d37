// Every name that goes to the analytics and attribution services, so that no sender spells one by itself.
// Reports are built on them: odd spellings stay.
#pragma once

namespace dishwave::player {

namespace AnalyticEventNames {
// With auto each name is a const char*, not a std::string: compare two of them by their text, as
// == compares addresses, and make one operand a std::string before joining two with +.
inline constexpr auto AppLaunchInitiated = "app launch initiated";
inline constexpr auto AppLaunchLoginSuccessful = "app launch login successful";
inline constexpr auto InventorySynced = "inventory synced";
inline constexpr auto TutorialStarted = "tutorial started";
inline constexpr auto TutorialCompleted = "tutorial completed";
// Goes out with the five level parameters first, then the chosen boosters, the goals and the
// limits.
inline constexpr auto LevelStarted = "level started";
inline constexpr auto LevelFailed = "level failed";
inline constexpr auto LevelContinued = "level continued";
// Carries both sides of the exchange as Currency parameters: the booster gained and the coins
// paid.
inline constexpr auto LevelBoosterPurchased = "level booster purchased";
inline constexpr auto LevelCompleted = "level completed";
// Its reward goes under the Reward prefix, while ClientCompleted puts the mission's reward under
// Currency. The prefixes keep the two apart in reports.
inline constexpr auto ClientSpecialGenerated = "client special generated";
inline constexpr auto ClientCompleted = "client completed";
inline constexpr auto NoCoins = "no coins";
inline constexpr auto NoLives = "no lives";
// Lives go out as a positive Currency amount and the coins paid for them as a negative one.
inline constexpr auto LivesRefilled = "lives refilled";
inline constexpr auto StoreMorePressed = "store more pressed";
// Shares its price, product, place and type parameters with PurchaseFailed, which puts Reason
// before them.
inline constexpr auto PurchaseInitiated = "purchase initiated";
inline constexpr auto PurchaseFailed = "purchase failed";
inline constexpr auto PurchaseValidated = "purchase validated";
// One name serves opening and closing; IsOpen tells them apart.
inline constexpr auto WindowChanged = "window changed";
inline constexpr auto Upgrade = "upgrade";
inline constexpr auto SupportPressed = "support pressed";
inline constexpr auto BoosterPurchased = "booster purchased";
inline constexpr auto ErrorHappened = "error happened";
inline constexpr auto WorldCompleted = "world completed";
// Sent without parameters, so the client gets a null where other events pass an object.
inline constexpr auto NoMoreWorlds = "no more worlds";
} // namespace AnalyticEventNames

// Currency and Reward end with a blank: an item id is appended to them.
namespace AnalyticParametersNames {
inline constexpr auto Duration = "duration";
inline constexpr auto Count = "count";
inline constexpr auto Place = "place";
// The amount under such a name is signed: a gain is positive and a cost negative, so spending
// needs no name of its own.
inline constexpr auto Currency = "currency ";
inline constexpr auto Reward = "reward ";
inline constexpr auto Step = "step";
inline constexpr auto ErrorType = "error type";
// Events take it straight from the world, while the user property of the same name falls back to
// -1 for a world that isn't found.
inline constexpr auto WorldOrder = "world order";
inline constexpr auto WorldId = "world id";
// Holds the number of the enum value, not its name, so renumbering the mission types would give
// the same number two meanings in the reports.
inline constexpr auto MissionType = "mission type";
inline constexpr auto CurrentWindow = "current window";
inline constexpr auto PreviousWindow = "previous window";
inline constexpr auto IsOpen = "is open";
// For upgrades it holds the shortened item id, such as "italyoven", and not the full path.
inline constexpr auto ItemId = "item id";
inline constexpr auto NewLevel = "new level";
inline constexpr auto IsAutoupgrade = "is autoupgrade";
// The real money price rounded to hundredths; LocalCurrencyPrice goes out as the product holds it.
inline constexpr auto Price = "price";
inline constexpr auto ProductId = "productId";
inline constexpr auto LocalCurrencyCode = "local currency code";
inline constexpr auto LocalCurrencyPrice = "local currency price";
// Holds the store type when a purchase starts or fails, but the item class in the revenue report.
inline constexpr auto Type = "type";
inline constexpr auto Reason = "reason";
inline constexpr auto Attempt = "attempt";
// Holds the level's order, whereas the user property with the same text holds the level's number
// within its world. In events the level's id goes to LevelInWorld, and as text: "7" and not 7.
inline constexpr auto Level = "level";
inline constexpr auto LevelInWorld = "level in world";
// The five booster flags say whether the booster was selected for the level that starts, not how
// many of it the player owns.
inline constexpr auto IsBoosterX2 = "is booster x2";
inline constexpr auto IsBoosterShield = "is booster shield";
inline constexpr auto IsAntiblockerCards = "is antiblocker cards";
inline constexpr auto IsAntiblockerDishes = "is antiblocker dishes";
inline constexpr auto IsAntiblockerBombs = "is antiblocker bombs";
// Zero stands for a level without this goal. The same holds for the dishes goal and for the limits
// in time, dishes and errors.
inline constexpr auto GoalLoyaltyCount = "goal loyalty count";
inline constexpr auto GoalDishesCount = "goal dishes count";
inline constexpr auto LimitTime = "limit time";
// A flag, since this limit is reported by its presence alone and its amount is left out.
inline constexpr auto IsLimitPerfectDishes = "is limit perfect dishes";
inline constexpr auto LimitDishesCount = "limit dishes count";
inline constexpr auto LimitErrorsCount = "limit errors count";
inline constexpr auto MadeErrorsCount = "made errors count";
inline constexpr auto ErrorsUpCount = "errors up count";
inline constexpr auto ErrorsDownCount = "errors down count";
inline constexpr auto CorrectUpCount = "correct up count";
inline constexpr auto CorrectDownCount = "correct down count";
inline constexpr auto SwipeTimeMin = "swipe time min";
inline constexpr auto SwipeTimeMax = "swipe time max";
inline constexpr auto SwipeTimeAverage = "swipe time average";
inline constexpr auto SwipeTimeMedian = "swipe time median";
inline constexpr auto ServedDishesCount = "served dishes count";
inline constexpr auto NotServedDishesCount = "not served dishes count";
inline constexpr auto NumberOfShownCards = "number of shown cards";
inline constexpr auto NumberOfJackpotCards = "number of jackpot cards";
inline constexpr auto NumberOfWildCards = "number of wild cards";
inline constexpr auto NumberOfWildSkipped = "number of wild skipped";
inline constexpr auto NumberOfInstantWilds = "number of instant wilds";
inline constexpr auto ShownCardBlockerIceCount = "shown card blocker ice count";
inline constexpr auto ShownCardBlockerWaterCount = "shown card blocker water count";
inline constexpr auto ShownCardBlockerChainCount = "shown card blocker chain count";
inline constexpr auto ShownCardBlockerZipCount = "shown card blocker zip count";
inline constexpr auto ShownCardBlockerBombsCount = "shown card blocker bombs count";
inline constexpr auto ShownDishesBlockerHideCount = "shown dishes blocker hide count";
inline constexpr auto ShownDishesBlockerCloudCount = "shown dishes blocker cloud count";
inline constexpr auto TimeToFillSpeedScale = "time to fill speed scale";
inline constexpr auto IsSpeedScaleFilled = "is speed scale filled";
inline constexpr auto GoalLoyaltyFailedDelta = "goal loyalty failed delta";
inline constexpr auto GoalDishesFailedDelta = "goal dishes failed delta";
inline constexpr auto IsFailedLimitTime = "is failed limit time";
inline constexpr auto IsFailedByErrors = "is failed by errors";
inline constexpr auto IsFailedLimitPerfectDishes = "is failed limit perfect dishes";
inline constexpr auto IsFailedLimitDishes = "is failed limit dishes";
inline constexpr auto AskedTimes = "asked times";
inline constexpr auto AdditionalTime = "additional time";
} // namespace AnalyticParametersNames

namespace AnalyticUserProperties {
inline constexpr auto UserId = "user id";
inline constexpr auto InstallDatetime = "install datetime";
inline constexpr auto LastLoginDatetime = "last login datetime";
inline constexpr auto FirstPaymentDatetime = "first payment datetime";
inline constexpr auto LastPaymentDatetime = "last payment datetime";
inline constexpr auto TotalPaymentsUsd = "total payments usd";
inline constexpr auto PaymentsCount = "payments count";
// The level number from the player's progress; unlike LevelOrder it is real even if the world or
// the level isn't found.
inline constexpr auto Level = "level";
// Goes out as -1 when no level of the current world has the player's level number as its id.
inline constexpr auto LevelOrder = "level order";
inline constexpr auto TotalAttempts = "total attempts";
inline constexpr auto WorldOrder = "world order";
inline constexpr auto WorldId = "world id";
inline constexpr auto Coins = "coins";
inline constexpr auto Hammers = "hammers";
inline constexpr auto Lives = "lives";
inline constexpr auto LivesTime = "lives time";
inline constexpr auto BoosterX2 = "booster x2";
inline constexpr auto BoosterX2Time = "booster x2 time";
inline constexpr auto BoosterShield = "booster shield";
inline constexpr auto BoosterShieldTime = "booster shield time";
inline constexpr auto AntiblockerCards = "antiblocker cards";
inline constexpr auto AntiblockerCardsTime = "antiblocker cards time";
inline constexpr auto AntiblockerDishes = "antiblocker dishes";
inline constexpr auto AntiblockerDishesTime = "antiblocker dishes tim";
inline constexpr auto AntiblockerBombs = "antiblocker bombs";
inline constexpr auto AntiblockerBombsTime = "antiblocker bombs time";
inline constexpr auto BoosterWild = "booster wild";
inline constexpr auto BoosterUndo = "booster undo";
inline constexpr auto BoosterLoyalty = "booster loyalty";
inline constexpr auto IsMusicOn = "is music on";
inline constexpr auto IsSoundOn = "is sound on";
inline constexpr auto IsHapticOn = "is haptic on";
// Analytics sets it to false for a production session and to true for a tester's.
inline constexpr auto IsTestUser = "is test user";
} // namespace AnalyticUserProperties

// The events that the attribution service knows by itself.
namespace AFInAppEventNames {
inline constexpr auto COMPLETE_REGISTRATION = "af_complete_registration";
inline constexpr auto LEVEL_ACHIEVED = "af_level_achieved";
inline constexpr auto TUTORIAL_COMPLETION = "af_tutorial_completion";
inline constexpr auto INITIATED_CHECKOUT = "af_initiated_checkout";
// PurchaseStatusEvent picks it for completed purchases, and adds REVENUE beside PRICE for these
// alone.
inline constexpr auto PURCHASE = "af_purchase";
} // namespace AFInAppEventNames

namespace AFInAppEventParameters {
inline constexpr auto CUSTOMER_USER_ID = "af_customer_user_id";
inline constexpr auto REGISTRATION_METHOD = "af_registration_method";
inline constexpr auto LEVEL = "af_level";
inline constexpr auto REVENUE = "af_revenue";
inline constexpr auto PRICE = "af_price";
inline constexpr auto CURRENCY = "af_currency";
// The purchase events send the text "1", as each reports a single unit.
inline constexpr auto QUANTITY = "af_quantity";
inline constexpr auto CONTENT_TYPE = "af_content_type";
inline constexpr auto CONTENT_ID = "af_content_id";
} // namespace AFInAppEventParameters

// The attribution events that are the game's own.
namespace AFCustomEventNames {
// Also the fallback for a purchase status outside the four known ones.
inline constexpr auto PURCHASE_FAILED = "purchase_failed";
inline constexpr auto PURCHASE_CANCELLED = "purchase_cancelled";
inline constexpr auto LOADING_COMPLETED = "loading_completed";
inline constexpr auto FIRST_LEVEL_ENTERED = "first_level_entered";
inline constexpr auto WORLD_COMPLETED = "world_completed";
} // namespace AFCustomEventNames

namespace AFCustomEventParameters {
inline constexpr auto WORLD = "world";
} // namespace AFCustomEventParameters

} // namespace dishwave::player
