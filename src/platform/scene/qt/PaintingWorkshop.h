// The bands waiting to be painted, and the few workers that paint them. Qt paints in place on any thread here, since
// the program answers for its pool. A worker that has had nothing to paint for a while leaves: the allocator keeps a
// little of what each thread lets go for that thread alone, most of a megabyte in all once four have painted a
// scene, and gives it back only when the thread ends. The frame thread then joins it and trims the allocator.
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
