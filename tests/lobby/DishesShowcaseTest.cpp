/*
 * Arranges a made-up world of eight levels and checks the dishes listed, the scroll, the bar and
 * what counts as unseen. A showcase returns its memory, and passing that to the next call plays a
 * second visit.
 */
#include "lobby/showcase/DishesShowcase.h"

#include <gmock/gmock.h>

namespace dishwave::lobby {
namespace {

using namespace testing;

// Levels 11 to 18, which bring in dishes at 11, 13 and 17.
DishesShowcase Arrange(int levelOrder, ShowcaseMemory memory = {}, bool isAllLevelsCompleted = false) {
    catalogue::World world;
    for (const char* recipeId : {"soup", "soup", "pie", "soup", "unknown", "pie", "cake", "pie"}) {
        // The size is read before the push, so the first level gets 11 and the eighth 18.
        const int order = 11 + static_cast<int>(world.levelConfigsDto.size());
        world.levelConfigsDto.push_back({.order = order, .recipes = {{recipeId}}});
    }
    const catalogue::RecipesCollection recipes({{.id = "cake"}, {.id = "pie"}, {.id = "soup"}});
    return ArrangeShowcase(world, recipes, levelOrder, isAllLevelsCompleted, memory);
}

TEST(DishesShowcase, ListsEachKnownDishOnceAtItsFirstLevel) {
    // The recipe at level 15 is not in the collection and is left out.
    EXPECT_THAT(Arrange(13).dishes,
                ElementsAre(FieldsAre("soup", _, 11, DishState::Opened), FieldsAre("pie", _, 13, DishState::New),
                            FieldsAre("cake", _, 17, DishState::Locked)));
}

TEST(DishesShowcase, TravelsToANewDishOnlyOnceAndNeverFromBeforeTheFirst) {
    const DishesShowcase first = Arrange(13);
    EXPECT_TRUE(first.isRevealUnseen);
    EXPECT_EQ(first.scrollFrom, 0);
    EXPECT_EQ(first.scrollTo, 1);

    const DishesShowcase again = Arrange(13, first.memory);
    EXPECT_FALSE(again.isRevealUnseen);
    EXPECT_EQ(again.scrollFrom, 1);

    EXPECT_EQ(Arrange(11).scrollFrom, 0);
}

TEST(DishesShowcase, TheBarFollowsTheLevelsAndIsFullOnlyWhenAllAreCompleted) {
    // Between dishes the bar moves evenly: level 14 is a quarter of the way from 13 to 17, hence
    // 1.25 steps. Level 18 lies halfway from two steps to 1, which is step + 0.5.
    constexpr float step = 1.0F / 3 - 0.0035F;
    for (const auto& [levelOrder, value] :
         {std::pair{11, 0.0F}, {12, step / 2}, {13, step}, {14, step * 1.25F}, {17, 2 * step}, {18, step + 0.5F}}) {
        EXPECT_NEAR(Arrange(levelOrder).barTo, value, 1e-5) << "at level " << levelOrder;
    }
    EXPECT_FLOAT_EQ(Arrange(18, {}, true).barTo, 1);

    EXPECT_TRUE(Arrange(15, Arrange(14).memory).isAdvanceUnseen);
    EXPECT_FALSE(Arrange(14, Arrange(14).memory).isAdvanceUnseen);
}

} // namespace
} // namespace dishwave::lobby
