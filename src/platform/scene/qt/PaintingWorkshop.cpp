/*
 * Hands bands to threads that are started on demand and leave when idle. One mutex guards the
 * queue, the counts and the list of threads, but is not held while a band paints. Bands are kept
 * by pointer, so each must live until it has run or TryTake has returned true.
 */
#include "platform/scene/qt/PaintingWorkshop.h"

#include <QCoreApplication>
#include <malloc.h>

#include <algorithm>

namespace dishwave::inline platform::drawings {

void Workshop::Start(QRunnable& band) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(&band);
    // With a staff of 2, 1 of them busy and 2 bands waiting, 2 > 1 calls for a third worker.
    if (std::ssize(waiting) > staff - busy && staff < mostWorkers) {
        ++staff;
        workers.emplace_back([this] { Work(); });
    } else {
        wake.notify_one();
    }
}

bool Workshop::TryTake(QRunnable& band) {
    const std::scoped_lock lock(mutex);
    return std::erase(waiting, &band) > 0;
}

int Workshop::Staff() {
    const std::scoped_lock lock(mutex);
    return staff;
}

void Workshop::Work() {
    std::unique_lock lock(mutex);
    while (wake.wait_for(lock, idleTime, [this] { return !waiting.empty(); })) {
        QRunnable* band = waiting.front();
        waiting.pop_front();
        ++busy;
        lock.unlock();
        band->run();
        lock.lock();
        --busy;
    }
    --staff;
    left.push_back(std::this_thread::get_id());
    if (auto* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, [this] { SeeOff(); }, Qt::QueuedConnection);
    }
}

void Workshop::SeeOff() {
    std::vector<std::thread> gone;
    {
        const std::scoped_lock lock(mutex);
        // Several workers may have left before this runs: the first call takes them all, and later
        // ones find the list empty.
        for (const std::thread::id id : std::exchange(left, {})) {
            const auto worker = std::ranges::find(workers, id, &std::thread::get_id);
            gone.push_back(std::move(*worker));
            workers.erase(worker);
        }
    }
    for (std::thread& worker : gone) {
        // Joined without the lock, so that Start and the other workers are not held up.
        worker.join();
    }
    if (!gone.empty()) {
        malloc_trim(0);
    }
}

Workshop& Workers() {
    // Never destroyed, as its workers may still be on their way out.
    static auto* workshop = new Workshop();
    return *workshop;
}

} // namespace dishwave::inline platform::drawings
