/*
 * Builds the application around a headless host and runs it frame by frame. Waits and gestures
 * come down to Step, which ticks the host and then throws whatever Hear has gathered from the log.
 * Hear also keeps the set of open routes from the same log, which is what IsOpen and Until go by.
 * A restart replaces the Run, while the options, the expected errors and the player's random
 * numbers live on.
 */
#include "driver/Driver.h"

#include "app/CommandLine.h"
#include "platform/device/Http.h"
#include "platform/device/Network.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace dishwave::driver {

const std::vector<std::string> badLineErrors = {
    "Login error: ",
    "Will retry auth in ",
    "Error while time syncing",
    "Error when trying to get title data",
    "Error while working with user profile: ",
    "Error while working with inventory: ",
    "Error while purchasing items.",
};

namespace {

// `when` brings its own leading blank, as in " while the line was cut", so that an empty one
// leaves no gap before the colon.
std::string ListNeverCome(const std::vector<std::string>& patterns, std::string_view when) {
    std::string list = fmt::format("These expected errors never came{}:", when);
    for (const std::string& pattern : patterns) {
        list += fmt::format("\n  \"{}\"", pattern);
    }
    return list;
}

} // namespace

// Climbs from the part through its parents. An empty part, such as a touch that hits nothing,
// gives false.
bool IsWithin(Transform part, const Transform& whole) {
    while (part && part != whole) {
        part = part.Parent();
    }
    return part.Exists();
}

// The order of the members matters: the host is built on the loop, and the application on both, so
// they are also destroyed in reverse.
struct Driver::Run {
    Run(const app::ApplicationOptions& options, WindowSize size)
        : host(loop, options.folders.assets, size), application(loop, host.GetStage(), host.GetFrameRate(), options) {}

    FrameLoop loop;
    HeadlessHost host;
    app::Application application;
};

// The player's random numbers start from the complement of the seed, which the game itself gets
// unchanged. `options` is here the member, so it must stay declared before `random`.
Driver::Driver(DriverOptions givenOptions) : options(std::move(givenOptions)), random(~options.seed) {
    if (options.dataFolder.empty()) {
        options.dataFolder = temporaryFolder.emplace().Path();
    }
    if (options.launch.version.empty()) {
        options.launch.version = app::Version();
    }
    // Listening begins before the start, so that errors logged while the application is being
    // built count too. They are thrown by the first Step or WaitFor.
    Listen(Log::Written(), [this](Log::Level level, const std::string& line) { Hear(level, line); });
    Start(Clock().UtcNow());
}

Driver::~Driver() = default;

void Driver::Start(UtcTime now) {
    openRoutes.clear();
    const Folders folders{.assets = options.assets.empty() ? ShippedAssets() : options.assets,
                          .data = options.dataFolder};
    // The seed grows with each start: with seed 1 the first run gets 1 and the run after a restart
    // gets 2, so a restart does not replay the same chances.
    run = std::make_unique<Run>(app::ApplicationOptions{folders, options.launch, options.seed++, Host::Headless},
                                options.size);
    GetClock().SetUtcNow(now);
    if (options.prepare) {
        options.prepare(Root());
    }
    if (options.startsGame) {
        run->application.Start();
    }
}

void Driver::Restart(Seconds closedFor) {
    // Read before the reset, because the clock goes away with the old run.
    const UtcTime now = GetClock().UtcNow() + std::chrono::round<UtcTime::duration>(closedFor);
    // Without this the new Run would be built while the old one still stood, since make_unique
    // finishes before the assignment destroys anything.
    run.reset();
    Start(now);
}

// Navigation's log is the one place that tells when an opening has finished.
void Driver::Hear(Log::Level level, const std::string& line) {
    // A fault fails the run even if a pattern would match it, as the expectations are asked about
    // errors alone. Nothing is thrown here, inside the game's own logging; the text waits for
    // ThrowOnFailure.
    if (level == Log::Level::Fault || (level == Log::Level::Error && !options.expectedErrors->Hear(line))) {
        failures += line + '\n';
    } else if (line.starts_with("#Navigation# ")) {
        // The path lies between "] " and the last blank: a line that ends in "] Lobby opened!"
        // gives "Lobby". Another last word than "opened!" takes the path out of the set.
        const std::size_t start = line.find("] ") + 2;
        const std::string path = line.substr(start, line.rfind(' ') - start);
        line.ends_with("opened!") ? void(openRoutes.insert(path)) : void(openRoutes.erase(path));
    }
}

void Driver::TolerateErrors(const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) {
        options.expectedErrors->Tolerate(pattern);
    }
}

void Driver::CheckExpectedErrors() const {
    if (const auto missing = options.expectedErrors->Missing(); !missing.empty()) {
        throw DriverError(ListNeverCome(missing, ""));
    }
}

void Driver::SetNetwork(bool isOn, const std::vector<std::string>& provoked) {
    Get<Network>().isOn = isOn;
    if (!isOn) {
        for (const std::string& pattern : provoked) {
            options.expectedErrors->Expect(pattern, true);
        }
    } else if (const auto missing = options.expectedErrors->EndCut(); !missing.empty()) {
        throw DriverError(ListNeverCome(missing, " while the line was cut"));
    }
}

Container& Driver::Root() {
    return run->application.Root();
}

HeadlessHost& Driver::Host() {
    return run->host;
}

void Driver::ThrowOnFailure() {
    if (!failures.empty()) {
        // The exchange empties the text, so that a caller who catches the error does not get it
        // again at the next frame.
        throw DriverError(std::exchange(failures, {}));
    }
}

void Driver::Step() {
    Get<Http>().KeepPace(Host().GetFrameRate().Interval());
    Host().Tick();
    // Comes before Stepped, so listeners are not told of a frame that failed.
    ThrowOnFailure();
    Stepped();
}

void Driver::Wait(Seconds duration) {
    // Rounds to whole frames: at 1/60 s a frame, 0.1 s is 6 frames, and less than half a frame is
    // none.
    for (long frames = std::lround(duration / Host().GetFrameRate().Interval()); frames > 0; --frames) {
        Step();
    }
}

// The condition is asked before the first frame, so a wait for what already holds takes no time.
// Patience is counted in game time, not in real time.
void Driver::WaitFor(const std::function<bool()>& condition, const std::string& what, Seconds patience) {
    const Seconds due = GetClock().GameTime() + patience;
    while (!condition()) {
        if (GetClock().GameTime() >= due) {
            throw DriverError(
                fmt::format("Waited {} s in vain for {}. Open:{}.", patience.count(), what, DescribeOpenRoutes()));
        }
        Step();
    }
    ThrowOnFailure();
}

std::string Driver::DescribeOpenRoutes() const {
    std::string open;
    for (const std::string& path : openRoutes) {
        open += ' ' + path;
    }
    return open;
}

void Driver::Until(std::string_view path) {
    WaitFor([&] { return IsOpen(path); }, fmt::format("the route {}", path));
}

bool Driver::TakesTouch(const Transform& object) {
    const Vec2 point = object.Position();
    // Both tests are needed: the object must cover its own middle, and nothing else may lie on top
    // of it there.
    return object.Contains(point) && IsWithin(GetStage().TouchTargetAt(point), object);
}

Transform Driver::FindTappable(const std::string& name) {
    const std::vector<Transform> named = GetStage().FindObjects(name);
    const auto found = std::ranges::find_if(named, [this](const Transform& object) { return TakesTouch(object); });
    return found != named.end() ? *found : Transform();
}

void Driver::Tap(const std::string& name) {
    Transform target;
    // The condition leaves the object it found in `target`, which is therefore set once the wait
    // returns.
    WaitFor([&] { return (target = FindTappable(name)).Exists(); }, fmt::format("\"{}\" to take a touch", name),
            tapPatience);
    TapAt(target.Position());
}

void Driver::Tap(const Transform& object) {
    WaitFor([&] { return TakesTouch(object); }, fmt::format("\"{}\" to take a touch", object.Name()), tapPatience);
    TapAt(object.Position());
}

void Driver::Shot(const std::filesystem::path& file) {
    Settle();
    Host().SaveScreenshot(file);
}

// Popups and scenes take a few frames to make. A player who sees one coming looks at it before touching again, and
// a script that checks what a touch opened finds it open.
void Driver::Settle() {
    WaitFor([this] { return !GetStage().IsMaking(); }, "what is being made to appear");
}

// Down and up within one frame, so that a button that is still moving cannot slip from under the finger.
void Driver::TapAt(Vec2 point) {
    Host().Press(point);
    Host().Release(point);
    Step();
    Settle();
}

void Driver::Drag(Vec2 from, Vec2 to, Seconds duration) {
    // At least two moves, however short the drag. At 1/60 s a frame, 0.1 s makes 6 moves, each a
    // sixth of the way, and the last lands exactly on `to` before the release.
    const long frames = std::max(2L, std::lround(duration / Host().GetFrameRate().Interval()));
    Host().Press(from);
    for (long frame = 1; frame <= frames; ++frame) {
        Host().MoveTo(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Host().Release(to);
    Step();
    Settle();
}

} // namespace dishwave::driver
