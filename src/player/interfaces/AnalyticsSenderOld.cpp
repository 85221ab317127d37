/*
 * Turns each retired moment into an event name and a parameter list and hands both to
 * IAnalytics::SendEventOld, whose body is empty. That method is not virtual, so an implementation
 * of IAnalytics never sees these calls, although the lists and the strings in them are still built
 * as arguments. The functions share no state and can be called in any order. Each value has to fit
 * an alternative of AnalyticValue, and those used here are bool, int and std::string.
 */
#include "player/interfaces/AnalyticNamesOld.h"
#include "player/interfaces/AnalyticsSender.h"

namespace dishwave::player::AnalyticsSender {

namespace Name = AnalyticEventNamesOld;
namespace Param = AnalyticAdditionalParametersNames;

// The event does not say which button was pressed. The upgrade sender and both settings senders
// use the same name and the same two keys, so only the window names can tell the four apart.
void SendHeartsFrameClickedAnalyticsEvent(IAnalytics& analytics, const std::string& currentWindow,
                                          const std::string& nextWindow) {
    analytics.SendEventOld(Name::WindowOpenButtonPress,
                           {{Param::CurrentWindow, currentWindow}, {Param::NextWindow, nextWindow}});
}

void SendMusicSwitchAnalyticsEvent(IAnalytics& analytics, bool isOn, const std::string& previousWindow) {
    // The flag goes in as a bool, which AnalyticValue keeps apart from int, so it stays true or
    // false and does not become 1 or 0.
    analytics.SendEventOld(Name::SwitchMusic, {{Param::IsMusicOn, isOn}, {Param::PreviousWindow, previousWindow}});
}

void SendSfxSwitchAnalyticsEvent(IAnalytics& analytics, bool isOn, const std::string& previousWindow) {
    analytics.SendEventOld(Name::SwitchSfx, {{Param::IsSfxOn, isOn}, {Param::PreviousWindow, previousWindow}});
}

void SendPlayPressAnalyticsEvent(IAnalytics& analytics) {
    // No list is given, so the default argument of SendEventOld supplies an empty one.
    analytics.SendEventOld(Name::PlayPress);
}

// Shares its event name with SendPlayPressAnalyticsEvent; the window parameter is the only
// difference between the two.
void SendPlayClickAnalyticsEvent(IAnalytics& analytics, const std::string& currentWindow) {
    analytics.SendEventOld(Name::PlayPress, {{Param::CurrentWindow, currentWindow}});
}

void SendUpgradeClickAnalyticsEvent(IAnalytics& analytics, const std::string& currentWindow,
                                    const std::string& nextWindow) {
    analytics.SendEventOld(Name::WindowOpenButtonPress,
                           {{Param::CurrentWindow, currentWindow}, {Param::NextWindow, nextWindow}});
}

void SendSettingsClickAnalyticsEvent(IAnalytics& analytics, const std::string& currentWindow,
                                     const std::string& nextWindow) {
    analytics.SendEventOld(Name::WindowOpenButtonPress,
                           {{Param::CurrentWindow, currentWindow}, {Param::NextWindow, nextWindow}});
}

void SendSettingsClickedAnalyticsEvent(IAnalytics& analytics, const std::string& currentWindow,
                                       const std::string& nextWindow) {
    analytics.SendEventOld(Name::WindowOpenButtonPress,
                           {{Param::CurrentWindow, currentWindow}, {Param::NextWindow, nextWindow}});
}

void SendCardBlockerShowAnalyticsEvent(IAnalytics& analytics, const std::string& cardBlockerType, int parameter) {
    analytics.SendEventOld(Name::CardBlockerShow,
                           {{Param::CardBlockerType, cardBlockerType}, {Param::CardBlockerParameter, parameter}});
}

void SendCardBlockerHideAnalyticsEvent(IAnalytics& analytics, const std::string& cardBlockerType,
                                       bool wasCompletedByUser) {
    // CompletedByUser is also the key that SendLevelBlockerHideAnalyticsEvent uses, so the event
    // name has to tell a card blocker from a level blocker.
    analytics.SendEventOld(Name::CardBlockerHide,
                           {{Param::CardBlockerType, cardBlockerType}, {Param::CompletedByUser, wasCompletedByUser}});
}

void SendSpeedScaleSavePointAnalyticsEvent(IAnalytics& analytics) {
    analytics.SendEventOld(Name::SpeedScaleSavePoint);
}

void SendSpeedScaleFillAnalyticsEvent(IAnalytics& analytics, const std::string& receivedItemId, int receivedItemCount) {
    analytics.SendEventOld(Name::SpeedScaleFill,
                           {{Param::ReceivedItemId, receivedItemId}, {Param::ReceivedItemCount, receivedItemCount}});
}

void SendGiftScaleFillAnalyticsEvent(IAnalytics& analytics, const std::string& requiredItemId, int requiredItemCount,
                                     const std::string& receivedItemId, int receivedItemCount) {
    // The received pair uses the same keys as in SendSpeedScaleFillAnalyticsEvent, so a change to
    // either key affects both events.
    analytics.SendEventOld(Name::GiftScaleFill, {{Param::RequiredItemId, requiredItemId},
                                                 {Param::RequiredItemCount, requiredItemCount},
                                                 {Param::ReceivedItemId, receivedItemId},
                                                 {Param::ReceivedItemCount, receivedItemCount}});
}

void SendLevelBlockerHideAnalyticsEvent(IAnalytics& analytics, bool wasCompletedByUser) {
    analytics.SendEventOld(Name::LevelBlockerHide, {{Param::CompletedByUser, wasCompletedByUser}});
}

void SendIngredientApplyAnalyticsEvent(IAnalytics& analytics, const std::string& ingredientId,
                                       const std::string& recipeId, bool isSuccessful) {
    // Successful and failed tries go out under one event name, and only the Success flag separates
    // them.
    analytics.SendEventOld(
        Name::CardApply,
        {{Param::IngredientId, ingredientId}, {Param::RecipeId, recipeId}, {Param::Success, isSuccessful}});
}

void SendNewRecipeShowAnalyticsEvent(IAnalytics& analytics, const std::string& instanceId,
                                     const std::vector<std::string>& ingredients) {
    // Only the number of ingredients is passed on, not their ids. The cast is needed because
    // size() returns an unsigned type that AnalyticValue does not hold, and the variant refuses a
    // narrowing conversion. The instance id goes under RecipeId, the key that
    // SendIngredientApplyAnalyticsEvent fills from its recipeId.
    analytics.SendEventOld(Name::RecipeShow,
                           {{Param::RecipeId, instanceId}, {Param::Ingredients, static_cast<int>(ingredients.size())}});
}

void SendRecipeCompletedAnalyticsEvent(IAnalytics& analytics, int loyaltyAmount) {
    analytics.SendEventOld(Name::RecipeComplete, {{Param::LoyaltyReceived, loyaltyAmount}});
}

void SendRecipeFailedFillAnalyticsEvent(IAnalytics& analytics) {
    analytics.SendEventOld(Name::RecipeFail);
}

void SendConfirmGameExitAnalyticsEvent(IAnalytics& analytics, int level,
                                       const std::map<std::string, int>& collectedRewards) {
    // The count is the number of different items, not the sum of their amounts: a map with 50 of
    // one item and 1 of another gives 2, not 51. An empty map gives 0.
    analytics.SendEventOld(Name::ShowAreYouSure, {{Param::LevelId, level},
                                                  {Param::LostItemCount, static_cast<int>(collectedRewards.size())}});
}

void SendProlongAnalyticsEvent(IAnalytics& analytics, bool success, int prolongCost, bool isUndo) {
    analytics.SendEventOld(
        Name::LevelProlong,
        {{Param::Success, success}, {Param::ProlongCost, prolongCost}, {Param::IsAreYouSure, isUndo}});
}

} // namespace dishwave::player::AnalyticsSender
