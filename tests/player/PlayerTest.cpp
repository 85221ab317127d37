/*
 * Runs the real player services without a display, over frames that the test ticks by hand. A
 * launch builds a frame loop and a container on the fixture's folder, a load brings up the profile
 * and then the inventory, and a kill drops both objects but leaves the files and the time for the
 * next launch. Finish and Await tick frames until a task or condition is met, so game code
 * advances only while a test drives it. Popups and spinners land in a Screen that outlives the
 * launches, whereas recorded requests start afresh with each one.
 */
#include "player/PlayerTest.h"

#include "catalogue/interfaces/Worlds.h"
#include "navigation/interfaces/INavigation.h"
#include "platform/InstallServices.h"
#include "platform/backend/BackendClient.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/Http.h"
#include "platform/device/Launch.h"
#include "platform/host/HeadlessHost.h"
#include "platform/tasks/Waits.h"
#include "player/UserProfileGlobalInstaller.h"
#include "player/interfaces/IGDPRProvider.h"
#include "services/interfaces/IInternetConnectionChecker.h"
#include "services/interfaces/INetworkLoadingIndicator.h"

namespace dishwave::test {

using namespace catalogue;
using namespace navigation;

namespace {

// Stands in for everything that needs a window. A popup is answered after a second.
class Windows final : public INavigation,
                      public player::IGDPRProvider,
                      public services::INetworkLoadingIndicator,
                      public services::IInternetConnectionChecker {
public:
    Windows(Screen& screen, const Network& network) : screen(screen), network(network) {}

    Task<> Navigate(Route, NavigateRequest) override { co_return; }
    [[nodiscard]] Route GetCurrentWindow() const override { return {}; }
    [[nodiscard]] std::string GetPreviousWindow() const override { return {}; }
    void Closed(const INavigationRoutePresenter&, std::any) override {}

    [[nodiscard]] bool IsPolicyAcceptedAndVersionValid() const override { return screen.hasConsented; }
    // Reads the switch at the time of the call, so a test can turn the network on or off between
    // two tries.
    Task<bool> CheckInternetConnection() override { co_return network.isOn; }

    CompletionSource<> RequestLoadingShowing(std::string_view, PopupLayer) override {
        CompletionSource<> source;
        // Keeps the task of each spinner, so that a test can tell whether the caller ever
        // completed it.
        screen.spinners.push_back(source.GetTask());
        return source;
    }

private:
    Task<std::any> NavigateForResponse(Route route, NavigateRequest) override {
        // Recorded before the delay, so that a test can see the popup and still change the answer
        // or the network. The answer is read only when the second is over.
        screen.popups.emplace_back(route.path);
        co_await Delay(1s);
        co_return screen.popupAnswer;
    }

    Screen& screen;
    const Network& network;
};

void BindWorlds(Container& root) {
    // The order a, b, c matters, since the tests of world selection rely on it.
    root.BindFactory<WorldCollection>([] {
        return std::make_shared<WorldCollection>(
            std::vector<World>{{.id = "world/a"}, {.id = "world/b"}, {.id = "world/c"}});
    });
    root.BindFactory<WorldsSequenceCollection>([] {
        return std::make_shared<WorldsSequenceCollection>(
            std::vector<WorldsSequence>{{DefaultWorldsSequenceId, {"world/a", "world/b", "world/c"}}});
    });
}

} // namespace

// Launches without loading, so that a test can inject faults or ask for data before the first
// load.
PlayerTest::PlayerTest() {
    Launch();
}

PlayerTest::~PlayerTest() {
    Kill();
}

// The order matters: the old game ends first and leaves its time, the loop exists before the
// services that take its clock, and all bindings are in place before Start.
void PlayerTest::Launch(const std::string& link) {
    Kill();
    loop = std::make_unique<FrameLoop>();
    // The new clock goes on from the moment of the kill, so that recharge and expiry times carry
    // over as if no time had passed between.
    loop->GetClock().SetUtcNow(killedAt);
    root = std::make_unique<Container>();
    InstallServices(*root, {ShippedAssets(), folder.Path()}, loop->GetClock(),
                    {.link = link, .backendUrl = hostedTitle}, Host::Headless);
    BindWorlds(*root);
    // The fixture owns the screen, so popups from before a restart are still listed after it.
    root->BindInstance(screen);
    root->Bind<INavigation, Windows>();
    root->Bind<player::IGDPRProvider, Windows>();
    root->Bind<services::INetworkLoadingIndicator, Windows>();
    root->Bind<services::IInternetConnectionChecker, Windows>();
    player::UserProfileGlobalInstaller().InstallBindings(*root);
    root->Start();

    // Requests are counted from here on, which is why a test that restarts sees only those of the
    // latest launch.
    requests.clear();
    if (hostedTitle.empty()) {
        sending = Line().Sending.Subscribe([this](const BackendRequest& request) { requests.push_back(request); });
    } else {
        HeadlessHost::StartQtWithoutDisplay();
        pace = loop->Starting.Subscribe([this] { Get<Http>().KeepPace(FrameLoop::frameDuration); });
    }
}

void PlayerTest::Load() {
    Finish(Profile().Initialize());
    Finish(Inventory().Init(false));
}

void PlayerTest::Restart(const std::string& link) {
    Launch(link);
    Load();
}

// Awaits no task, so unfinished work is cut off as in a real kill. The container goes before the
// loop, because its services were given the loop's clock. A second call finds no loop and does
// nothing, so the destructor can follow a test that has killed the game itself.
void PlayerTest::Kill() {
    if (loop) {
        killedAt = loop->GetClock().UtcNow();
        loop->Stop();
        root.reset();
        loop.reset();
    }
}

// Ticks until the time is reached, so eleven minutes in frames of 1 s take about 660 ticks instead
// of 6600. A duration of zero runs no frame.
void PlayerTest::Pass(Seconds duration, Seconds frame) {
    for (const Seconds due = loop->GetClock().RealTime() + duration; loop->GetClock().RealTime() < due;) {
        loop->Tick(frame);
    }
}

// Checks the condition before the first tick, so a task that is already done costs no frame. After
// five minutes of game time it throws, which fails the test instead of hanging it.
void PlayerTest::Await(const std::function<bool()>& condition) {
    const Seconds due = loop->GetClock().RealTime() + 5min;
    while (!condition()) {
        if (loop->GetClock().RealTime() > due) {
            throw std::runtime_error("The wait did not end in time.");
        }
        loop->Tick(0.1s);
    }
}

bool PlayerTest::Transact(std::vector<SeveralItem> items) {
    return Finish(Inventory().MakeInventoryTransaction(std::move(items)));
}

// Looks among the currencies first and then among the items. An id found in neither, or an item
// without remaining uses, counts as zero.
int PlayerTest::BackendCount(const std::string& itemId) {
    const UserInventory held = *Finish(Get<BackendClient>().GetUserInventory());
    if (held.virtualCurrency.contains(itemId)) {
        return held.virtualCurrency.at(itemId);
    }
    const auto item = std::ranges::find(held.inventory, itemId, &ItemInstance::itemId);
    return item != held.inventory.end() ? item->remainingUses.value_or(0) : 0;
}

std::string PlayerTest::BackendRecord(const std::string& name) {
    TextMap records = *Finish(Get<BackendClient>().GetUserData(Profile().UserId()));
    return records[name];
}

// Keeps the order in which the requests were sent, on which tests that use ElementsAre depend.
std::vector<std::string> PlayerTest::Requests(const std::string& operation) {
    std::vector<std::string> bodies;
    for (const BackendRequest& request : requests) {
        if (request.Operation() == operation) {
            bodies.push_back(request.body);
        }
    }
    return bodies;
}

// A missing file reads the same as an empty one, so tests for deletion use exists instead.
std::string PlayerTest::Read(const std::string& name) const {
    return ReadFile(PathOf(name)).value_or("");
}

void PlayerTest::Write(const std::string& name, const std::string& text) const {
    WriteFileAtomically(PathOf(name), text);
}

void PlayerTest::SetWritable(const std::string& name, bool isWritable) const {
    // A folder takes the place of the write's temporary file.
    const auto obstacle = PathOf(name + ".unfinished");
    // The obstacle lies on the disk and stays through a restart until it is lifted. Repeated calls
    // are harmless: removing an absent folder or creating an existing one changes nothing. Missing
    // parent folders are created too.
    isWritable ? std::filesystem::remove(obstacle) : std::filesystem::create_directories(obstacle);
}

} // namespace dishwave::test
