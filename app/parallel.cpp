#include "app/parallel.h"

#include "app/dm.h"

#include <QThread>
#include <algorithm>
#include <mutex>
#include <thread>

namespace parallel {

int DefaultWorkers() {
    return std::max(1, QThread::idealThreadCount());
}

bool ForEach(const QString &dataFolder, int count, int workers,
             const std::function<void(TDM &dm, int index)> &work, const std::atomic<bool> *stop,
             QString *error) {
    std::atomic<int> next{0};
    std::mutex failure;
    QString firstError;
    auto worker = [&] {
        // a new thread's messages go to stderr, never to a window
        TDM dm(dataFolder);
        if (!dm.Connect(false)) {
            const std::lock_guard<std::mutex> lock(failure);
            if (firstError.isEmpty())
                firstError = dm.FatalError();
            return;
        }
        for (;;) {
            if (stop && stop->load())
                return;
            const int index = next.fetch_add(1);
            if (index >= count)
                return;
            work(dm, index);
        }
    };
    const int n = std::clamp(workers, 1, std::max(1, count));
    std::vector<std::thread> threads;
    threads.reserve(n);
    for (int i = 0; i < n; ++i)
        threads.emplace_back(worker);
    for (std::thread &t : threads)
        t.join();
    // a worker that could not connect matters only when its share was left undone
    const bool done = next.load() >= count || (stop && stop->load());
    if (error)
        *error = done ? QString() : firstError;
    return done;
}

} // namespace parallel
