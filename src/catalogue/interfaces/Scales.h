// The two scales that pay out during a level: one for playing fast, one for collecting hearts.
#pragma once

#include "catalogue/interfaces/ClientCollection.h"
#include "catalogue/interfaces/SeveralItem.h"

namespace dishwave::catalogue {

struct SpeedScaleConfigStepDto {
    int stepPosition = 0;
    SeveralItem reward;
};

enum class SpeedScaleColors { Default };

struct SpeedScale {
    std::string id;
    float burningPerSecond = 0;
    SpeedScaleColors color{};
    std::vector<SpeedScaleConfigStepDto> steps;
};

struct GiftScaleStep {
    int itemsToCollect = 0;
    SeveralItem reward;
};

struct GiftScale {
    std::string id;
    std::vector<GiftScaleStep> steps;
};

using SpeedScaleCollection = ClientCollection<SpeedScale>;
using GiftScaleCollection = ClientCollection<GiftScale>;

} // namespace dishwave::catalogue
