// The fixture of tests that need time to pass but no screen.
#pragma once

#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Waits.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace dishwave::test {

class LoopTest : public testing::Test {
protected:
    // Flows end while the derived fixture's members still exist.
    void TearDown() override { loop.Stop(); }

    void Pass(Seconds duration) {
        const Seconds due = loop.GetClock().GameTime() + duration - 1us;
        while (loop.GetClock().GameTime() < due) {
            loop.Tick();
        }
    }

    // Runs frames until the task is done, and returns its result.
    template <class T>
    T Finish(const Task<T>& task, Seconds patience = 60s) {
        const Seconds due = loop.GetClock().GameTime() + patience;
        while (!task.IsDone()) {
            if (loop.GetClock().GameTime() > due) {
                throw std::runtime_error("The task did not finish in time.");
            }
            loop.Tick();
        }
        return task.Result();
    }

    LogWatch log;
    FrameLoop loop;
};

} // namespace dishwave::test
