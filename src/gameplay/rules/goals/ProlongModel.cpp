/*
 * Prices and carries out a continue after a loss. ResetForConfig sorts the offers, Quote matches
 * the current one against the limits, and Apply extends those limits and moves on. Quote changes
 * nothing, so it can be asked again before the player pays.
 */
#include "gameplay/rules/goals/ProlongModel.h"

namespace dishwave::gameplay {

using namespace catalogue;

void ProlongModel::ResetForConfig() {
    dto.Dispose();
    prolongationIterationIndex.Dispose();

    std::vector<const LevelProlongation*> sorted;
    for (const LevelProlongation& offer : offers.AllItems()) {
        sorted.push_back(&offer);
    }
    // Offers of one order stay as the catalogue lists them.
    std::ranges::sort(sorted, {}, [](const LevelProlongation* offer) { return std::pair(offer->order, offer); });
    dto.Set(std::move(sorted));
}

const LevelProlongation& ProlongModel::CurrentOffer() const {
    // at() throws if there are no offers or ResetForConfig has not filled the list.
    return *dto.Value().at(static_cast<std::size_t>(prolongationIterationIndex.Value()));
}

Prolongation ProlongModel::Quote() const {
    Prolongation prolongation{.offer = &CurrentOffer(), .cost = CurrentOffer().baseCoinsCost};
    for (const auto& limit : goalsAndLimits.AllLimits()) {
        // Just the first failed limit is covered by the base price; a second one goes on to the
        // top-ups. A base of 100 and one top-up at 30 cost 130.
        if (!prolongation.failedLimit && limit->WasFailed()) {
            prolongation.failedLimit = limit;
            continue;
        }
        for (const ProlongationLimitDto& entry : prolongation.offer->limitsInfo) {
            if (limit->UnderKapa(entry)) {
                prolongation.additionalToBuy.push_back(entry);
                prolongation.cost += entry.additionalPriceOnKapa;
            }
        }
    }
    return prolongation;
}

void ProlongModel::Apply(const Prolongation& prolongation) {
    const int lastIndex = static_cast<int>(dto.Value().size()) - 1;
    // From here CurrentOffer() may name the next offer, so the repairs below read the one kept in
    // the quote. With three offers the index runs 0, 1, 2, 2.
    prolongationIterationIndex.Set(std::min(prolongationIterationIndex.Value() + 1, lastIndex));

    for (const auto& limit : goalsAndLimits.AllLimits()) {
        if (limit == prolongation.failedLimit) {
            limit->ProlongAsFailed(prolongation.offer->limitsInfo);
        } else {
            limit->ProlongAsAdditional(prolongation.additionalToBuy);
        }
    }
}

} // namespace dishwave::gameplay
