// The gift chest fills with the hearts that visitors still had when they were served. It starts with its second
// step, and its last step repeats.
#pragma once

#include "catalogue/interfaces/Scales.h"
#include "framework/interfaces/ReactiveProperty.h"

#include <optional>

namespace dishwave::gameplay {

class GiftScaleModel {
public:
    struct GiftStep {
        const catalogue::GiftScaleStep* dto = nullptr;
        bool wasCollected = false;

        bool operator==(const GiftStep&) const = default;
    };

    // Null for a level without a gift scale.
    void ResetAndFillFrom(const catalogue::GiftScale* dto);
    void CollectHearts(int heartsCount) { totalCollectedHearts.Set(totalCollectedHearts.Value() + heartsCount); }

    [[nodiscard]] bool HasScale() const { return !steps.Value().empty(); }
    // 1 or more when the chest is full; 0 without a scale.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] bool IsFull() const { return Progress() >= 1; }
    // What the chest holds. Only for a level with a gift scale.
    [[nodiscard]] const catalogue::SeveralItem& Reward() const {
        return steps.Value().at(static_cast<std::size_t>(stepIndex.Value())).dto->reward;
    }

    // Empties the chest for the next step and returns its reward. Hearts above the target are lost.
    // Nothing, when the chest is not full.
    std::optional<catalogue::SeveralItem> Open();

    ReactiveProperty<bool> isLoopedSteps{true};
    ReactiveProperty<int> stepIndex{1};
    ReactiveProperty<int> totalCollectedHearts;
    ReactiveProperty<std::vector<GiftStep>> steps;
};

} // namespace dishwave::gameplay
