#pragma once

#include "forms/compute/summary.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

class TRegisterModel;

// Computes the register's figures of each taxpayer's main return in the
// background, on worker threads that read the store through connections of
// their own, and hands them to the register on the GUI thread in batches.
// Requests are taken in the order given; a newer request for a taxpayer wins
// over a result of an older one still under way. Everything here is called on
// the GUI thread.
class TRegisterColumns : public QObject {
    Q_OBJECT
  public:
    TRegisterColumns(TRegisterModel &model, const QString &dataFolder, QObject *parent = nullptr);
    ~TRegisterColumns() override;

    void SetWorkers(int workers) { workers_ = workers; }
    // The grid is redrawn at most this often while figures come in.
    void SetDeliveryInterval(int ms) { interval_ = ms; }
    // Computes these taxpayers again (their data or forms were saved), before
    // whatever is already waiting.
    void Refresh(const std::vector<int> &ids);
    // Computes those of these taxpayers that have no figures yet and are not
    // waiting for them.
    void RefreshUnknown(const std::vector<int> &ids);
    // Ends the work: the taxpayers under way are finished, nothing more is
    // computed or delivered and no thread is left. Later requests start anew.
    void Stop();
    // Work waiting, under way or not yet delivered.
    bool Busy() const;
    // Taxpayers computed since the start (any thread may ask).
    int Computed() const { return computed_.load(); }

  private:
    struct Item {
        int id;
        quint64 serial;
    };
    struct Result {
        int id;
        quint64 serial;
        ReturnSummary summary;
    };
    struct Ask {
        quint64 serial = 0;
        bool answered = false;
    };

    void Enqueue(const std::vector<int> &ids, bool first);
    void Start();
    void Loop();               // the controller thread
    void Drain(class TDM &dm); // a worker: taxpayers until none waits
    void Post(bool now);       // any thread, the mutex held
    void Deliver(bool now);    // the GUI thread
    void GiveUp();             // the mutex held: what waits is dropped
    bool BusyLocked() const;

    TRegisterModel &model_;
    const QString folder_;
    std::atomic<int> workers_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Item> queue_;
    std::unordered_map<int, Ask> asked_;
    std::vector<Result> pending_;
    quint64 serial_ = 0;
    bool posted_ = false;  // a delivery is on its way to the GUI thread
    bool inRound_ = false; // workers are running
    bool quit_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> computed_{0};
    std::thread controller_;

    int interval_ = 100;
    QTimer later_; // a delivery held back so that the grid is not redrawn too often
    QElapsedTimer sinceDelivery_;
};
