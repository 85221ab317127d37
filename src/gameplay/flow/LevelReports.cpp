/*
 * Builds the parameter lists for the start, win, loss and continuation of an attempt and sends
 * them to analytics; the start of one early level and each win go to attribution as well. Common
 * groups of parameters come from helpers that read the live game state, so a report has to be sent
 * before that state is cleared for another attempt. The level is looked up from the profile,
 * except on a win, when the caller hands it over.
 */
#include "gameplay/flow/LevelReports.h"

#include "player/interfaces/AnalyticsSender.h"

namespace dishwave::gameplay {

using namespace player;
namespace Names = AnalyticParametersNames;

namespace {

// The first level starts by itself, so this is the first that a player chooses to enter.
constexpr int firstEnteredLevelOrder = 2;

void Append(AnalyticParams& params, const AnalyticParams& more) {
    params.insert(params.end(), more.begin(), more.end());
}

// Swipe times are boiled down to least, greatest, average and median; the counts tell right and
// wrong swipes in each direction.
AnalyticParams SwipeParams(const GameStateModel& state) {
    const AnalyticsSender::SwipeTimes times = AnalyticsSender::CalculateSwipeTimes(state.swipeTime);
    return {
        {Names::ErrorsUpCount, state.errorsUpCount.Value()},
        {Names::ErrorsDownCount, state.errorsDownCount.Value()},
        {Names::CorrectUpCount, state.correctUpCount.Value()},
        {Names::CorrectDownCount, state.correctDownCount.Value()},
        {Names::SwipeTimeMin, times.min},
        {Names::SwipeTimeMax, times.max},
        {Names::SwipeTimeAverage, times.average},
        {Names::SwipeTimeMedian, times.median},
    };
}

AnalyticParams BoardParams(const GameStateModel& state) {
    return {
        {Names::ServedDishesCount, state.servedDishesCount.Value()},
        {Names::NotServedDishesCount, state.notServedDishesCount.Value()},
        // The card that lies on top at the end was never played.
        {Names::NumberOfShownCards, state.numberOfShownCards.Value() - 1},
        {Names::NumberOfJackpotCards, state.numberOfJackpotCards.Value()},
        {Names::NumberOfWildCards, state.numberOfWildCards.Value()},
        {Names::NumberOfWildSkipped, state.numberOfWildSkipped.Value()},
        {Names::NumberOfInstantWilds, state.numberOfInstantWilds.Value()},
        {Names::ShownCardBlockerIceCount, state.shownCardBlockerIceCount.Value()},
        {Names::ShownCardBlockerWaterCount, state.shownCardBlockerWaterCount.Value()},
        {Names::ShownCardBlockerChainCount, state.shownCardBlockerChainCount.Value()},
        {Names::ShownCardBlockerZipCount, state.shownCardBlockerZipCount.Value()},
        {Names::ShownCardBlockerBombsCount, state.shownCardBlockerBombsCount.Value()},
        {Names::ShownDishesBlockerHideCount, state.shownDishesBlockerHideCount.Value()},
        {Names::ShownDishesBlockerCloudCount, state.shownDishesBlockerCloudCount.Value()},
    };
}

// -1 for a goal that the level lacks.
int Shortfall(const std::shared_ptr<LevelGoalDataEntity>& goal) {
    // With 20 required and 14 gathered the result is 6; a goal that was just met gives 0.
    return goal ? goal->requiredAmount - goal->currentAmount : -1;
}

} // namespace

void LevelReports::SendLevelStarted(const PreLevelBoosters& boosters) const {
    std::vector<std::string> boosterIds;
    for (const PreLevelBoosterPtr& chosen : boosters) {
        boosterIds.push_back(chosen->booster->id);
    }
    // The world and the level refer to entries of the catalogue; just the attempt is copied.
    const auto [world, level, attempt] = Current();
    AnalyticsSender::SendLevelStartedAnalyticsEvent(analytics, attempt, level, world, boosterIds);
    if (level.order == firstEnteredLevelOrder) {
        attribution.SendEvent(AFCustomEventNames::FIRST_LEVEL_ENTERED);
    }
}

// The won level comes from the caller, since Current() would by now follow the progression to
// another one.
void LevelReports::SendLevelCompleted(const CurrentLevel& won) const {
    AnalyticParams params = AnalyticsSender::LevelParams(won.attempt, won.level, won.world);
    params.emplace_back(Names::MadeErrorsCount, gameState.errorsCount.Value());
    Append(params, SwipeParams(gameState));
    for (const catalogue::SeveralItem& item : gameState.gameItems) {
        params.push_back(AnalyticsSender::CurrencyParam(item.itemId, item.amount));
    }
    Append(params, BoardParams(gameState));
    params.emplace_back(Names::IsSpeedScaleFilled, gameState.scaleStarAchieved.Value());
    analytics.SendEvent(AnalyticEventNames::LevelCompleted, params);

    attribution.SendEvent(AFInAppEventNames::LEVEL_ACHIEVED, AFInAppEventParameters::LEVEL,
                          std::to_string(won.level.order));
    // Read afresh, so that the properties show the progression after the win.
    AnalyticsSender::SetProgressUserProperties(analytics, userProfile.GetWorldProgression(), worlds);
}

void LevelReports::SendLevelFailed() const {
    // LevelParams() asks the profile which level is current, so this has to run while the
    // progression still stands at the lost level.
    AnalyticParams params = LevelParams();
    // A goal that the level lacks is reported as a delta of -1 and not left out, so these names
    // are present in each report of a loss.
    Append(params, {
                       {Names::IsSpeedScaleFilled, gameState.scaleStarAchieved.Value()},
                       {Names::GoalLoyaltyFailedDelta, Shortfall(goalsAndLimits.goalCollectHearts.Value())},
                       {Names::GoalDishesFailedDelta, Shortfall(goalsAndLimits.goalCollectRecipes.Value())},
                       {Names::IsFailedLimitTime, HasFailed(goalsAndLimits.limitTime.Value())},
                       {Names::MadeErrorsCount, gameState.errorsCount.Value()},
                       {Names::IsFailedByErrors, HasFailed(goalsAndLimits.limitFailScale.Value())},
                   });
    Append(params, SwipeParams(gameState));
    params.emplace_back(Names::IsFailedLimitPerfectDishes, HasFailed(goalsAndLimits.limitNoFail.Value()));
    params.emplace_back(Names::IsFailedLimitDishes, HasFailed(goalsAndLimits.limitRecipes.Value()));
    Append(params, BoardParams(gameState));
    analytics.SendEvent(AnalyticEventNames::LevelFailed, params);
}

void LevelReports::SendLevelContinued(const Prolongation& prolongation, bool wasAskedTwice) const {
    AnalyticParams params = LevelParams();
    params.emplace_back(Names::AskedTimes, wasAskedTwice ? 2 : 1);
    params.emplace_back(Names::AdditionalTime, AdditionalTime(prolongation));
    // The price is sent as a negative amount of coins: a cost of 900 becomes -900.
    params.push_back(AnalyticsSender::CurrencyParam(catalogue::KnownItems::Coin, -prolongation.cost));
    analytics.SendEvent(AnalyticEventNames::LevelContinued, params);
}

AnalyticParams LevelReports::LevelParams() const {
    const auto [world, level, attempt] = Current();
    return AnalyticsSender::LevelParams(attempt, level, world);
}

// The seconds that the continuation adds to the time limit; 0 if the level has no such limit or
// the offer has no entry for it.
int LevelReports::AdditionalTime(const Prolongation& prolongation) const {
    const auto& limitTime = goalsAndLimits.limitTime.Value();
    const auto* entry = FindEntry(prolongation.offer->limitsInfo, catalogue::LimitType::TimeSecondsLimit);
    if (!limitTime || entry == nullptr) {
        return 0;
    }
    // The entry holds two amounts. With 30 on fail and 10 on kapa, running out of time brings 30,
    // and failing by another limit brings 10.
    return limitTime == prolongation.failedLimit ? entry->amountOnFail : entry->amountOnKapa;
}

} // namespace dishwave::gameplay
