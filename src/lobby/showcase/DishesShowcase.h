// What the lobby's strip of dishes shows at one visit: every dish of the world in the order in which its levels bring
// them in, where the strip scrolls to, and how far its bar has come. What the player has not seen yet takes its time.
#pragma once

#include "catalogue/interfaces/Recipes.h"
#include "catalogue/interfaces/Worlds.h"

namespace dishwave::lobby {

enum class DishState { Opened, New, Locked };

struct ShowcaseDish {
    std::string recipeId;
    catalogue::ImagePath icon;
    // The order of the first level that serves it.
    int openLevel = 0;
    DishState state = DishState::Locked;

    bool operator==(const ShowcaseDish&) const = default;
};

// What this device has already been shown, as level orders.
struct ShowcaseMemory {
    int newOpenedRecipe = 0;
    int lastOpenedLevel = 0;
};

struct DishesShowcase {
    std::vector<ShowcaseDish> dishes;
    bool isAllLevelsCompleted = false;
    bool isRevealUnseen = false;

    // Indices of dishes.
    std::size_t scrollFrom = 0;
    std::size_t scrollTo = 0;

    float barFrom = 0;
    float barTo = 0;
    bool isAdvanceUnseen = false;

    // To be stored for the next visit.
    ShowcaseMemory memory;
};

// A recipe that the content lacks is left out.
DishesShowcase ArrangeShowcase(const catalogue::World& world, const catalogue::RecipesCollection& recipes,
                               int currentLevelOrder, bool isAllLevelsCompleted, ShowcaseMemory memory);

} // namespace dishwave::lobby
