// The offers to go on with a lost level for coins. Each continue takes the next offer by `order`; the last repeats.
#pragma once

#include "catalogue/interfaces/ClientCollection.h"
#include "catalogue/interfaces/Level.h"

namespace dishwave::catalogue {

struct ProlongationLimitDto {
    LimitType limit{};
    // The seconds or recipes given back when this limit lost the level.
    int amountOnFail = 0;
    // When another one did, and at most `kapa` is left of this one, it is topped up for a surcharge.
    int kapa = 0;
    int amountOnKapa = 0;
    int additionalPriceOnKapa = 0;
};

struct LevelProlongation {
    std::string id;
    int order = 0;
    int baseCoinsCost = 0;
    SeveralItem additionalItem;
    std::vector<ProlongationLimitDto> limitsInfo;
};

using LevelProlongationCollection = ClientCollection<LevelProlongation>;

} // namespace dishwave::catalogue
