// A seed is the whole of a run: whatever the process has played before has no say in what it does.
#include "Endurance.h"

#include <regex>

namespace dishwave::test {
namespace {

class Replay : public Endurance {
protected:
    // What a short bout of monkey did: the game's log, and where every touch met what it touched. The ids that each
    // new device and account draw at random are left out, since no seed decides them.
    std::vector<std::string> Play(std::uint64_t seed) {
        constexpr Seconds bout = 15s;
        static const std::regex ids(R"([0-9A-Fa-f]{16,}|\.\.\.[0-9a-f]{4})");
        std::vector<std::string> trace;
        const Subscription logging = Log::Written().Subscribe(
            [&](Log::Level, const std::string& line) { trace.push_back(std::regex_replace(line, ids, "ID")); });
        options.seed = seed;
        StartAs({.levelOrder = 12, .items = {{catalogue::KnownItems::Coin, 5000}}});
        const Subscription touching = game->GetStage().PointerPressed.Subscribe([&](Vec2 point) {
            const Transform touched = game->GetStage().TouchTargetAt(point);
            const Vec2 place = touched ? touched.Position() : Vec2();
            trace.push_back(fmt::format("touch at ({}, {}) met \"{}\" at ({}, {})", point.x, point.y,
                                        touched ? touched.Name() : "", place.x, place.y));
        });
        game->Monkey(bout);
        game.reset();
        return trace;
    }
};

TEST_F(Replay, ASeedPlaysTheSameAfterAnother) {
    constexpr std::uint64_t seed = 4;
    constexpr std::uint64_t another = 8;
    const std::vector<std::string> first = Play(seed);
    Play(another);
    const std::vector<std::string> again = Play(seed);

    const auto [firstTime, secondTime] = std::ranges::mismatch(first, again);
    const auto describe = [](auto entry, const auto& trace) { return entry == trace.end() ? "(the end)" : *entry; };
    EXPECT_TRUE(firstTime == first.end() && secondTime == again.end())
        << "After " << firstTime - first.begin() << " entries alike, the first run had " << describe(firstTime, first)
        << "\nand the second " << describe(secondTime, again);
}

} // namespace
} // namespace dishwave::test
