/*
 * Presents a lost level together with the continue that was quoted when the presenter was built.
 * GetViewEntity gathers the goals' progress, the failed limits and the extras for the view, and
 * AfterSpawn wires the view's events to paying or giving up. The stored prolongation is what is
 * shown, charged, reported and applied, so the player gets what the price was quoted for.
 */
#include "gameplay/flow/lose/LevelLosePopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "navigation/interfaces/NoCoins.h"

namespace dishwave::gameplay {

using namespace catalogue;
using namespace navigation;

namespace {

// A goal the level does not have holds null and counts as 0.
int ProgressOf(const GoalsAndLimitsModel::GoalProperty& goal) {
    return goal.Value() ? goal.Value()->currentAmount : 0;
}

} // namespace

std::string LevelLosePopupPresenter::PopupViewPrefabKey() const {
    return levelConfig.IsHard() ? "Popups/LosePopups/LosePopup-Hard-Continue"
                                : "Popups/LosePopups/LosePopup-Normal-Continue";
}

// All three goal types are listed, even those the level lacks, because the view looks up the
// progress of its conditions with at().
LevelLoseViewEntity LevelLosePopupPresenter::GetViewEntity() {
    return {
        .level = &levelConfig.GetLevel(),
        .goalProgress = {{GoalType::CollectMoney, ProgressOf(goalsAndLimits.goalCollectMoney)},
                         {GoalType::CollectHearts, ProgressOf(goalsAndLimits.goalCollectHearts)},
                         {GoalType::CollectRecipes, ProgressOf(goalsAndLimits.goalCollectRecipes)}},
        .isOutOfTime = HasFailed(goalsAndLimits.limitTime.Value()),
        .isOutOfMistakes = HasFailed(goalsAndLimits.limitFailScale.Value()),
        .extras = GetExtras(),
        .prolongCost = prolongation.cost,
        .collectedRewards = ToShown(gameState.collectedRewards, items),
    };
}

ContinueExtras LevelLosePopupPresenter::GetExtras() const {
    // An empty item id means that the offer brings no wild cards; the view then gets no value
    // instead of an amount of 0.
    const SeveralItem& wildCards = prolongation.offer->additionalItem;
    return {
        .wildCards = wildCards.itemId.empty() ? std::nullopt : std::optional(wildCards.amount),
        .seconds = ExtensionOf(goalsAndLimits.limitTime.Value().get(), LimitType::TimeSecondsLimit),
        .recipes = ExtensionOf(goalsAndLimits.limitRecipes.Value().get(), LimitType::RecipesLimit),
        .isUndo = HasFailed(goalsAndLimits.limitFailScale.Value()) || HasFailed(goalsAndLimits.limitNoFail.Value()),
    };
}

// Of two limits that fail together, only the first gets the full repair.
std::optional<int> LevelLosePopupPresenter::ExtensionOf(const LimitDataEntityBase* limit, LimitType type) const {
    // Limits are compared by identity, not by type. The null test matters: should failedLimit be
    // null too, a level without this limit would otherwise pass as repaired.
    const bool isRepaired = limit != nullptr && limit == prolongation.failedLimit.get();
    const auto* entry = FindEntry(isRepaired ? prolongation.offer->limitsInfo : prolongation.additionalToBuy, type);
    if (entry == nullptr) {
        return std::nullopt;
    }
    // If the entries for time hold 30 on fail and 10 otherwise, a time limit that is the failed
    // one yields 30 seconds, and one that is not yields 10.
    return isRepaired ? entry->amountOnFail : entry->amountOnKapa;
}

void LevelLosePopupPresenter::AfterSpawn() {
    // Covers later changes, such as coins bought in the store; the call further down fills in the
    // first count.
    Listen(inventory.InventoryUpdated, [this] { TaskHelpers::Run(ShowCoins(WhileOpen())); });
    Listen(popupView->OnProlongRequest, [this] { TaskHelpers::Run(RequestProlong()); });
    Listen(popupView->OnConfirmationOpened, [this] {
        // Stays set for the life of the popup, so a continue bought after the warning is reported
        // as such.
        confirmationAsked = true;
        audioManager->PlaySound(audio::AudioNames::GeneralPopupOpen);
    });
    Listen(popupView->OnClose, [this] { ConfirmLoseLevel(); });
    TaskHelpers::Run(ShowCoins(WhileOpen()));
    reports.SendLevelFailed();
}

Task<> LevelLosePopupPresenter::ShowCoins(EndsWith /*whileOpen*/) {
    const int coins = co_await inventory.GetCount(KnownItems::Coin);
    popupView->SetCoinsCount(coins);
}

Task<> LevelLosePopupPresenter::RequestProlong() {
    // The second of two quick presses finds the flag already set and leaves, so the continue is
    // charged once.
    if (IsClosing() || std::exchange(isPaying, true)) {
        co_return;
    }
    // The cost is sent as a negative change: a price of 900 becomes -900. The level goes on only
    // when this yields true; otherwise the popup stays and the store is offered.
    if (co_await inventory.MakeInventoryTransaction(KnownItems::Coin, -prolongation.cost)) {
        reports.SendLevelContinued(prolongation, confirmationAsked);
        Close();
        gameplayManager.ContinueLevel(prolongation);
    } else {
        co_await OfferStoreForCoins(*analytics, *navigation, CurrentWindowName());
    }
    isPaying = false;
}

void LevelLosePopupPresenter::ConfirmLoseLevel() {
    if (!isPaying) {
        Close();
        TaskHelpers::Run(navigation->Navigate(NavigationRoutes::LevelStartPopup,
                                              {.parameters = {{NavigationParams::IsRestarting, true}}}));
    }
}

} // namespace dishwave::gameplay
