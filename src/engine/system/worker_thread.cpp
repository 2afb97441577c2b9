/*
 * Runs posted functions one at a time, in the order posted, on a thread that the first Post
 * starts. Callers and that thread share the queue and its flags under one mutex, and one condition
 * variable signals both new work and idleness. A static registry lets WaitForAll and StopAll reach
 * each living worker.
 */
#include "engine/system/worker_thread.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Every worker that exists. A plain static rather than a Global, since workers are made and ended by their owners.
struct Workers {
    std::mutex mutex;
    std::vector<WorkerThread*> all;
};

Workers& Registry() {
    static Workers workers;
    return workers;
}

} // namespace

WorkerThread::WorkerThread() {
    const std::scoped_lock lock(Registry().mutex);
    Registry().all.push_back(this);
}

WorkerThread::~WorkerThread() {
    Stop();
    const std::scoped_lock lock(Registry().mutex);
    std::erase(Registry().all, this);
}

void WorkerThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    // Work posted after Stop is dropped, so no new thread starts once the old one has been joined.
    if (_isStopped) return;
    _queue.push_back(std::move(work));
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    _changed.notify_all();
}

void WorkerThread::Stop() {
    std::unique_lock lock(_mutex);
    _isStopped = true;
    _queue.clear();
    _changed.notify_all();
    lock.unlock();
    // Work may stop its own worker, and a thread cannot join itself.
    if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
}

void WorkerThread::WaitForAll() {
    const std::scoped_lock lock(Registry().mutex);
    for (WorkerThread* worker : Registry().all) worker->WaitUntilIdle();
}

void WorkerThread::StopAll() {
    const std::scoped_lock lock(Registry().mutex);
    for (WorkerThread* worker : Registry().all) worker->Stop();
}

void WorkerThread::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _isBusy = false;
        // Wakes WaitUntilIdle, whose condition may hold now.
        _changed.notify_all();
        _changed.wait(lock, [this] { return _isStopped || !_queue.empty(); });
        if (_isStopped) return;
        const std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        _isBusy = true;
        // Unlocked while the work runs, so that it can itself call Post on this worker.
        lock.unlock();
        Guarded(work);
        lock.lock();
    }
}

void WorkerThread::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _isStopped || (_queue.empty() && !_isBusy); });
}

} // namespace engine
