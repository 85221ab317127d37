/*
 * Runs QML templates and scenes on the stage of a headless host, where time moves only when a test
 * ticks a frame, and checks what appears, in which order, and what is left afterwards. The fixture
 * writes QML text into a temporary folder, loads it by name and resolves the view class that the
 * text names through a container. That view writes its callbacks into a journal shared with the
 * test, so one comparison of the journal checks both which callbacks ran and their order. Most
 * tests make something, let frames pass, then read the journal and the state of the stage. The
 * last test needs no stage and checks rich text parsing alone.
 */
#include "driver/TemporaryFolder.h"
#include "platform/host/HeadlessHost.h"
#include "platform/scene/BindViews.h"
#include "platform/scene/RichText.h"
#include "platform/scene/qt/Node.h"
#include "platform/scene/qt/RasterItem.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

#include <fstream>

namespace dishwave {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;
using Journal = std::vector<std::string>;

// Holds the journal by reference, so the journal has to outlive every view, including those that
// end with the host.
class ProbeView final : public View {
public:
    explicit ProbeView(Journal& journal) : journal(journal) {}

    // Starts three things that never end by themselves: a listener, a looping tween and a loop
    // over frames. The task can therefore only end by cancellation, which is what a test needs to
    // see that destroying the view stops all three. The event is passed by pointer and must
    // outlive the listening.
    Task<> KeepBusy(Event<>* ping) {
        Listen(*ping, [this] { journal.emplace_back("ping"); });
        Animate().MoveLocal(part, {100, 0}, 1s).Loop();
        for (;;) {
            co_await NextFrame();
            part.SetRotation(part.Rotation() + 1);
        }
    }

    // Filled from the QML property of the same name; a template that lacks it fails with a
    // SceneError that names the field.
    Transform part = Field("part");

private:
    void OnCreated() override { journal.emplace_back("created"); }
    void OnEnabled() override { journal.emplace_back("enabled"); }
    void OnStarted() override { journal.emplace_back("started"); }
    void OnDestroyed() override { journal.emplace_back("destroyed"); }
    void OnPointerClick(const PointerEvent&) override { journal.emplace_back("click"); }
    // Records only the vertical way from press to release, rounded to a whole number, so that
    // small float errors don't change the text in the journal.
    void OnEndDrag(const PointerEvent& event) override {
        journal.push_back(fmt::format("drag {}", std::lround((event.position - event.pressPosition).y)));
    }

    Journal& journal;
};

// The string property "view" is the name handed to the stage's view factory, and "part" fills the
// field of ProbeView. The PointerArea covers the whole item, so a press in its middle reaches the
// view.
constexpr auto probe = R"(Item {
    property string view: "ProbeView"
    property Item part: part
    width: 400; height: 400
    Item { id: part; width: 100; height: 100 }
    PointerArea { anchors.fill: parent }
})";

class Stages : public testing::Test {
protected:
    Stages() {
        std::filesystem::create_directory(assets.Path() / "templates");
        // Bound so that the container can supply the reference that ProbeView's constructor asks
        // for. The factory must be set before a template that names a view is instantiated.
        services.BindInstance(journal);
        BindViews<ProbeView>(services);
        stage.SetViewFactory([this](const std::string& name) { return services.ResolveShared<View>(name); });
    }

    // Returns the template's path.
    std::string Write(const std::string& qml, std::string name = {}) {
        // The counter starts at zero for each test, since each gets a new fixture, so the first
        // unnamed template is Sample1 and the second Sample2. Error messages are checked against
        // these names.
        if (name.empty()) {
            name = fmt::format("Sample{}", ++made);
        }
        // A name may hold a folder: "Scenes/First" needs templates/Scenes to exist before the file
        // can be opened.
        std::filesystem::create_directories((assets.Path() / "templates" / name).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is whole before anything loads it. The imports are added here, so callers pass
        // only the root object.
        std::ofstream(assets.Path() / "templates" / (name + ".qml")) << "import QtQuick\nimport Engine\n" << qml;
        return name;
    }

    // Loads and instantiates without a tick, so the object is there on return, while work that
    // needs a frame, such as starting its views, may still be due.
    Transform Make(const std::string& qml) { return stage.LoadTemplate(Write(qml)).Instantiate(stage.Canvas()); }

    // Ticks until the task is done and returns its result, or throws the error it failed with. A
    // task already done costs no frame. The limit of 600 frames keeps a task that never ends from
    // hanging the run.
    template <class T>
    T Finish(const Task<T>& task) {
        for (int frames = 0; !task.IsDone() && frames < 600; ++frames) {
            host.Tick();
        }
        return task.Result();
    }

    void Pass(Seconds duration) {
        // Rounds to the nearest whole frame, so a quotient like 29.999 still gives 30. With an
        // interval of 1/60 s, 0.5 s is 30 ticks; less than half an interval is none.
        for (long frames = std::lround(duration / host.GetFrameRate().Interval()); frames > 0; --frames) {
            host.Tick();
        }
    }

    // Members are destroyed from the bottom up, so the order matters: the host goes before the
    // loop it was given, and before the container, the journal and the folder that its views and
    // templates use.
    test::LogWatch log;
    driver::TemporaryFolder assets;
    Journal journal;
    Container services;
    FrameLoop loop;
    HeadlessHost host{loop, assets.Path(), {}};
    // Refers into the host, so it must be declared after it.
    Stage& stage = host.GetStage();
    int made = 0;
};

TEST_F(Stages, AViewDestroyedInTheMiddleOfEverythingLeavesNothingRunning) {
    Event<> ping;
    const ViewRef<ProbeView> view(Make(probe));
    const Transform lent = view->part;
    const Task<> flow = view->KeepBusy(&ping);
    // Moved out of the view's own tree, the part must still go when the view does.
    lent.SetParent(stage.Canvas());
    // Destroys the view while the event is still being delivered. It subscribes after KeepBusy has
    // been called, so the view's own listener writes "ping" before "destroyed".
    const Subscription killer = ping.Subscribe([&] { view.Destroy(); });
    Pass(0.5s);
    ping();
    Pass(0.5s);
    // Nobody may hear this one: the journal below holds a single "ping".
    ping();

    EXPECT_THAT(journal, ElementsAre("created", "enabled", "started", "ping", "destroyed"));
    EXPECT_TRUE(flow.IsCancelled());
    EXPECT_FALSE(lent.Exists());
    // The reference to the view can still be followed after its end, but using the part throws
    // instead of touching a deleted item.
    EXPECT_THROW(view->part.SetActive(true), SceneError);
}

TEST_F(Stages, AMissingReferenceNamesTheTemplateAndTheField) {
    EXPECT_THAT([&] { Make(R"(Item { property string view: "ProbeView" })"); },
                testing::ThrowsMessage<SceneError>(AllOf(HasSubstr("Sample1"), HasSubstr("\"part\" is missing"))));
}

// Big enough to take more than one frame's slice of making, and bound to its parent's size.
constexpr auto bulky = R"(Item {
    property string view: "ProbeView"
    property Item part: part
    anchors.fill: parent
    Item { id: part; objectName: "part"; width: parent.width / 2; height: 100 }
    Repeater { model: 400; Rectangle { width: 10; height: 2; color: index % 2 ? "red" : "blue" } }
})";

TEST_F(Stages, AnObjectMadeOverFramesAppearsWholeWithItsViewsStarted) {
    const Transform shelf = Make("Item { width: 600; height: 300 }");
    const Task<Transform> making = stage.LoadTemplate(Write(bulky)).Make(shelf);
    // Checked before the first tick and again after it: the object is unfinished, can't be found
    // by name, and its view hasn't even been created as far as the journal shows.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_FALSE(making.IsDone());
        EXPECT_TRUE(stage.IsMaking());
        EXPECT_TRUE(stage.FindObjects("part").empty());
        EXPECT_TRUE(journal.empty());
        host.Tick();
    }

    const ViewRef<ProbeView> view(Finish(making));
    EXPECT_FALSE(stage.IsMaking());
    EXPECT_EQ(view->ViewObject().Parent(), shelf);
    EXPECT_EQ(shelf.Children().size(), 1);
    // The template fills its parent, so it takes the shelf's 600 by 300, and the part, bound to
    // half the width, gets 600 / 2 = 300.
    EXPECT_EQ(view->ViewObject().Size(), (Vec2{600, 300}));
    EXPECT_EQ(view->part.Size().x, 300);
    EXPECT_EQ(stage.FindObjects("part").size(), 1);
    host.Tick();
    EXPECT_THAT(journal, ElementsAre("created", "enabled", "started"));
}

// Covers two ways of losing interest: cancelling the token given to Make, and destroying the
// parent the object was meant for.
TEST_F(Stages, AnObjectNoLongerWantedWhileBeingMadeLeavesNothingBehind) {
    const Template bulkyOne = stage.LoadTemplate(Write(bulky));
    const Transform kept = Make("Item { width: 600; height: 300 }");
    const Transform doomed = Make("Item { width: 600; height: 300 }");
    CancellationSource wanted;
    const Task<Transform> unwanted = bulkyOne.Make(kept, wanted.Token());
    const Task<Transform> orphan = bulkyOne.Make(doomed);
    // One frame gets the making under way without finishing it, so both are interrupted in the
    // middle.
    host.Tick();
    wanted.Cancel();
    doomed.Destroy();
    Pass(0.5s);

    EXPECT_TRUE(unwanted.IsCancelled());
    EXPECT_TRUE(orphan.IsCancelled());
    EXPECT_FALSE(stage.IsMaking());
    EXPECT_TRUE(kept.Children().empty());
    // Not even "created" is recorded, so no view came to life that would need an end.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(stage.FindObjects("part").empty());
}

TEST_F(Stages, AnObjectMadeHiddenHasItsViewsOutOfSightUntilItIsRevealed) {
    const Transform shelf = Make("Item { width: 600; height: 300 }");
    const Task<Transform> making = stage.LoadTemplate(Write(bulky)).MakeHidden(shelf);
    const ViewRef<ProbeView> view(Finish(making));
    // The task is done, yet the object stays inactive, out of searches and out of the front of the
    // shelf until Reveal. The stage counts as making all this while.
    for (int frame = 0; frame < Template::hiddenFrames; ++frame) {
        EXPECT_TRUE(stage.IsMaking());
        EXPECT_FALSE(view->ViewObject().IsActive());
        EXPECT_TRUE(stage.FindObjects("part").empty());
        // The test for an empty list comes first because front() must not be called on one.
        EXPECT_TRUE(shelf.Children().empty() || shelf.Children().front() != view->ViewObject());
        // Laid out where it will show.
        EXPECT_EQ(view->part.Size().x, 300);
        // Enabling and starting wait for Reveal; only creation has happened.
        EXPECT_THAT(journal, ElementsAre("created"));
        host.Tick();
    }

    stage.Reveal(view->ViewObject());
    EXPECT_FALSE(stage.IsMaking());
    EXPECT_EQ(view->ViewObject().Parent(), shelf);
    EXPECT_EQ(shelf.Children().size(), 1);
    EXPECT_EQ(stage.FindObjects("part").size(), 1);
    host.Tick();
    EXPECT_THAT(journal, ElementsAre("created", "enabled", "started"));
}

TEST_F(Stages, AnObjectMadeHiddenThatGoesBeforeItShowsLeavesNothingBehind) {
    const Template bulkyOne = stage.LoadTemplate(Write(bulky));
    // In the first round the hidden object itself goes, in the second the shelf it was made for.
    // The second matters because the object is not yet shown in that shelf, but must still go with
    // it.
    for (const bool parentGoes : {false, true}) {
        // Both rounds share one fixture, so the callbacks of the first must not count in the
        // second.
        journal.clear();
        const Transform shelf = Make("Item { width: 600; height: 300 }");
        const ViewRef<ProbeView> view(Finish(bulkyOne.MakeHidden(shelf)));
        const Transform part = view->part;
        (parentGoes ? shelf : view->ViewObject()).Destroy();
        Pass(0.5s);

        EXPECT_FALSE(stage.IsMaking());
        EXPECT_FALSE(part.Exists());
        EXPECT_THAT(journal, ElementsAre("created", "destroyed"));
        EXPECT_TRUE(stage.FindObjects("part").empty());
        // Children are asked for only if the shelf still exists, which it does in the first round
        // alone.
        EXPECT_TRUE(!shelf.Exists() || shelf.Children().empty());
        // Reveal refuses the shelf in both rounds: first it is an object that was not made hidden,
        // then one that is gone.
        EXPECT_THROW(stage.Reveal(shelf), SceneError);
    }
}

TEST_F(Stages, ASceneStaysUntilTheNextIsWholeAndTheLatestLoadWins) {
    for (const char* name : {"First", "Second", "Third"}) {
        // The doubled braces are fmt's way to write a single one. LoadScene takes the bare name
        // and finds the file under Scenes.
        Write(fmt::format(R"(Item {{ objectName: "{}"; anchors.fill: parent }})", name), std::string("Scenes/") + name);
    }
    Finish(stage.LoadScene("First"));
    const Transform first = stage.Scene();
    const Task<> superseded = stage.LoadScene("Second");
    // Gives the second load a frame to get going, so that the third replaces a load under way.
    host.Tick();
    const Task<> latest = stage.LoadScene("Third");
    host.Tick();
    EXPECT_EQ(stage.Scene(), first);
    EXPECT_TRUE(first.IsActive());

    Finish(latest);
    EXPECT_TRUE(superseded.IsCancelled());
    // When the load is done the new scene is still hidden; this frame shows it and ends the first.
    host.Tick();
    EXPECT_FALSE(first.Exists());
    EXPECT_EQ(stage.Scene().Name(), "Third");
    // A single child means that the superseded scene left no half-made root on the canvas.
    EXPECT_EQ(stage.Canvas().Children().size(), 1);
}

// A new scene is filled while hidden and shows a frame later; the old one's views end then, and its items go over the
// frames after, among them a picture that was moved out of a piece made inside it.
TEST_F(Stages, AnOldSceneEndsWhenTheNewOneShowsAndLeavesNothingBehind) {
    Write(R"(Item { objectName: "First"; anchors.fill: parent; Item { objectName: "slot" } })", "Scenes/First");
    Write(R"(Item { objectName: "Second"; anchors.fill: parent })", "Scenes/Second");
    Finish(stage.LoadScene("First"));
    // Lets the first scene show, so that it is the old, visible one when the second is loaded.
    host.Tick();
    const Transform first = stage.Scene();
    const auto view = ViewRef<ProbeView>(stage.LoadTemplate(Write(probe)).Instantiate(first));
    const Transform piece =
        stage.LoadTemplate(Write(R"(Item { Picture { objectName: "moved"; width: 10 } })")).Instantiate(first);
    const Transform moved = stage.FindObjects("moved").at(0);
    // The picture now hangs under the slot while the piece it was made in lives on elsewhere, so
    // it can't simply go with that piece's tree.
    moved.SetParent(stage.FindObjects("slot").at(0));
    // A QPointer turns null when Qt deletes the item, so it tells when the item itself is gone,
    // not just when its handle stops existing.
    const QPointer<QQuickItem> movedItem = moved.GetNode().item;
    host.Tick();
    journal.clear();

    Finish(stage.LoadScene("Second"));
    // Scene() already answers with the new scene although the old one is still the active one on
    // screen.
    EXPECT_EQ(stage.Scene().Name(), "Second");
    EXPECT_FALSE(stage.Scene().IsActive());
    EXPECT_TRUE(stage.IsMaking());
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(journal.empty());
    host.Tick();
    EXPECT_TRUE(stage.Scene().IsActive());
    EXPECT_FALSE(stage.IsMaking());
    EXPECT_FALSE(first.Exists());
    EXPECT_FALSE(piece.Exists());
    EXPECT_THAT(journal, ElementsAre("destroyed"));
    EXPECT_EQ(stage.Canvas().Children().size(), 1);

    // The views ended with the switch, but items are deleted over later frames, so the picture is
    // checked only after these.
    Pass(0.5s);
    EXPECT_TRUE(movedItem.isNull());
    EXPECT_EQ(RasterItem::DrawingsUnderWay(), 0);
}

// Whether the stage is cleared while the new scene is hidden, or the old one is still going: nothing is left.
TEST_F(Stages, ClearingTheStageWhileScenesComeAndGoLeavesNothing) {
    Write(R"(Item { anchors.fill: parent; Picture { objectName: "art"; width: 10 } })", "Scenes/Art");
    // With 0 the new scene is still hidden when the stage is cleared, with 1 it has just replaced
    // the old one, and with 2 the old one's items have had a further frame to go.
    for (const int framesAfterLoad : {0, 1, 2}) {
        Finish(stage.LoadScene("Art"));
        host.Tick();
        // Taken before the second load, since both scenes hold an item named "art" and a later
        // search could find the new one.
        const QPointer<QQuickItem> old = stage.FindObjects("art").at(0).GetNode().item;
        Finish(stage.LoadScene("Art"));
        for (int frame = 0; frame < framesAfterLoad; ++frame) {
            host.Tick();
        }
        stage.Clear();
        Pass(0.5s);
        EXPECT_TRUE(old.isNull()) << framesAfterLoad;
        EXPECT_TRUE(stage.FindObjects("art").empty()) << framesAfterLoad;
        EXPECT_FALSE(stage.IsMaking()) << framesAfterLoad;
        EXPECT_EQ(RasterItem::DrawingsUnderWay(), 0) << framesAfterLoad;
    }
}

TEST_F(Stages, ATemplateThatCannotBeReadOrMadeFailsWithAnErrorThatNamesIt) {
    // No frame is ticked before Result, so the error for a file that isn't there must be ready at
    // once.
    EXPECT_THAT([&] { std::ignore = stage.ReadTemplate("Nowhere").Result(); },
                testing::ThrowsMessage<SceneError>(HasSubstr("There is no template Nowhere")));

    // The file exists but isn't valid QML, so it fails while being read. The template further down
    // reads well and fails only when made, because its view misses a part.
    const std::string broken = Write("Item { width: }");
    EXPECT_THAT([&] { std::ignore = Finish(stage.ReadTemplate(broken)); },
                testing::ThrowsMessage<SceneError>(AllOf(HasSubstr(broken), HasSubstr("broken"))));
    EXPECT_FALSE(stage.IsMaking());

    const std::string partless = Write(R"(Item { property string view: "ProbeView" })");
    const Template read = Finish(stage.ReadTemplate(partless));
    // Reading over frames and loading at once give the same template for the same name.
    EXPECT_EQ(read, stage.LoadTemplate(partless));
    EXPECT_THAT([&] { std::ignore = Finish(read.Make(stage.Canvas())); },
                testing::ThrowsMessage<SceneError>(AllOf(HasSubstr(partless), HasSubstr("\"part\" is missing"))));
    host.Tick();
    EXPECT_TRUE(stage.Canvas().Children().empty());
}

// A run plays the same from its seed only if a template is ready in as many frames whether or not it was read ahead.
TEST_F(Stages, ReadingAheadChangesNothingOfWhenATemplateIsReady) {
    // Counts the ticks until the template is ready; one that is ready at once counts 0.
    const auto framesToRead = [&](const std::string& path) {
        const Task<Template> read = stage.ReadTemplate(path);
        int frames = 0;
        for (; !read.IsDone(); ++frames) {
            host.Tick();
        }
        EXPECT_EQ(read.Result(), stage.LoadTemplate(path));
        return frames;
    };
    const std::string plain = Write(R"(Item { objectName: "plain" })");
    const std::string ahead = Write(R"(Item { objectName: "ahead" })");
    stage.ReadAhead(ahead);
    // Reading ahead a template that doesn't exist throws nothing here; the error comes when it is
    // loaded below.
    stage.ReadAhead("Nowhere");
    EXPECT_FALSE(stage.IsMaking());
    Pass(0.1s);
    // By now one template has been read ahead and the other not begun, yet both must take equally
    // many frames. The order in which the two calls are evaluated doesn't matter, as each reads
    // its own file.
    EXPECT_EQ(framesToRead(ahead), framesToRead(plain));
    EXPECT_THROW(stage.LoadTemplate("Nowhere"), SceneError);
}

// The restaurants left behind, furnishings since upgraded and tutorials already seen would otherwise stay read for
// good, and what Qt compiled for them with them.
TEST_F(Stages, ATemplateThatNothingAsksForGoesAndOneStillAskedForStays) {
    const std::string asked = Write(R"(Item { objectName: "asked" })");
    const std::string left = Write(R"(Item { objectName: "left" })");
    const Template first = stage.LoadTemplate(left);
    const Template kept = Finish(stage.ReadTemplate(asked));
    for (int release = 0; release < 100; ++release) {
        stage.ReleaseUnusedAssets();
        Pass(1s);
        // This load is also the asking that keeps the template through the next release. Holding a
        // handle is not enough, as the other template shows.
        ASSERT_EQ(stage.LoadTemplate(asked), kept);
    }
    EXPECT_NE(stage.LoadTemplate(left), first);
    // A handle to a template that was let go can still make objects.
    EXPECT_EQ(first.Instantiate(stage.Canvas()).Name(), "left");
}

TEST_F(Stages, MouseAndTouchScreenClickAndDragAlike) {
    const Vec2 middle = Make(probe).Position();
    // The canvas measures 1080 by 1920 and a new object sits in its middle, at half of each.
    EXPECT_EQ(middle, (Vec2{540, 960}));
    Pass(0.1s);
    int presses = 0;
    const Subscription counting = stage.PointerPressed.Subscribe([&] { ++presses; });
    for (const PointerKind kind : {PointerKind::Mouse, PointerKind::TouchScreen}) {
        journal.clear();
        host.UsePointer(kind);
        host.Press(middle);
        host.Release(middle);
        // The second gesture moves 150 down, then is released 300 below the press: it must count
        // as a drag of 300 and not as a click as well.
        host.Press(middle);
        host.MoveTo(middle + Vec2{0, 150});
        host.Tick();
        host.Release(middle + Vec2{0, 300});
        EXPECT_THAT(journal, ElementsAre("click", "drag 300"));
    }
    // Two presses for each of the two kinds of pointer.
    EXPECT_EQ(presses, 4);
}

TEST_F(Stages, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
    const Transform shelf = Make("Item { x: 100; y: 100; width: 200; height: 200; scale: 2; Item {} }");
    const Transform jar = Make("Item { width: 50; height: 50 }");
    jar.SetLocalPosition({10, 20});
    jar.SetParent(shelf);
    // A local position counts from the parent's middle: 540 + 10 and 960 + 20. The move to the
    // shelf keeps that place, and the jar's scale becomes 0.5 to cancel the shelf's 2.
    EXPECT_EQ(jar.Position(), (Vec2{550, 980}));
    EXPECT_EQ(jar.Scale(), 0.5F);
    // The shelf already has one empty item, so the jar comes second.
    EXPECT_EQ(jar.SiblingIndex(), 1);

    jar.SetLocalPosition({10, 20});
    // Here the local (10, 20) is kept instead, which on the canvas is again (550, 980), though the
    // jar was elsewhere inside the shelf.
    jar.SetParent(stage.Canvas(), Keeping::LocalPlacement);
    EXPECT_EQ(jar.Position(), (Vec2{550, 980}));
}

TEST_F(Stages, TheCanvasGrowsInATallWindowAndGetsBarsInAWideOne) {
    host.Resize({540, 1200});
    // The width stays 1080, twice the window's 540, so the height becomes 2 * 1200 = 2400.
    EXPECT_EQ(stage.Size(), (Vec2{1080, 2400}));
    host.Resize({1600, 960});
    // The window is wider than the canvas, so the canvas keeps its size. Fitted to the height it
    // is drawn at 960 / 1920 = 0.5, 540 wide, and bars take the rest of the 1600.
    EXPECT_EQ(stage.Size(), (Vec2{1080, 1920}));
}

TEST_F(Stages, TweensKeepTheirTimetableAndPause) {
    const Transform box = Make("Item {}");
    const Tween tween =
        Tween(box.Lifetime()).MoveLocal(box, {100, 0}, 1s).Ease(Easing::Linear).At(0.5s).Fade(box, 0, 0.25s).Call([&] {
            journal.emplace_back("done");
        });
    Pass(0.5s);
    tween.Pause();
    Pass(1s);
    // Half of the linear second has passed, so x is 50, and the fade set at 0.5 s is only about to
    // begin. The second spent paused changes neither.
    EXPECT_NEAR(box.LocalPosition().x, 50, 0.01);
    EXPECT_NEAR(box.Alpha(), 1, 0.01);
    tween.Play();
    Pass(0.5s);
    EXPECT_EQ(box.Alpha(), 0);
    EXPECT_THAT(journal, ElementsAre("done"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Stages, AnimatorsAndQmlAnimationsRunOnTheGameClock) {
    const Animator animator(Make(R"(Animator {
        id: root
        property bool isOpen
        property real waited
        initial: "Idle"
        AnimatorState { name: "Idle" }
        AnimatorState { name: "Hop"; trigger: "Jump"; duration: 1; next: "Idle" }
        AnimatorState { name: "Open"; when: root.isOpen }
        SequentialAnimation on waited { PauseAnimation { duration: 300 } NumberAnimation { to: 1; duration: 100 } }
    })"));
    // Subscribed after the animator was made, so entering the initial state is not in the journal.
    const Subscription entered = animator.StateEntered().Subscribe([&](auto state) { journal.push_back(state); });
    animator.SetTrigger("Jump");
    const Task<> halfway = animator.WaitFor(0.5F);
    Pass(0.25s);
    // The pause lasts 300 ms, so nothing has moved after 250 ms. After 550 ms the 300 + 100 ms are
    // over and the value has reached 1.
    EXPECT_EQ(animator.GetNumber("waited"), 0);
    EXPECT_FALSE(halfway.IsDone());
    Pass(0.3s);
    EXPECT_EQ(animator.GetNumber("waited"), 1);
    EXPECT_TRUE(halfway.IsDone());
    Pass(0.5s);
    // No frame passes between the two calls, and still both changes of state are reported. The
    // name may differ from the QML property in the case of its first letter.
    animator.SetBool("IsOpen", true);
    animator.SetBool("IsOpen", false);
    EXPECT_THAT(journal, ElementsAre("Hop", "Idle", "Open", "Idle"));
    EXPECT_THROW(animator.SetTrigger("Fly"), SceneError);
}

TEST_F(Stages, ASkeletonQueuesClipsOnTwoTracks) {
    const Skeleton figure(Make(R"(Skeleton {
        Clip { name: "wave"; duration: 1 }
        Clip { name: "idle"; duration: 10 }
        Clip { name: "blink"; duration: 0.5 }
    })"));
    const Subscription completed = figure.Completed().Subscribe([&](auto clip) { journal.push_back(clip); });
    figure.SetAnimation(0, "wave", false);
    figure.AddAnimation(0, "idle", true);
    // The delay of 2 s holds the clip back, so it plays from 2 s to 2.5 s.
    figure.AddAnimation(1, "blink", false, 2s);
    Pass(1.5s);
    // Joining the names checks both tracks at once: "wave" has given way to "idle" on the first,
    // and nothing plays yet on the second.
    EXPECT_EQ(figure.Current(0) + figure.Current(1), "idle");
    Pass(2s);
    // At 3.5 s "idle" is 2.5 s into its 10 s, so it hasn't completed.
    EXPECT_THAT(journal, ElementsAre("wave", "blink"));
}

TEST_F(Stages, ABurstPlacesItsPiecesAsTheyFlyAndForgetsThoseThatGo) {
    const Transform burst = Make(R"(Item {
        id: root
        property real progress
        property int count: 4
        SparkLayout { id: layout; progress: root.progress; count: root.count; reach: 100; width: 40; height: 40 }
        Repeater {
            model: root.count
            onItemAdded: (index, item) => layout.add(item, index)
            onItemRemoved: (index, item) => layout.remove(item)
            Item { objectName: "piece" }
        }
    })");
    const auto distances = [&] {
        std::vector<float> found;
        for (const Transform& piece : burst.Children()) {
            // The layout and the repeater are children of the burst too, and must not be measured
            // as pieces.
            if (piece.Name() != "piece") {
                continue;
            }
            // The middle of the 40 by 40 layout is (20, 20), so this is how far a piece has flown.
            found.push_back(std::hypot(piece.GetNumber("x") - 20, piece.GetNumber("y") - 20));
        }
        return found;
    };
    // At the start every piece waits in the middle, unseen; halfway they have flown out, each its own way.
    EXPECT_THAT(distances(), Each(FloatNear(0, 0.01F)));
    burst.SetNumber("progress", 0.5);
    const std::vector<float> halfway = distances();
    ASSERT_EQ(halfway.size(), 4);
    EXPECT_THAT(halfway, Each(AllOf(Gt(30), Lt(100))));
    EXPECT_NE(halfway.front(), halfway.back());
    // Pieces that a smaller burst deletes are no longer placed, and those made for it fly on from where they belong.
    burst.SetNumber("count", 2);
    // Gives the removed pieces time to be deleted before the layout is moved again.
    Pass(0.1s);
    burst.SetNumber("progress", 0.9);
    const std::vector<float> late = distances();
    ASSERT_EQ(late.size(), 2);
    // Each remaining piece is compared with the earlier one of the same index, and must be farther
    // out at 0.9 than at 0.5.
    EXPECT_GT(late[0], halfway[0]);
    EXPECT_GT(late[1], halfway[1]);
}

TEST_F(Stages, ALabelReportsTheLinkThatWasTapped) {
    const Label label(Make("LabelItem {}"));
    label.SetText(R"(<link="a">first link</link> or <link="b">other link</link>)");
    const Subscription clicked = label.LinkClicked().Subscribe(
        [&](int index, const std::string& id) { journal.push_back(fmt::format("{} {}", index, id)); });
    // A point 20 inside the right edge falls on the last words, which belong to the second link,
    // so index 1 and id "b" are reported.
    const Vec2 nearTheEnd{label.WorldBounds().max.x - 20, label.Position().y};
    host.Press(nearTheEnd);
    host.Release(nearTheEnd);
    EXPECT_THAT(journal, ElementsAre("1 b"));
}

TEST(RichTexts, TagsAreReadAndOutsideTextIsNot) {
    using RichText::Span;
    // A "<" that opens no known tag stays in the text, as in "a<b". The style covers only what its
    // tags enclose, and a sprite can be given by name or directly after the sign.
    EXPECT_THAT(RichText::Parse(R"(<sprite name="coin">5 <style=big>a<b</style><sprite=1>)"),
                ElementsAre(Span{.sprite = "coin"}, Span{.text = "5 "}, Span{.text = "a<b", .style = "big"},
                            Span{.sprite = "1"}));
    // The text holds both tags and an entity, and all of it must come back from Parse as one plain
    // span, letter for letter.
    const std::string hostile = "<sprite=9> &lt; <link=x>";
    EXPECT_THAT(RichText::Parse(RichText::Escape(hostile)), ElementsAre(Span{.text = hostile}));
}

} // namespace
} // namespace dishwave
