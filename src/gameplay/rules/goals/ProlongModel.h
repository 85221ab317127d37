// The offers to play on after a loss. A level begins with the first, each bought continue moves to the next,
// and the last one repeats.
#pragma once

#include "catalogue/interfaces/LevelProlongation.h"
#include "gameplay/rules/goals/GoalsAndLimitsModel.h"

namespace dishwave::gameplay {

// An offer as it applies to one loss: what it repairs, what it tops up, and the price of it all.
struct Prolongation {
    const catalogue::LevelProlongation* offer = nullptr;
    std::shared_ptr<LimitDataEntityBase> failedLimit;
    ProlongationLimits additionalToBuy;
    int cost = 0;
};

class ProlongModel {
public:
    ProlongModel(const catalogue::LevelProlongationCollection& offers, GoalsAndLimitsModel& goalsAndLimits)
        : offers(offers), goalsAndLimits(goalsAndLimits) {}

    void ResetForConfig();

    [[nodiscard]] const catalogue::LevelProlongation& CurrentOffer() const;
    // The offer in force, for the limits as they stand.
    [[nodiscard]] Prolongation Quote() const;
    // Extends the limits and moves to the next offer. IGameplayManager::ContinueLevel does the rest of a continue.
    void Apply(const Prolongation& prolongation);

    ReactiveProperty<std::vector<const catalogue::LevelProlongation*>> dto;
    ReactiveProperty<int> prolongationIterationIndex;

private:
    const catalogue::LevelProlongationCollection& offers;
    GoalsAndLimitsModel& goalsAndLimits;
};

} // namespace dishwave::gameplay
