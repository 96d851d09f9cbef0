#include "app/registercolumns.h"

#include "app/dm.h"
#include "app/messages.h"
#include "app/parallel.h"
#include "app/register.h"
#include "forms/common/querycache.h"

#include <algorithm>

namespace {

// What the models would tell a user is nobody's business on a worker.
class SilentSink : public MessageSink {
  public:
    void Warning(const QString &) override {}
    void Error(const QString &) override {}
    bool Confirm(const QString &) override { return false; }
};

} // namespace

TRegisterColumns::TRegisterColumns(TRegisterModel &model, const QString &dataFolder,
                                   QObject *parent)
    : QObject(parent), model_(model), folder_(dataFolder), workers_(parallel::DefaultWorkers()) {
    later_.setSingleShot(true);
    connect(&later_, &QTimer::timeout, this, [this] { Deliver(false); });
}

TRegisterColumns::~TRegisterColumns() {
    Stop();
}

void TRegisterColumns::Refresh(const std::vector<int> &ids) {
    Enqueue(ids, true);
}

void TRegisterColumns::RefreshUnknown(const std::vector<int> &ids) {
    std::vector<int> unknown;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (int id : ids) {
            const auto it = asked_.find(id);
            if (!model_.Summary(id) && (it == asked_.end() || it->second.answered))
                unknown.push_back(id);
        }
    }
    Enqueue(unknown, false);
}

void TRegisterColumns::Enqueue(const std::vector<int> &ids, bool first) {
    if (ids.empty())
        return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::vector<Item> items;
        items.reserve(ids.size());
        for (int id : ids) {
            Ask &ask = asked_[id];
            ask = {++serial_, false};
            items.push_back({id, ask.serial});
        }
        queue_.insert(first ? queue_.begin() : queue_.end(), items.begin(), items.end());
    }
    if (!controller_.joinable())
        controller_ = std::thread(&TRegisterColumns::Loop, this);
    wake_.notify_one();
}

void TRegisterColumns::Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        if (quit_)
            return;
        // each worker takes taxpayers until none waits, those asked for
        // meanwhile included
        const int workers = std::min(int(workers_), int(queue_.size()));
        inRound_ = true;
        lock.unlock();
        const bool ok = parallel::ForEach(
            folder_, workers, workers, [this](TDM &dm, int) { Drain(dm); }, &stop_);
        lock.lock();
        inRound_ = false;
        if (!ok) // the store cannot be read now; a later request tries again
            GiveUp();
        if (queue_.empty())
            Post(true);
    }
}

void TRegisterColumns::Drain(TDM &dm) {
    SilentSink silent;
    const ScopedMessageSink guard(&silent);
    // statements and the first-name dictionary are read once for all of them
    const auto queries = std::make_shared<TQueryCache>(dm);
    while (!stop_) {
        Item item{};
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (queue_.empty())
                return;
            item = queue_.front();
            queue_.pop_front();
            const auto it = asked_.find(item.id);
            if (it == asked_.end() || it->second.serial != item.serial)
                continue; // asked again since: that request is waiting
        }
        ReturnSummary summary = SummarizeMainReturn(dm, item.id, queries);
        const std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back({item.id, item.serial, std::move(summary)});
        ++computed_;
        Post(false);
    }
}

void TRegisterColumns::Post(bool now) {
    if (posted_ && !now)
        return;
    posted_ = true;
    QMetaObject::invokeMethod(
        this, [this, now] { Deliver(now); }, Qt::QueuedConnection);
}

void TRegisterColumns::Deliver(bool now) {
    if (!now && sinceDelivery_.isValid() && sinceDelivery_.elapsed() < interval_) {
        if (!later_.isActive())
            later_.start(int(interval_ - sinceDelivery_.elapsed()));
        return;
    }
    later_.stop();
    std::vector<std::pair<int, ReturnSummary>> fresh;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::vector<Result> batch;
        batch.swap(pending_);
        posted_ = false;
        for (Result &r : batch) {
            const auto it = asked_.find(r.id);
            if (it == asked_.end() || it->second.serial != r.serial || it->second.answered)
                continue; // a newer request is on its way
            it->second.answered = true;
            fresh.emplace_back(r.id, std::move(r.summary));
        }
    }
    if (!fresh.empty()) {
        model_.SetSummaries(fresh);
        sinceDelivery_.start();
    }
}

void TRegisterColumns::GiveUp() {
    for (const Item &item : queue_) {
        const auto it = asked_.find(item.id);
        if (it != asked_.end() && it->second.serial == item.serial)
            it->second.answered = true;
    }
    queue_.clear();
}

void TRegisterColumns::Stop() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        stop_ = true;
    }
    wake_.notify_all();
    if (controller_.joinable())
        controller_.join();
    later_.stop();
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    pending_.clear();
    posted_ = false;
    for (auto &entry : asked_)
        entry.second.answered = true;
    quit_ = false;
    stop_ = false;
}

bool TRegisterColumns::Busy() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return BusyLocked();
}

bool TRegisterColumns::BusyLocked() const {
    return !queue_.empty() || inRound_ || !pending_.empty() || posted_;
}
