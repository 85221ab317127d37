/*
 * Checks the engine's core services against the contracts the rest of the game leans on: a typed
 * event bus, a command executor, repositories, the frame rate, and views wired from a template.
 * The tests that share a fixture get a driver that does not start the game, and take services
 * straight from its root container. Where order matters, listeners append short marks to one
 * journal string, so a single comparison covers which events came, how often and in what sequence.
 * The view test builds its own host, container and template folder instead.
 */
#include "driver/Driver.h"
#include "framework/HelpersGlobalInstaller.h"
#include "framework/interfaces/IEventBus.h"
#include "framework/interfaces/Repositories.h"
#include "framework/interfaces/UnloadUnusedResourcesCommand.h"
#include "framework/interfaces/ViewComponents.h"
#include "platform/scene/BindViews.h"

#include <gmock/gmock.h>

#include <fstream>

namespace dishwave {
namespace {

class Core : public testing::Test, public Listener {
protected:
    driver::Driver game{{.startsGame = false}};
    std::string journal;
};

struct PriceRequest : EventBusRequest<int> {};

// A signal must be declared before it is fired, and firing an undeclared one throws. An awaitable
// request carries a callback, and the task that the sender holds ends when a subscriber calls it.
TEST_F(Core, ARequestOnTheBusEndsWithItsFirstAnswer) {
    auto& bus = game.Get<IEventBus>();
    EXPECT_THROW(bus.Fire(PriceRequest()), ContainerError);
    bus.DeclareSignal<PriceRequest>();

    // The handler only stores the request, so the task stays open until the test answers through
    // the stored callback. The second answer, 6, is ignored and the result stays 5.
    PriceRequest kept;
    Subscription subscription = bus.Subscribe<PriceRequest>([&](const PriceRequest& request) { kept = request; });
    const Task<int> price = bus.FireAwaitable(PriceRequest());
    EXPECT_FALSE(price.IsDone());
    kept.callback(5);
    kept.callback(6);
    EXPECT_EQ(price.Result(), 5);

    // With no subscriber left nobody could ever answer, so the task comes back cancelled at once
    // instead of leaving its awaiter hanging.
    subscription.Reset();
    const Task<int> unheard = bus.FireAwaitable(PriceRequest());
    EXPECT_TRUE(unheard.IsCancelled());
}

TEST_F(Core, QuittingIsAnnouncedOnTheBus) {
    game.Root().Start();
    Keep(game.Get<IEventBus>().Subscribe<OnApplicationQuitSignal>([this] { journal += "quit"; }));
    game.GetStage().ApplicationQuitting();
    EXPECT_EQ(journal, "quit");
}

// A command that does nothing when executed. It ends only when the test calls onSuccess or onFail,
// which lets the test hold the executor at any step. The description doubles as its mark in the
// journal and, for "skipped", makes it unavailable.
struct Chore final : ICommand {
    Chore(std::string name, int priority) : priority(priority) { description = std::move(name); }

    void Execute() override {}
    void Undo() override { ++undone; }
    [[nodiscard]] bool IsAvailable() const override { return description != "skipped"; }
    [[nodiscard]] int Priority() const override { return priority; }

    int priority;
    int undone = 0;
};

// Lower priority numbers run first: chop (1) comes before cook and serve (both 5), which keep the
// order of the list. The unavailable chore leaves no mark at all, and tidy, the real command, runs
// last and completes without help from the test.
TEST_F(Core, CommandsRunByPriorityAndAFailureStopsNoOther) {
    const auto cook = std::make_shared<Chore>("cook", 5);
    const auto chop = std::make_shared<Chore>("chop", 1);
    const auto serve = std::make_shared<Chore>("serve", 5);
    const auto tidy = game.Root().Create<UnloadUnusedResourcesCommand>();
    tidy->description = "tidy";
    const auto executor = game.Root().ResolveShared<ICommandExecutor>();
    Listen(executor->OnCommandStartedExecution, [this](const ICommand& command) { journal += command.description; });
    Listen(executor->OnCommandProgressChanged, [this] { journal += '.'; });
    Listen(executor->OnCommandCompleted, [this] { journal += "+ "; });
    Listen(executor->OnCommandFailed, [this] { journal += "- "; });
    Listen(executor->OnAllCompleted, [this](bool isClean) { journal += isClean ? "clean" : "spoilt"; });

    executor->Initialize({tidy, cook, chop, std::make_shared<Chore>("skipped", 2), serve});
    executor->StartExecution();
    chop->onProgressChanged(0.5F);
    chop->onSuccess();
    // A repeated success of a finished command must not count for the one now running: cook still
    // gets its own mark, a failure.
    chop->onSuccess();
    // A failure undoes the failed command once and moves on to the next. The final report is
    // "spoilt" even though serve and tidy succeed.
    cook->onFail(std::runtime_error("Burnt."));
    serve->onSuccess();
    EXPECT_EQ(std::exchange(journal, {}), "chop.+ cook- serve+ tidy+ spoilt");
    EXPECT_EQ(cook->undone, 1);

    // The same executor can be initialized again after a run. A null entry does not stop the
    // commands behind it, but the run no longer counts as clean.
    for (const Commands& commands : {Commands{tidy}, Commands{nullptr, tidy}}) {
        executor->Initialize(commands);
        executor->StartExecution();
    }
    EXPECT_EQ(journal, "tidy+ cleantidy+ spoilt");
}

TEST_F(Core, TheHelpersAskTheHostForSixtyFramesASecond) {
    EXPECT_TRUE(game.Root().Has<Container>("Helpers"));
    EXPECT_EQ(game.Host().GetFrameRate().Target(), 60);

    // A container with nothing but a frame rate bound shows that the installer itself raises 30 to
    // 60, which makes an interval of 1000 / 60, about 16.67 ms. A target of zero has no interval
    // and is refused.
    FrameRate frameRate;
    frameRate.SetTarget(30);
    Container root;
    root.BindInstance(frameRate);
    HelpersGlobalInstaller().InstallBindings(root);
    EXPECT_EQ(frameRate.Target(), 60);
    EXPECT_DOUBLE_EQ(frameRate.Interval() / 1ms, 1000.0 / 60);
    EXPECT_THROW(frameRate.SetTarget(0), std::invalid_argument);
}

struct Nickname {
    std::string text = "chef";
};

// An empty string reads back as no value, so an empty nickname would not survive a round trip.
struct NicknameSerializer final : ISerializer<std::string, Nickname> {
    [[nodiscard]] std::string SerializeObject(const Nickname& value) const override { return value.text; }
    [[nodiscard]] std::optional<Nickname> DeserializeObject(const std::string& value) const override {
        return value.empty() ? std::nullopt : std::optional(Nickname{value});
    }
};

TEST_F(Core, OnlyTheRepositoryOnTheDeviceOutlivesTheRun) {
    // The bindings live in the root container, so they are made again after the restart.
    const auto bind = [this] {
        BindRepositories<Nickname>(game.Root());
        game.Root().Bind<ISerializer<std::string, Nickname>, NicknameSerializer>();
    };
    bind();
    auto& onDevice = game.Get<IDevicePreferencesRepository<Nickname>>();
    // Getting the device repository is enough to store the default "chef" under the type's name,
    // before any update.
    EXPECT_EQ(game.Get<Preferences>().GetString("Nickname"), "chef");
    onDevice.Update({"stored"});
    game.Get<ISessionRepository<Nickname>>().Update({"passing"});
    EXPECT_EQ(game.Get<ISessionRepository<Nickname>>().Get().text, "passing");

    game.Restart();
    bind();
    EXPECT_EQ(game.Get<IDevicePreferencesRepository<Nickname>>().Get().text, "stored");
    EXPECT_EQ(game.Get<ISessionRepository<Nickname>>().Get().text, "chef");
}

TEST(ViewComponents, ReportALifeAndDriveAnAnimator) {
    const driver::TemporaryFolder assets;
    std::filesystem::create_directory(assets.Path() / "templates");
    std::ofstream(assets.Path() / "templates/Wired.qml") << R"(
        import QtQuick
        import Engine
        Item {
            property string view: "LifecycleEventWrapperComponent"
            property int heard: 0
            signal created
            signal destroying
            onCreated: heard = 1
            onDestroying: heard = 2
            Animator {
                property string view: "AnimatorUtil"
                property Item animator: this
                property string animatorIntFieldName: "Stars"
                property int stars: 0
                AnimatorState { name: "Shining"; trigger: "Shine" }
            }
        })";
    FrameLoop loop;
    HeadlessHost host(loop, assets.Path(), {});
    Container views;
    BindViews<LifecycleEventWrapperComponent, AnimatorUtil>(views);
    Stage& stage = host.GetStage();
    // Finds the view object for the name in a template's view property. It has to be set before
    // the template is instantiated.
    stage.SetViewFactory([&](const std::string& name) { return views.ResolveShared<View>(name); });

    const auto wired = stage.LoadTemplate("Wired").Instantiate<LifecycleEventWrapperComponent>(stage.Canvas());
    EXPECT_EQ(wired.GetNumber("heard"), 1);
    const auto util = stage.FindView<AnimatorUtil>();
    util->SetInteger(3);
    util->SetTrigger("Shine");
    EXPECT_EQ(util.GetNumber("stars"), 3);
    EXPECT_EQ(Animator(util).State(), "Shining");

    // The number is read inside the event: a 2 shows that the template heard its destroying signal
    // before the listeners of OnDestroyedEvent did.
    float heardAtTheEnd = 0;
    const auto listening = wired->OnDestroyedEvent.Subscribe([&] { heardAtTheEnd = wired.GetNumber("heard"); });
    wired.Destroy();
    host.Tick();
    EXPECT_EQ(heardAtTheEnd, 2);
}

} // namespace
} // namespace dishwave
