#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

class TDM;

// Work on many taxpayers spread over worker threads. The forms of different
// taxpayers are independent; each worker reads the store through its own
// connection (a connection belongs to the thread that opened it), and its
// messages go to a sink of its own, never to a window.
namespace parallel {

// As many workers as the machine has cores, at least one.
int DefaultWorkers();

// Calls work(dm, index) once for every index in [0, count) on `workers`
// threads (1: on threads all the same, never the caller's), each thread with
// its own data module connected to the store in dataFolder. Indexes are taken
// in ascending order as workers become free. After `stop` turns true no new
// index is begun; the ones under way finish. False, with the reason, when a
// worker cannot open the store (the other workers still run).
bool ForEach(const QString &dataFolder, int count, int workers,
             const std::function<void(TDM &dm, int index)> &work,
             const std::atomic<bool> *stop = nullptr, QString *error = nullptr);

} // namespace parallel
