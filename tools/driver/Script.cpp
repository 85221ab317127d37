/*
 * Runs a text script against the driver, one command a line. RunLine splits a line into a name and
 * arguments, finds the name in the `commands` table and calls its function with a Call, whose
 * readers check the arguments as they are asked for. RunScript adds the line's number and text to
 * whatever goes wrong. The same table gives DescribeCommands its help.
 */
#include "driver/Script.h"

#include "driver/Campaign.h"
#include "driver/Play.h"
#include "platform/options/OptionsPanel.h"
#include "player/interfaces/IInventory.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace dishwave::driver {
namespace {

// One line's arguments and what they act on. The readers throw a DriverError for a missing or
// malformed argument, so the commands need no checks of their own.
struct Call {
    [[nodiscard]] const std::string& Text(std::size_t index) const {
        if (index >= arguments.size()) {
            throw DriverError("An argument is missing.");
        }
        return arguments[index];
    }

    // An argument left out and one given as "" come out the same.
    [[nodiscard]] std::string TextOrNone(std::size_t index) const {
        return index < arguments.size() ? Text(index) : "";
    }

    [[nodiscard]] double Number(std::size_t index) const {
        const std::string& text = Text(index);
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be the number, so "5s" is refused. `!(number >= 0)` also catches
        // "nan", which from_chars accepts and which `number < 0` would let through.
        if (error != std::errc() || end != text.data() + text.size() || !(number >= 0) || std::isinf(number)) {
            throw DriverError(fmt::format("\"{}\" is not a number from 0 up.", text));
        }
        return number;
    }

    [[nodiscard]] int Count(std::size_t index) const {
        // Capped before the cast, since turning a double beyond int's range into an int is
        // undefined. Fractions are cut off: 2.9 gives 2.
        return static_cast<int>(std::min<double>(Number(index), std::numeric_limits<int>::max()));
    }

    // The fallback is for an argument left out; one that is there but is no number still throws.
    [[nodiscard]] double NumberOr(std::size_t index, double otherwise) const {
        return index < arguments.size() ? Number(index) : otherwise;
    }

    // True for the first word, false for the second.
    [[nodiscard]] bool Choice(std::string_view first, std::string_view second) const {
        if (Text(0) != first && Text(0) != second) {
            throw DriverError(fmt::format("Say {} or {}.", first, second));
        }
        return Text(0) == first;
    }

    Driver& driver;
    const std::filesystem::path& shotFolder;
    std::vector<std::string> arguments;
};

// A row of the table. `run` is a plain function pointer, which is why the lambdas below capture
// nothing.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view effect;
    void (*run)(const Call& call);
};

void Count(const Call& call) {
    // The count comes as a task, so frames go by until it is ready.
    const int count = call.driver.Finish(call.driver.Get<player::IInventory>().GetCount(call.Text(0)));
    fmt::print("{} = {}\n", call.Text(0), count);
}

void UseOption(const Call& call) {
    call.driver.Get<OptionsPanel>().Use(call.Text(0), call.TextOrNone(1));
    // One frame at once, so that an error the option logs is thrown on this line of the script and
    // not on the next.
    call.driver.Step();
}

void SetNetwork(const Call& call) {
    const bool isOn = call.Choice("on", "off");
    if (isOn && call.arguments.size() > 1) {
        throw DriverError("The line expects errors only when it is cut.");
    }
    // Skipping the first argument is valid because Choice has already thrown if there was none.
    call.driver.SetNetwork(isOn, {call.arguments.begin() + 1, call.arguments.end()});
}

void SwipeCard(const Call& call) {
    Swipe(call.driver, call.Choice("up", "down") ? SwipeDirection::Up : SwipeDirection::Down);
}

void Play(const Call& call) {
    const simulation::Skill usual;
    // Either number may be left out from the end: "play 2" takes 2 s a card with the usual rate of
    // mistakes. A loss is no error here.
    PlayLevel(call.driver, {Seconds(call.NumberOr(0, usual.secondsPerCard.count())),
                            static_cast<float>(call.NumberOr(1, usual.mistakeRate))});
}

void PlayFor(const Call& call) {
    const Clock& clock = call.driver.GetClock();
    const Seconds end = clock.GameTime() + Seconds(call.Number(0));
    // The time is checked between gestures, so the last one may run a little over. A level decided
    // earlier does not end it; frames pass until the time is up. PlayUntil's own limit holds here
    // too, so more than 30 min can end in its error.
    PlayUntil(call.driver, [&] { return clock.GameTime() >= end; });
}

constexpr Command commands[] = {
    {"wait", "SECONDS", "let game time pass", [](const Call& call) { call.driver.Wait(Seconds(call.Number(0))); }},
    {"until", "PATH", "run until that route is open", [](const Call& call) { call.driver.Until(call.Text(0)); }},
    {"tap", "NAME", "touch the topmost object of that name", [](const Call& call) { call.driver.Tap(call.Text(0)); }},
    {"swipe", "up|down", "drag the top card", SwipeCard},
    {"play", "[SECONDS_PER_CARD [MISTAKE_RATE]]", "play the level at hand to its win or loss", Play},
    {"play-for", "SECONDS", "play the level at hand for so long", PlayFor},
    {"campaign", "LEVELS [PATH|NAME]",
     "play on from anywhere until that many levels are completed, or that is on the screen",
     [](const Call& call) { PlayCampaign(call.driver, call.Count(0), call.TextOrNone(1)); }},
    {"monkey", "SECONDS", "tap and drag at random",
     [](const Call& call) { call.driver.Monkey(Seconds(call.Number(0))); }},
    {"network", "on|off [ERROR...]",
     "connect or cut the backend; cut, the game must log these errors before it is on again", SetNetwork},
    {"expect", "ERROR",
     "the game must log an error that begins so by the script's end; * is any text, quote one with blanks",
     [](const Call& call) { call.driver.ExpectError(call.Text(0)); }},
    {"option", "NAME [VALUE]", "use an option of the developer panel; quote a name with blanks", UseOption},
    {"count", "ITEM", "print how many the player owns", Count},
    {"shot", "FILE", "save the screen as a PNG",
     [](const Call& call) { call.driver.Shot(call.shotFolder / call.Text(0)); }},
};

void RunLine(Driver& driver, const std::string& line, const std::filesystem::path& shotFolder) {
    // Cuts the comment off first, so a # ends the line even inside quotes. Without one, find gives
    // npos and substr keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name;
    // A blank line, or one that is all comment, does nothing.
    if (!(words >> name)) {
        return;
    }
    Call call{driver, shotFolder};
    // Quotes keep blanks together: option "Add coins" 5 has two arguments, the first being Add
    // coins.
    for (std::string word; words >> std::quoted(word);) {
        call.arguments.push_back(word);
    }
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) {
        throw DriverError("There is no such command.");
    }
    command->run(call);
}

} // namespace

void RunScript(Driver& driver, std::string_view script, const std::filesystem::path& shotFolder) {
    std::istringstream lines{std::string(script)};
    int number = 1;
    // Blank and comment lines are counted too, so the number agrees with an editor's.
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            RunLine(driver, line, shotFolder);
        } catch (const std::exception& error) {
            // Catches every standard exception, not just the driver's, and ends the script at the
            // first line that fails.
            throw DriverError(fmt::format("Line {} ({}): {}", number, line, error.what()));
        }
    }
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : commands) {
        // Name and arguments are padded to 40 characters to line up the effects; a longer usage
        // would push its effect to the right.
        text += fmt::format("  {:<40}{}\n", fmt::format("{} {}", command.name, command.arguments), command.effect);
    }
    return text;
}

} // namespace dishwave::driver
