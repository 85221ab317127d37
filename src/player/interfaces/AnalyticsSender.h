// Builds the standard analytics events from the game's own objects, so that senders pass a level, not a list.
#pragma once

#include "catalogue/interfaces/Worlds.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/ProductInfo.h"
#include "player/interfaces/ProfileRecords.h"

#include <map>

namespace dishwave::player::AnalyticsSender {

// The items whose counts are mirrored in user properties, each with its property.
inline constexpr auto AmplitudeUserPropertiesCurrencies = std::to_array<std::pair<const char*, const char*>>({
    {catalogue::KnownItems::Coin, AnalyticUserProperties::Coins},
    {catalogue::KnownItems::Hammer, AnalyticUserProperties::Hammers},
    {catalogue::KnownItems::Life, AnalyticUserProperties::Lives},
    {catalogue::KnownItems::BoosterX2Coins, AnalyticUserProperties::BoosterX2},
    {catalogue::KnownItems::BoosterFailShield, AnalyticUserProperties::BoosterShield},
    {catalogue::KnownItems::BoosterAntiGameCard, AnalyticUserProperties::AntiblockerCards},
    {catalogue::KnownItems::BoosterAntiRecipes, AnalyticUserProperties::AntiblockerDishes},
    {catalogue::KnownItems::BoosterAntiLevel, AnalyticUserProperties::AntiblockerBombs},
    {catalogue::KnownItems::BoosterWild, AnalyticUserProperties::BoosterWild},
    {catalogue::KnownItems::BoosterUndo, AnalyticUserProperties::BoosterUndo},
    {catalogue::KnownItems::BoosterMaxLoyalty, AnalyticUserProperties::BoosterLoyalty},
});

// Pieces that many events share.

// "attempt", "level", "level in world", "world order" and "world id".
AnalyticParams LevelParams(int attempt, const catalogue::Level& level, const catalogue::World& world);
// {"currency CO", -120}
AnalyticParams::value_type CurrencyParam(const std::string& itemId, int amount);
// The user properties "level", "level order", "world order" and "world id". An order that is unknown is -1.
void SetProgressUserProperties(IAnalytics& analytics, const WorldProgression& progression,
                               const catalogue::WorldCollection& worlds);

// The fields are double although the swipe times come in as float, because AnalyticValue has a
// double alternative but none for float. A default object holds four zeros, which cannot be told
// from the summary of a list of zero times.
struct SwipeTimes {
    double min = 0;
    double max = 0;
    double average = 0;
    double median = 0;

    // Compares the four numbers exactly, without a tolerance. A float 0.1 widened to double is
    // about 0.1000000015, so it does not equal the literal 0.1.
    bool operator==(const SwipeTimes&) const = default;
};

// Takes the list by value, since a median needs the times in order: any sorting is done on the
// copy and the caller's list keeps its sequence. A caller that is finished with its list can move
// it in.
SwipeTimes CalculateSwipeTimes(std::vector<float> swipeTimes);

// To two and three places, as the number reads in decimal; a half goes to the even neighbour.
double RoundTo00(float value);
// By the rule above, 0.0625 becomes 0.062 and 0.1875 becomes 0.188: both lie exactly halfway, and
// 2 and 8 are the even last digits. The result is a double because a float could not hold such a
// decimal closely enough to read well once widened.
double RoundTo000(float value);

// Levels, missions and windows.

void SendLevelStartedAnalyticsEvent(IAnalytics& analytics, int attempt, const catalogue::Level& level,
                                    const catalogue::World& world, const std::vector<std::string>& selectedBoosters);
// Pass the same attempt, level and world as for SendLevelStartedAnalyticsEvent, or the purchase
// cannot be matched with the try it was made in.
void SendBoosterBuyAnalyticsEvent(IAnalytics& analytics, int attempt, const catalogue::Level& level,
                                  const catalogue::World& world, const std::string& boosterId, int price);
// Needs a real mission. FindMission returns a default record for a level without one, and that
// record would be accepted here without any error, so check before passing its result on.
void SendClientCompletedAnalyticsEvent(IAnalytics& analytics, const MissionProgressInfo& mission);
void SendMissionGeneratedAnalyticsEvent(IAnalytics& analytics, const MissionProgressInfo& mission);
void SendNoMoreWorldsAnalyticsEvent(IAnalytics& analytics);
// Both counts are plain int, so the compiler does not notice when they are swapped: lives come
// first, coins second.
void SendLivesRefilledAnalyticsEvent(IAnalytics& analytics, int livesCount, int coinsCount);
// The current window comes before the previous one, and swapped names still compile. A
// std::string_view does not turn into the std::string of AnalyticValue by itself, so putting
// either name into a parameter takes an explicit std::string.
void SendWidowChangedAnalyticsEvent(IAnalytics& analytics, std::string_view currentWindow,
                                    std::string_view previousWindow, bool isOpen);

// Upgrades, which the lobby collects and sends once they are paid.

struct ItemUpgradeAnalyticsEventObject {
    // Each field has a default, so one that is left out stays 0, empty or false without a compiler
    // error. Designated initialisers have to follow the order of declaration.
    int hammersSpent = 0;
    int worldOrder = 0;
    // The ids are held as copies, not references, so a collected upgrade stays valid until it is
    // sent, whatever becomes of the objects they were read from.
    std::string worldId;
    std::string itemId;
    int newLevel = 0;
    bool isAutoUpgrade = false;
};

void SendItemUpgradedAnalyticsEvent(IAnalytics& analytics, const ItemUpgradeAnalyticsEventObject& upgrade);
// The list comes in as const and cannot be emptied here. Whoever keeps it has to clear it after
// the call, or the next call is handed the same upgrades again.
void SendCachedItemUpgradedAnalyticsEvents(IAnalytics& analytics,
                                           const std::vector<ItemUpgradeAnalyticsEventObject>& upgrades);

// Purchases.

void SendPurchaseInitiatedAnalyticsEvent(IAnalytics& analytics, const ProductInfo& product, float realMoneyPrice,
                                         const std::string& storeType, const std::string& previousWindow);
void SendPurchaseFailedAnalyticsEvent(IAnalytics& analytics, const ProductInfo& product,
                                      const std::string& failureReason, float realMoneyPrice,
                                      const std::string& storeType, const std::string& previousWindow);
// Logs revenue rather than an event.
void SendPurchaseSuccessAnalyticsEvent(IAnalytics& analytics, const ProductInfo& product, float realMoneyPrice,
                                       const std::string& previousWindow, const std::string& itemClass,
                                       const std::vector<catalogue::SeveralItem>& items, const std::string& receipt,
                                       const std::string& receiptSignature);

// Retired events. The game still marks their moments, but they go to SendEventOld and reach no service.

void SendHeartsFrameClickedAnalyticsEvent(IAnalytics& analytics, const std::string& currentWindow,
                                          const std::string& nextWindow);
void SendMusicSwitchAnalyticsEvent(IAnalytics& analytics, bool isOn, const std::string& previousWindow);
void SendSfxSwitchAnalyticsEvent(IAnalytics& analytics, bool isOn, const std::string& previousWindow);
void SendPlayPressAnalyticsEvent(IAnalytics& analytics);
void SendPlayClickAnalyticsEvent(IAnalytics& analytics, const std::string& currentWindow);
void SendUpgradeClickAnalyticsEvent(IAnalytics& analytics, const std::string& currentWindow,
                                    const std::string& nextWindow);
void SendSettingsClickAnalyticsEvent(IAnalytics& analytics, const std::string& currentWindow,
                                     const std::string& nextWindow);
void SendSettingsClickedAnalyticsEvent(IAnalytics& analytics, const std::string& currentWindow,
                                       const std::string& nextWindow);
void SendCardBlockerShowAnalyticsEvent(IAnalytics& analytics, const std::string& cardBlockerType, int parameter);
// Nothing links this call to the earlier SendCardBlockerShowAnalyticsEvent, so the type has to be
// passed again.
void SendCardBlockerHideAnalyticsEvent(IAnalytics& analytics, const std::string& cardBlockerType,
                                       bool wasCompletedByUser);
void SendSpeedScaleSavePointAnalyticsEvent(IAnalytics& analytics);
void SendSpeedScaleFillAnalyticsEvent(IAnalytics& analytics, const std::string& receivedItemId, int receivedItemCount);
// The required item and its count come first, then the received ones. Both pairs have the same
// types, so exchanging them compiles.
void SendGiftScaleFillAnalyticsEvent(IAnalytics& analytics, const std::string& requiredItemId, int requiredItemCount,
                                     const std::string& receivedItemId, int receivedItemCount);
void SendLevelBlockerHideAnalyticsEvent(IAnalytics& analytics, bool wasCompletedByUser);
void SendIngredientApplyAnalyticsEvent(IAnalytics& analytics, const std::string& ingredientId,
                                       const std::string& recipeId, bool isSuccessful);
void SendNewRecipeShowAnalyticsEvent(IAnalytics& analytics, const std::string& instanceId,
                                     const std::vector<std::string>& ingredients);
void SendRecipeCompletedAnalyticsEvent(IAnalytics& analytics, int loyaltyAmount);
void SendRecipeFailedFillAnalyticsEvent(IAnalytics& analytics);
void SendConfirmGameExitAnalyticsEvent(IAnalytics& analytics, int level,
                                       const std::map<std::string, int>& collectedRewards);
// Mind the order of the arguments: int and bool convert into each other silently. Passing 100,
// true, false instead of true, 100, false compiles and gives a success with a cost of 1.
void SendProlongAnalyticsEvent(IAnalytics& analytics, bool success, int prolongCost, bool isUndo);

} // namespace dishwave::player::AnalyticsSender
