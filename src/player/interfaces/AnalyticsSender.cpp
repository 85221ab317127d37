/*
 * Builds the parameter lists of the game's analytics events and sends them through IAnalytics. The
 * Send functions put their lists together from shared helpers, such as LevelParams and
 * CurrencyParam, so that related events carry the same names in the same order. Costs go in as
 * positive numbers and are negated here. A completed purchase takes LogRevenue instead of
 * SendEvent. The functions hold no state: what they report comes from their arguments.
 */
#include "player/interfaces/AnalyticsSender.h"

#include <fmt/core.h>

#include <cmath>
#include <numeric>

namespace dishwave::player::AnalyticsSender {

using namespace catalogue;
namespace Name = AnalyticEventNames;
namespace Param = AnalyticParametersNames;

namespace {

// Sent for a level or world that isn't found, so that the property is overwritten and does not
// keep the order of an earlier one.
constexpr int unknownOrder = -1;

// Takes the first list by value, so it can grow without touching the caller's. The order matters
// for a repeated name: Analytics encodes entry by entry, and the later value wins.
AnalyticParams Joined(AnalyticParams first, const AnalyticParams& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The member pointer serves as the projection for the search, so one function finds goals, limits
// and levels. It returns the first match or null. The pointer leads into the given vector and is
// valid only while that vector lives unchanged.
template <class Condition, class Type>
const Condition* FirstOf(const std::vector<Condition>& conditions, Type Condition::* member, Type type) {
    const auto found = std::ranges::find(conditions, type, member);
    return found != conditions.end() ? &*found : nullptr;
}

// A missing goal gives 0, so the event has the same parameters whatever goals the level has.
int GoalAmount(const Level& level, GoalType type) {
    const LevelGoal* goal = FirstOf(level.goals, &LevelGoal::goalType, type);
    return goal != nullptr ? goal->amount : 0;
}

int LimitAmount(const Level& level, LimitType type) {
    const LevelLimit* limit = FirstOf(level.limits, &LevelLimit::limitType, type);
    return limit != nullptr ? limit->amount : 0;
}

// "italyoven" for the item "world/italy/oven" of the world "world/italy".
std::string ShortItemId(const std::string& worldId, std::string itemId) {
    // For "world/italy" the slash is at 5, so six characters go and "world/italy/oven" becomes
    // "italy/oven". The cut is measured on the world's id and relies on the item's id starting
    // with the same prefix. A world id without a slash skips it.
    if (const std::size_t slash = worldId.find('/'); slash != std::string::npos) {
        itemId.erase(0, slash + 1);
    }
    std::erase(itemId, '/');
    return itemId;
}

// Kept apart from PurchaseParams because the revenue report uses it alone: there the price and the
// product id have fields of their own.
AnalyticParams LocalPriceParams(const ProductInfo& product, const std::string& place, const std::string& type) {
    return {{Param::LocalCurrencyCode, product.isoCurrencyCode},
            {Param::LocalCurrencyPrice, product.localizedPrice},
            {Param::Place, place},
            {Param::Type, type}};
}

AnalyticParams PurchaseParams(const ProductInfo& product, float realMoneyPrice, const std::string& place,
                              const std::string& type) {
    return Joined({{Param::Price, RoundTo00(realMoneyPrice)}, {Param::ProductId, product.id}},
                  LocalPriceParams(product, place, type));
}

// Cut to the seven digits that a float holds, 1.015f times 100 is exactly 101.5, and not a hair beside it.
double RoundToFraction(float value, double denominator) {
    // For 1.015f and 100 the product is about 101.4999986; seven digits make it 101.5, and
    // nearbyint gives 102, so the result is 1.02. Without the cut it would be 1.01. Halves go to
    // the even neighbour in the default rounding mode: 1.025f gives 102.5, then 102, and so 1.02
    // as well.
    return std::nearbyint(std::stod(fmt::format("{:.7g}", value * denominator))) / denominator;
}

} // namespace

AnalyticParams LevelParams(int attempt, const Level& level, const World& world) {
    return {{Param::Attempt, attempt},
            {Param::Level, level.order},
            {Param::LevelInWorld, level.id},
            {Param::WorldOrder, world.order},
            {Param::WorldId, world.id}};
}

AnalyticParams::value_type CurrencyParam(const std::string& itemId, int amount) {
    return {Param::Currency + itemId, amount};
}

void SetProgressUserProperties(IAnalytics& analytics, const WorldProgression& progression,
                               const WorldCollection& worlds) {
    const int number = progression.levelProgress.level;
    const World* world = worlds.GetItemById(progression.currentWorld);
    // Level ids are text, so level 7 is looked up as "7". Without a world the search is skipped,
    // and both orders go out as -1.
    const Level* level =
        world != nullptr ? FirstOf(world->levelConfigsDto, &Level::id, std::to_string(number)) : nullptr;
    analytics.SetUserProperty(AnalyticUserProperties::Level, number);
    analytics.SetUserProperty(AnalyticUserProperties::LevelOrder, level != nullptr ? level->order : unknownOrder);
    analytics.SetUserProperty(AnalyticUserProperties::WorldOrder, world != nullptr ? world->order : unknownOrder);
    analytics.SetUserProperty(AnalyticUserProperties::WorldId, progression.currentWorld);
}

// Works on its own copy, as it sorts the values to find the minimum, the maximum and the median.
// Without swipes there is no first or last value to read, so the default SwipeTimes comes back.
SwipeTimes CalculateSwipeTimes(std::vector<float> swipeTimes) {
    if (swipeTimes.empty()) {
        return {};
    }
    std::ranges::sort(swipeTimes);
    const std::size_t count = swipeTimes.size();
    // The 0.0 makes the sum a double; a plain 0 would make it an int and drop the fraction at each
    // step.
    const double sum = std::accumulate(swipeTimes.begin(), swipeTimes.end(), 0.0);
    // The median is the mean of the two middle values: four swipes use the indexes 1 and 2, while
    // five use index 2 twice, which gives that value itself.
    return {.min = RoundTo000(swipeTimes.front()),
            .max = RoundTo000(swipeTimes.back()),
            .average = RoundTo000(static_cast<float>(sum / static_cast<double>(count))),
            .median = RoundTo000(std::midpoint(swipeTimes[(count - 1) / 2], swipeTimes[count / 2]))};
}

double RoundTo00(float value) {
    return RoundToFraction(value, 100);
}

double RoundTo000(float value) {
    return RoundToFraction(value, 1000);
}

void SendLevelStartedAnalyticsEvent(IAnalytics& analytics, int attempt, const Level& level, const World& world,
                                    const std::vector<std::string>& selectedBoosters) {
    const auto isSelected = [&](const char* booster) { return std::ranges::count(selectedBoosters, booster) > 0; };
    // Asks only whether the limit exists, as LimitAmount would give 0 both for a missing limit and
    // for one with the amount 0.
    const bool isPerfect = FirstOf(level.limits, &LevelLimit::limitType, LimitType::NoFailedChoosesLimit) != nullptr;
    const AnalyticParams conditions = {
        {Param::IsBoosterX2, isSelected(KnownItems::BoosterX2Coins)},
        {Param::IsBoosterShield, isSelected(KnownItems::BoosterFailShield)},
        {Param::IsAntiblockerCards, isSelected(KnownItems::BoosterAntiGameCard)},
        {Param::IsAntiblockerDishes, isSelected(KnownItems::BoosterAntiRecipes)},
        {Param::IsAntiblockerBombs, isSelected(KnownItems::BoosterAntiLevel)},
        {Param::GoalLoyaltyCount, GoalAmount(level, GoalType::CollectHearts)},
        {Param::GoalDishesCount, GoalAmount(level, GoalType::CollectRecipes)},
        {Param::LimitTime, LimitAmount(level, LimitType::TimeSecondsLimit)},
        {Param::IsLimitPerfectDishes, isPerfect},
        {Param::LimitDishesCount, LimitAmount(level, LimitType::RecipesLimit)},
        {Param::LimitErrorsCount, LimitAmount(level, LimitType::FailsLimit)},
    };
    analytics.SendEvent(Name::LevelStarted, Joined(LevelParams(attempt, level, world), conditions));
}

void SendBoosterBuyAnalyticsEvent(IAnalytics& analytics, int attempt, const Level& level, const World& world,
                                  const std::string& boosterId, int price) {
    // The price must come in positive: 50 coins go out as -50, beside the booster with 1. A caller
    // that negates it first would report a gain.
    const AnalyticParams exchange = {CurrencyParam(boosterId, 1), CurrencyParam(KnownItems::Coin, -price)};
    analytics.SendEvent(Name::LevelBoosterPurchased, Joined(LevelParams(attempt, level, world), exchange));
}

void SendClientCompletedAnalyticsEvent(IAnalytics& analytics, const MissionProgressInfo& mission) {
    analytics.SendEvent(Name::ClientCompleted, {{Param::MissionType, static_cast<int>(mission.missionType)},
                                                CurrencyParam(mission.reward.itemId, mission.reward.amount)});
}

void SendMissionGeneratedAnalyticsEvent(IAnalytics& analytics, const MissionProgressInfo& mission) {
    // Joins the name by hand, as CurrencyParam would put the Currency prefix before the item id,
    // as for a completed client.
    analytics.SendEvent(Name::ClientSpecialGenerated, {{Param::MissionType, static_cast<int>(mission.missionType)},
                                                       {Param::Reward + mission.reward.itemId, mission.reward.amount}});
}

void SendNoMoreWorldsAnalyticsEvent(IAnalytics& analytics) {
    analytics.SendEvent(Name::NoMoreWorlds);
}

void SendLivesRefilledAnalyticsEvent(IAnalytics& analytics, int livesCount, int coinsCount) {
    analytics.SendEvent(Name::LivesRefilled,
                        {CurrencyParam(KnownItems::Life, livesCount), CurrencyParam(KnownItems::Coin, -coinsCount)});
}

void SendWidowChangedAnalyticsEvent(IAnalytics& analytics, std::string_view currentWindow,
                                    std::string_view previousWindow, bool isOpen) {
    analytics.SendEvent(Name::WindowChanged, {{Param::CurrentWindow, std::string(currentWindow)},
                                              {Param::PreviousWindow, std::string(previousWindow)},
                                              {Param::IsOpen, isOpen}});
}

void SendItemUpgradedAnalyticsEvent(IAnalytics& analytics, const ItemUpgradeAnalyticsEventObject& upgrade) {
    analytics.SendEvent(Name::Upgrade, {CurrencyParam(KnownItems::Hammer, -upgrade.hammersSpent),
                                        {Param::WorldOrder, upgrade.worldOrder},
                                        {Param::WorldId, upgrade.worldId},
                                        {Param::ItemId, ShortItemId(upgrade.worldId, upgrade.itemId)},
                                        {Param::NewLevel, upgrade.newLevel},
                                        {Param::IsAutoupgrade, upgrade.isAutoUpgrade}});
}

// Sends one event for each entry, in the order of the list; an empty list sends none. The list is
// not cleared, so a second call with it sends the events again.
void SendCachedItemUpgradedAnalyticsEvents(IAnalytics& analytics,
                                           const std::vector<ItemUpgradeAnalyticsEventObject>& upgrades) {
    for (const ItemUpgradeAnalyticsEventObject& upgrade : upgrades) {
        SendItemUpgradedAnalyticsEvent(analytics, upgrade);
    }
}

void SendPurchaseInitiatedAnalyticsEvent(IAnalytics& analytics, const ProductInfo& product, float realMoneyPrice,
                                         const std::string& storeType, const std::string& previousWindow) {
    // The window goes before the store type, the reverse of this function's own parameters. Both
    // are strings, so a swap compiles and puts each under the other's name.
    analytics.SendEvent(Name::PurchaseInitiated, PurchaseParams(product, realMoneyPrice, previousWindow, storeType));
}

void SendPurchaseFailedAnalyticsEvent(IAnalytics& analytics, const ProductInfo& product,
                                      const std::string& failureReason, float realMoneyPrice,
                                      const std::string& storeType, const std::string& previousWindow) {
    const AnalyticParams purchase = PurchaseParams(product, realMoneyPrice, previousWindow, storeType);
    analytics.SendEvent(Name::PurchaseFailed, Joined({{Param::Reason, failureReason}}, purchase));
}

void SendPurchaseSuccessAnalyticsEvent(IAnalytics& analytics, const ProductInfo& product, float realMoneyPrice,
                                       const std::string& previousWindow, const std::string& itemClass,
                                       const std::vector<SeveralItem>& items, const std::string& receipt,
                                       const std::string& receiptSignature) {
    AnalyticParams data = LocalPriceParams(product, previousWindow, itemClass);
    for (const SeveralItem& item : items) {
        data.push_back(CurrencyParam(item.itemId, item.amount));
    }
    // The rounded price is for the single unit in quantity, while data holds the local price and
    // the items. data is moved from here and must not be read afterwards.
    analytics.LogRevenue({.productId = product.id,
                          .quantity = 1,
                          .price = RoundTo00(realMoneyPrice),
                          .receipt = receipt,
                          .receiptSignature = receiptSignature,
                          .revenueType = "purchase",
                          .data = std::move(data)});
}

} // namespace dishwave::player::AnalyticsSender
