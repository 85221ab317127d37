/*
 * Works out which boosters suit a level, makes a button for each, and keeps the player's choice up
 * to date until it is collected and paid for. One shared entity per booster ties this together:
 * taps, purchases and the end of free time change it in place, and its button is then redrawn from
 * it. SpawnBoosters makes the offer that GetChosen waits for, and Spend takes the list that
 * GetChosen returned.
 */
#include "gameplay/flow/boosters/PreLevelBoosterChoice.h"

#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/flow/start/LevelStartPopupView.h"
#include "gameplay/rules/boosters/BoosterExpiry.h"

namespace dishwave::gameplay {

using namespace catalogue;

std::vector<const Booster*> BoostersOfferedFor(const Level& level, const BoostersCollection& boosters) {
    const auto& [recipes, cards, bombs] = level.blockerConfig;
    // A blocker counts when it can appear: an empty list or a drop chance of 0 rules out the first
    // two, and bombs need a positive time.
    const std::initializer_list<std::pair<const char*, bool>> antiBlockers{
        {KnownItems::BoosterAntiRecipes, !recipes.recipeBlockers.empty() && recipes.dropChance != 0},
        {KnownItems::BoosterAntiGameCard, !cards.cardBlockers.empty() && cards.dropChance != 0},
        {KnownItems::BoosterAntiLevel, bombs.isActive && bombs.activeTime > 0},
    };

    std::vector<const Booster*> offered;
    for (const auto& [id, isOfUse] : antiBlockers) {
        if (const Booster* booster = boosters.GetItemById(id); booster != nullptr && isOfUse) {
            // Keeps the list in rising priority, with equals in the order above: priorities 3, 1,
            // 3 end up as 1, 3, 3, the earlier 3 first.
            offered.insert(std::ranges::upper_bound(offered, booster->priority, {}, &Booster::priority), booster);
        }
    }
    for (const char* id : {KnownItems::BoosterX2Coins, KnownItems::BoosterFailShield}) {
        if (const Booster* booster = boosters.GetItemById(id)) {
            // Added at the end whatever their priority.
            offered.push_back(booster);
        }
    }
    return offered;
}

void PreLevelBoosterChoice::ReadAheadIcons(const Level& level) {
    const int levelsCompleted = userProfile.GetGenericData().levelsCompleted;
    for (const Booster* booster : BoostersOfferedFor(level, boosters)) {
        loader.ReadAheadPreLevelBoosterIcon(*booster, IsUnlocked(*booster, levelsCompleted));
    }
}

Task<> PreLevelBoosterChoice::SpawnBoosters(const Level* level, ViewRef<LevelStartPopupView> popup) {
    const int levelsCompleted = userProfile.GetGenericData().levelsCompleted;
    for (const Booster* booster : BoostersOfferedFor(*level, boosters)) {
        const int count = co_await inventory.GetCount(booster->id);
        const std::optional<UtcTime> expiry = co_await GetBoosterExpiry(inventory, *booster);
        currentPreLevelBoosters.push_back(PreLevelBoosterConfigDataEntity::CreateFrom(
            *booster, count, expiry, unbiasedTime.Now(), levelsCompleted, level->recommendedPreLevelBoosters));
    }
    // Set once the list is complete but before the buttons are made, so GetChosen does not wait
    // for their icons.
    isOffered = true;

    for (const PreLevelBoosterPtr& entity : currentPreLevelBoosters) {
        if (IsUnlimited(*entity)) {
            TaskHelpers::Run(ChooseWhileUnlimited(entity));
        }
        TaskHelpers::Run(SpawnBoosterButton(entity, popup));
    }
}

// The entity is taken by value, as the coroutine may outlive the caller's loop and needs its own
// share.
Task<> PreLevelBoosterChoice::SpawnBoosterButton(PreLevelBoosterPtr entity, ViewRef<LevelStartPopupView> popup) {
    const Template source = co_await loader.LoadPreLevelBoosterIcon(*entity->booster, entity->isUnlocked, Lifetime());
    const ViewRef<BoosterPreLevelButtonViewBase> button(popup->SpawnBooster(source));
    button.SetName(entity->booster->id);
    button->SetViewEntity(entity);
    Listen(button->OnClicked, [this, entity] { BoosterClicked(entity); });
    spawnedBoosters.push_back(button);
}

void PreLevelBoosterChoice::BoosterClicked(const PreLevelBoosterPtr& entity) {
    // A free booster stays chosen, so a tap must not put it back.
    if (IsFree(*entity)) {
        return;
    }
    if (entity->isSelected || entity->count > 0) {
        entity->isSelected = !entity->isSelected;
    } else {
        TaskHelpers::Run(ShowPreLevelBoosterBuyPopup(entity->booster->id));
    }
    audioManager.PlaySound(audio::AudioNames::GeneralTap);
    TaskHelpers::Run(FindAndUpdateBoosterView(entity));
}

Task<> PreLevelBoosterChoice::ShowPreLevelBoosterBuyPopup(std::string boosterId) {
    co_await navigation.NavigateAndWaitForClose(navigation::NavigationRoutes::PurchaseBoosterPopup,
                                                {.parameters = {{navigation::NavigationParams::ItemId, boosterId}}});
    // The player may have gone on to the store, whose bundles hold all kinds.
    for (const PreLevelBoosterPtr& entity : currentPreLevelBoosters) {
        co_await FindAndUpdateBoosterView(entity);
    }
}

Task<> PreLevelBoosterChoice::FindAndUpdateBoosterView(PreLevelBoosterPtr entity) {
    entity->count = co_await inventory.GetCount(entity->booster->id);
    const std::optional<UtcTime> expiry = co_await GetBoosterExpiry(inventory, *entity->booster);
    // Read before the expiry is replaced: a watcher is started just on the change from limited to
    // unlimited, so repeated updates do not add a second one.
    const bool wasUnlimited = IsUnlimited(*entity);
    entity->destroyTime = expiry;
    if (!wasUnlimited && IsUnlimited(*entity)) {
        TaskHelpers::Run(ChooseWhileUnlimited(entity));
    }

    for (const auto& button : spawnedBoosters) {
        // Compared by pointer, as button and choice share the entity. A button still loading is
        // not in the list yet and takes the entity as it then stands.
        if (button->ViewEntity() == entity) {
            button->SetViewEntity(entity);
        }
    }
}

Task<> PreLevelBoosterChoice::ChooseWhileUnlimited(PreLevelBoosterPtr entity) {
    entity->isSelected = true;
    co_await WaitUntil([&] { return !IsUnlimited(*entity); });
    // Once the free time is over the choice is dropped, so a booster that was chosen for being
    // free is not charged for. The update then redraws the button with the current stock.
    entity->isSelected = false;
    co_await FindAndUpdateBoosterView(entity);
}

Task<PreLevelBoosters> PreLevelBoosterChoice::GetChosen() {
    co_await WaitUntil([this] { return isOffered; });
    // Copies the pointers, so the erasing leaves the offer itself untouched.
    PreLevelBoosters chosen = currentPreLevelBoosters;
    std::erase_if(chosen, [](const PreLevelBoosterPtr& entity) {
        // A tutorial gift goes along even when it is not selected; the rest must be both selected
        // and unlocked.
        return !(entity->isSelected && entity->isUnlocked) && !entity->isTutorialUnlimited;
    });
    co_return chosen;
}

void PreLevelBoosterChoice::Spend(const PreLevelBoosters& chosen) {
    std::vector<SeveralItem> spent;
    for (const PreLevelBoosterPtr& entity : chosen) {
        if (!IsFree(*entity)) {
            spent.push_back({entity->booster->id, -1});
        }
    }
    // With free boosters alone there is nothing to take, and no transaction is made.
    if (!spent.empty()) {
        TaskHelpers::Run(inventory.MakeInventoryTransaction(spent));
    }
}

bool PreLevelBoosterChoice::IsUnlimited(const PreLevelBoosterConfigDataEntity& entity) const {
    return PreLevelBoosterConfigDataEntity::IsUnlimitedBoosterAvailable(entity.destroyTime, unbiasedTime.Now());
}

bool PreLevelBoosterChoice::IsFree(const PreLevelBoosterConfigDataEntity& entity) const {
    return entity.isTutorialUnlimited || IsUnlimited(entity);
}

} // namespace dishwave::gameplay
