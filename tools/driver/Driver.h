// Runs the real application headless on the virtual clock, and plays it through real pointer events.
// Whatever cannot be done, and any fault or unexpected error that the game logs, is thrown as a DriverError: a button
// whose window was never bound is as dead as one that crashes.
#pragma once

#include "app/Application.h"
#include "driver/ErrorExpectations.h"
#include "driver/TemporaryFolder.h"
#include "platform/host/HeadlessHost.h"
#include "platform/log/Log.h"

#include <set>

namespace dishwave::driver {

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    // A fresh, temporary one when empty.
    std::filesystem::path dataFolder;
    // The shipped ones when empty.
    std::filesystem::path assets;
    std::uint64_t seed = 1;
    WindowSize size;
    Launch launch;
    // Called before each start, when everything is bound: the place to rig the backend or rebind a service.
    std::function<void(Container& root)> prepare;
    // Off to have the services and the stage without the game's start-up.
    bool startsGame = true;
    // The errors that the run will provoke; any other fails it. Shared with a test that watches the log too, and
    // kept from one run to the next.
    std::shared_ptr<ErrorExpectations> expectedErrors = std::make_shared<ErrorExpectations>();
};

// What the game may log when the line to the backend fails at random: cut, busy, or talking nonsense.
extern const std::vector<std::string> badLineErrors;

// Also true of the whole itself.
bool IsWithin(Transform part, const Transform& whole);

class Driver : Listener {
public:
    static constexpr Seconds routePatience = 120s;
    static constexpr Seconds tapPatience = 10s;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Ends the game where it stands, with no chance to tidy up, and starts it again on the same data folder.
    void Restart(Seconds closedFor = 1s);

    void Step();
    void Wait(Seconds duration);
    void WaitFor(const std::function<bool()>& condition, const std::string& what, Seconds patience = routePatience);

    // By a route's path: it has opened, and has not closed since.
    [[nodiscard]] bool IsOpen(std::string_view path) const { return openRoutes.contains(path); }
    void Until(std::string_view path);
    // For messages: " Lobby StorePopup".
    [[nodiscard]] std::string DescribeOpenRoutes() const;

    // Whether a touch at its middle would reach the object, or a part of it.
    bool TakesTouch(const Transform& object);
    // The topmost shown object of that name that a touch would reach; empty when there is none.
    Transform FindTappable(const std::string& name);
    void Tap(const std::string& name);
    void Tap(const Transform& object);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, Seconds duration = 0.1s);
    void Monkey(Seconds duration);

    // Once whatever is being made has appeared.
    void Shot(const std::filesystem::path& file);

    // A service of the root, or of the module's container of that name.
    template <class T>
    T& Get(const std::string& module = {}) {
        return (module.empty() ? Root() : Root().Resolve<Container>(module)).template Resolve<T>();
    }

    // Runs frames until the task is done, and returns its result.
    template <class T>
    T Finish(const Task<T>& task) {
        WaitFor([&] { return task.IsDone(); }, "a task to finish");
        return task.Result();
    }

    [[nodiscard]] Container& Root();
    [[nodiscard]] HeadlessHost& Host();
    [[nodiscard]] Stage& GetStage() { return Host().GetStage(); }
    [[nodiscard]] Clock& GetClock() { return FrameLoop::Current().GetClock(); }
    // The player's own chance, apart from the game's.
    [[nodiscard]] Random& GetRandom() { return random; }
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return options.dataFolder; }

    // From now on, an error that this pattern matches is part of the run, and must come before its end.
    void ExpectError(std::string pattern) { options.expectedErrors->Expect(std::move(pattern)); }
    // Errors that may come or not, for what is provoked at random.
    void TolerateErrors(const std::vector<std::string>& patterns);
    // Throws when an expected error has not come.
    void CheckExpectedErrors() const;

    // Cut, the line is expected to make the game log these errors before it is back; on again, it throws when one of
    // them has not come, and expects them no more.
    void SetNetwork(bool isOn, const std::vector<std::string>& provoked = {});

    // After every frame.
    Event<> Stepped;

private:
    struct Run;

    void Start(UtcTime now);
    void Settle();
    void Hear(Log::Level level, const std::string& line);
    void ThrowOnFailure();

    std::optional<TemporaryFolder> temporaryFolder;
    DriverOptions options;
    Random random;
    std::set<std::string, std::less<>> openRoutes;
    // The faults and unexpected errors that have not been thrown yet.
    std::string failures;
    std::unique_ptr<Run> run;
};

} // namespace dishwave::driver
