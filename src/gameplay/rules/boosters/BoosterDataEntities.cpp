/*
 * Builds the booster entries of a player from the catalogue, and looks them up by id. What is
 * unlocked or free follows from comparing the level about to be played, one past those completed,
 * with the booster's unlock level.
 */
#include "gameplay/rules/boosters/BoosterDataEntities.h"

namespace dishwave::gameplay {
namespace {

using namespace catalogue;

// With an unlock level of 5, this holds only at 4 levels completed, whereas IsUnlocked holds from
// 4 onwards.
bool IsTaughtNext(const Booster& booster, int userLevel) {
    return userLevel + 1 == booster.unlockLevel;
}

} // namespace

bool IsUnlocked(const Booster& booster, int userLevel) {
    return userLevel + 1 >= booster.unlockLevel;
}

PreLevelBoosterPtr
PreLevelBoosterConfigDataEntity::CreateFrom(const Booster& booster, int count, std::optional<UtcTime> expiration,
                                            UtcTime currentTime, int userLevel,
                                            const std::vector<std::string>& recommendedBoostersList) {
    // The entry points at the catalogue's booster, which must outlive it. An expiration that has
    // passed is kept in destroyTime but no longer selects the booster.
    return std::make_shared<PreLevelBoosterConfigDataEntity>(PreLevelBoosterConfigDataEntity{
        .booster = &booster,
        .isSelected = IsTaughtNext(booster, userLevel) || IsUnlimitedBoosterAvailable(expiration, currentTime),
        .isRecommended = std::ranges::count(recommendedBoostersList, booster.id) > 0,
        .count = count,
        .destroyTime = expiration,
        .isUnlocked = IsUnlocked(booster, userLevel),
        .isTutorialUnlimited = IsTaughtNext(booster, userLevel),
    });
}

InLevelBoosterPtr InLevelBoosterConfigDataEntity::CreateFrom(const Booster& booster, int userLevel) {
    // The first price is read below, and an empty list has none.
    if (booster.prices.empty()) {
        throw ContentError("The booster \"" + booster.id + "\" has no prices.");
    }
    // Count and timer stay at their defaults until BoosterManager::Refresh fills them in.
    return std::make_shared<InLevelBoosterConfigDataEntity>(InLevelBoosterConfigDataEntity{
        .booster = &booster,
        .currentPrice = booster.prices.front().price,
        .isUnlocked = IsUnlocked(booster, userLevel),
        .isTutorialUnlimited = IsTaughtNext(booster, userLevel),
    });
}

bool HasBooster(const PreLevelBoosters& boosters, std::string_view boosterId) {
    return std::ranges::any_of(boosters, [&](const auto& entry) { return entry->booster->id == boosterId; });
}

// The result is the list's own entry, so a change made through it shows in the list.
InLevelBoosterPtr FindBooster(const InLevelBoosters& boosters, std::string_view boosterId) {
    const auto found =
        std::ranges::find_if(boosters, [&](const auto& entry) { return entry->booster->id == boosterId; });
    return found != boosters.end() ? *found : nullptr;
}

} // namespace dishwave::gameplay
