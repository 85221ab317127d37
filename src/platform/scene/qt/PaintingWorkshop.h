// The bands waiting to be painted, and the few workers that paint them. Qt paints in place on any thread here, since
// the program answers for its pool. A worker that has had nothing to paint for a while leaves, and gives back its
// stack; the frame thread then joins it and trims the allocator, which gives back the pages that the painting left
// free in the worker's arena.
#pragma once

#include <QRunnable>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace dishwave::inline platform::drawings {

class Workshop {
public:
    void Start(QRunnable& band);
    // Whether the band was taken back before a worker began it.
    bool TryTake(QRunnable& band);
    [[nodiscard]] int Staff();

private:
    static constexpr int mostWorkers = 4;
    static constexpr auto idleTime = std::chrono::seconds(1);

    void Work();
    // On the frame thread, once a worker has left.
    void SeeOff();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<QRunnable*> waiting;
    std::vector<std::thread> workers;
    std::vector<std::thread::id> left;
    int staff = 0;
    int busy = 0;
};

Workshop& Workers();

} // namespace dishwave::inline platform::drawings
