#include "driver/Templates.h"

#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace dishwave {
namespace {

TEST(Templates, EachIsMadeDrawnAndDestroyedWithoutComplaint) {
    const test::LogWatch log;
    driver::Driver game({.startsGame = false});
    for (const std::string& path : driver::TemplatePaths()) {
        EXPECT_NO_THROW({
            const Transform object = driver::ShowTemplate(game, path);
            game.Host().Draw();
            object.Destroy();
            game.Step();
        }) << path;
    }
}

} // namespace
} // namespace dishwave
