/*
 * Steps coroutines by hand through a frame loop and checks how they end: with a value, a failure
 * or a cancellation. A task starts running when it is called, and Tick or Pass then carries it
 * over its waits, so the counts expected below include the steps taken before the first tick. The
 * last test needs no loop, since an event calls its listeners directly.
 */
#include "support/LoopTest.h"

#include <gmock/gmock.h>

namespace dishwave {
namespace {

using Tasks = test::LoopTest;

Task<int> After(Seconds delay, int value) {
    co_await Delay(delay);
    if (value < 0) {
        throw std::runtime_error("negative");
    }
    co_return value;
}

// Takes the task by value so that the coroutine's frame keeps it until the wait ends, and drops
// its result, which lets a Task<int> stand in a WhenAll of Task<>.
template <class T>
Task<> Await(Task<T> task) {
    co_await task;
}

struct Counter : FlowOwner {
    Task<> Count() {
        // The loop below has no exit, so this runs only when the coroutine's frame is destroyed.
        const Finally cleanUp([this] { isCleanedUp = true; });
        for (;;) {
            if (++count == endAt) {
                EndFlows();
            }
            co_await NextFrame();
        }
    }

    int count = 0;
    int endAt = -1;
    bool isCleanedUp = false;
};

TEST_F(Tasks, DelaysEndInTheFrameThatReachesThem) {
    const Task<int> task = After(0.1s, 7);
    Pass(5 * FrameLoop::frameDuration);
    EXPECT_FALSE(task.IsDone());
    loop.Tick();
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(Tasks, AFailureReachesTheWaiterOrElseTheLog) {
    // The failure comes at 0 s, yet WhenAll passes it on only after the other task ends at 1 s;
    // hence the check of the clock.
    EXPECT_THROW(Finish(WhenAll({Await(After(0s, -1)), Await(After(1s, 1))})), std::runtime_error);
    EXPECT_GE(loop.GetClock().GameTime(), 0.99s);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    std::ignore = After(0s, -1);
    loop.Tick();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("negative")));
}

TEST_F(Tasks, AnOwnersFlowsEndWithItAndCancelTheirWaiters) {
    Counter counter;
    const Task<> waiter = Await(counter.Count());
    loop.Tick();
    counter.EndFlows();
    EXPECT_TRUE(counter.isCleanedUp);
    Pass(1s);
    EXPECT_EQ(counter.count, 2);
    EXPECT_TRUE(waiter.IsCancelled());
}

TEST_F(Tasks, AFlowThatEndsItselfStopsAtItsNextWait) {
    Counter counter;
    counter.endAt = 3;
    const Task<> task = counter.Count();
    Pass(1s);
    EXPECT_EQ(counter.count, 3);
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(Tasks, ATokenEndsTheFlowsThatTookIt) {
    int steps = 0;
    const auto step = [](int* steps, CancellationToken) -> Task<> {
        ++*steps;
        co_await Delay(1s);
        ++*steps;
    };
    CancellationSource source;
    const CancellationToken old = source.Token();
    std::ignore = step(&steps, old);
    // Restart ends the first flow after one step; the flow with the new token makes two, and the
    // one given the old token none: 1 + 2 + 0 = 3.
    std::ignore = step(&steps, source.Restart());
    std::ignore = step(&steps, old);
    Pass(2s);
    EXPECT_EQ(steps, 3);
}

TEST_F(Tasks, AnEndsWithThatTheBodyNeverReadsStillEndsTheFlow) {
    int steps = 0;
    const auto step = [](int* steps, EndsWith) -> Task<> {
        ++*steps;
        co_await Delay(1s);
        ++*steps;
    };
    CancellationSource source;
    std::ignore = step(&steps, source.Token());
    std::ignore = step(&steps, EndsWith{});
    source.Cancel();
    Pass(2s);
    EXPECT_EQ(steps, 3);
}

TEST_F(Tasks, ASharedObjectLivesToTheEndOfItsFlow) {
    struct Shared : std::enable_shared_from_this<Shared> {
        Task<> Linger() { co_await Delay(1s); }
    };
    auto shared = std::make_shared<Shared>();
    const std::weak_ptr<Shared> watched = shared;
    // The temporary pointer dies with this statement, so only the flow itself can keep the object.
    std::ignore = std::exchange(shared, nullptr)->Linger();
    EXPECT_FALSE(watched.expired());
    Pass(1s);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Tasks, ASourceAnswersOnceOrCancelsWhenDropped) {
    const CompletionSource<int> source;
    const Task<> waiter = Await(source.GetTask());
    source.SetResult(1);
    source.SetResult(2);
    EXPECT_TRUE(waiter.IsDone());
    EXPECT_EQ(source.GetTask().Result(), 1);

    std::optional<CompletionSource<>> dropped(std::in_place);
    const Task<> abandoned = Await(dropped->GetTask());
    dropped.reset();
    loop.Tick();
    EXPECT_TRUE(abandoned.IsCancelled());
}

TEST(Events, ListenersAndTheEventItselfMayGoDuringANotification) {
    auto event = std::make_unique<Event<>>();
    std::string calls;
    Subscription second;
    const Subscription first = event->Subscribe([&] { calls += '1', second.Reset(); });
    second = event->Subscribe([&] { calls += '2'; });
    // Listener 1 drops 2 before its turn, and 3 destroys the event before 4 is reached. The
    // subscriptions outlive the event here and must bear that.
    const Subscription third = event->Subscribe([&] { calls += '3', event.reset(); });
    const Subscription fourth = event->Subscribe([&] { calls += '4'; });
    (*event)();
    EXPECT_EQ(calls, "13");
}

} // namespace
} // namespace dishwave
